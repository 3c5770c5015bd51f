/* console.c - the X1's console: the switch word read by XEEN, stop (which
   lets the operator set new switches), the clock read by TIMEOFDAY, and the
   X8's STOP and available. */

#define _POSIX_C_SOURCE 200809L
#include "x1.h"

#include <stdio.h>
#include <time.h>
#include <unistd.h>

enum { SWITCHES = 27 };
#define WORD_MASK ((1L << SWITCHES) - 1)
#define SIGN_BIT  (1L << (SWITCHES - 1))

static long switch_word;
static int switches_set; /* 0 before the first XEEN and after stop */

/* read_switches: one input line of binary digits, most significant first,
   after optional blanks; the first other character ends them. */
static void read_switches(void)
{
    long word = 0;
    int c, count = 0;
    if (isatty(STDIN_FILENO))
        fputs("\nEnter console switches (up to 27 binary digits)\n> ", stdout);
    fflush(stdout);
    c = getchar();
    if (c == EOF)
        fault("XEEN: end of input where a line of console switches was expected");
    while (c == ' ' || c == '\t')
        c = getchar();
    for (; c == '0' || c == '1'; c = getchar(), count++)
        word = (word << 1 | (c - '0')) & WORD_MASK;
    while (c != '\n' && c != EOF)
        c = getchar();
    if (count == 0)
        fault("XEEN: no binary digits in the line of console switches");
    if (count > SWITCHES)
        fault("XEEN: more than 27 binary digits in the line of console switches");
    switch_word = word;
    switches_set = 1;
}

/* XEEN(n): the switches selected by n, whose two's complement pattern is the
   mask.  The result is read as an X1 word: with the sign bit set it is the
   ones' complement of a negative number. */
struct desc XEEN_0(struct arg n) {
    long mask = (long)x1_int(n) & WORD_MASK, r;
    if (!switches_set)
        read_switches();
    r = switch_word & mask;
    return x1_int_result((int)(r & SIGN_BIT ? -(WORD_MASK - r) : r));
}

/* stop halted the X1 so that the operator could set the switches; here the
   program goes on, and the next XEEN reads a new switch line.  STOP is the
   X8's name. */
struct desc
stop_0(void)
{
    switches_set = 0;
    return x1_result(0);
}

struct desc STOP_0(void) {
    return stop_0();
}

/* TIMEOFDAY: seconds since local midnight, to the microsecond. */
struct desc
TIMEOFDAY_0(void) {
    struct timespec now;
    struct tm tm;
    clock_gettime(CLOCK_REALTIME, &now);
    localtime_r(&now.tv_sec, &tm);
    return x1_real_result(x1_round40(tm.tm_hour * 3600.0 + tm.tm_min * 60.0 + tm.tm_sec + (now.tv_nsec / 1000) / 1e6));
}

/* available: the X8's count of free words of store.  Memory is no longer
   counted in words; programs size their tables by it, and this is room for
   the largest ones written for the X8. */
struct desc
available_0(void)
{
    return x1_int_result(30000);
}
