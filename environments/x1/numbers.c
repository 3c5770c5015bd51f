/* numbers.c - numbers written and read the X1 way: print (the pseudo
   procedure's runtime function), PRINT, FIXT, ABSFIXT, FLOT, read and READ.

   The layouts compute in long double: the half unit that rounds is added in
   binary, as on the X1, and the digits are then taken exactly from the sum,
   each truncated. */

#define _POSIX_C_SOURCE 200809L
#include "x1.h"

#include <errno.h>
#include <math.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#define TEN_SIGN "\xE2\x8F\xA8" /* U+23E8 in UTF-8 */

/* x1_round40: x rounded to the 40-bit mantissa of an X1 real, halves away
   from zero. */
double x1_round40(double x)
{
    int e;
    double f, m;
    if (x == 0.0 || !isfinite(x))
        return x;
    f = frexp(fabs(x), &e);
    m = floor(ldexp(f, 40) + 0.5);
    return copysign(ldexp(m, e - 40), x);
}

/* digits: the digits of a >= 0 from the 10^(first-1) place down, count of
   them, each truncated.  printf gives the exact decimal expansion; forty
   digits to spare keep its rounding away from the last digit kept. */
static void digits(long double a, int first, int count, char *out)
{
    char buf[160];
    int k, units;
    snprintf(buf, sizeof buf, "%.*Lf", count - first + 40, a);
    units = (int)(strchr(buf, '.') - buf) - 1; /* index of the 10^0 digit */
    for (k = 0; k < count; k++) {
        int place = first - 1 - k;
        int at = place >= 0 ? units - place : units + 1 - place;
        out[k] = at >= 0 ? buf[at] : '0';
    }
}

/* x1_fixt: FIXT (abs_only 0) and ABSFIXT (abs_only 1).  A sign position, n
   digit positions, a point and m digits when m > 0, one blank.  Leading
   zeros are blanks; with n >= 1 the units digit is always written.  A call
   whose digits do not fit writes FLOT(13, 3, x) instead. */
void x1_fixt(int n, int m, double x, int abs_only)
{
    char d[22];
    long double a;
    int k, started = 0;
    if (n < 0 || m < 0 || n > 21 || m > 21 || n + m < 1 || n + m > 21) {
        x1_flot(13, 3, x);
        return;
    }
    a = fabsl((long double)x) + 0.5L / powl(10.0L, m);
    if (a >= powl(10.0L, n)) {
        x1_flot(13, 3, x);
        return;
    }
    digits(a, n, n + m, d);
    putchar(abs_only ? ' ' : signbit(x) ? '-' : '+');
    for (k = 0; k < n + m; k++) {
        if (k == n)
            putchar('.');
        if (d[k] != '0' || k == n - 1)
            started = 1;
        putchar(started ? d[k] : ' ');
    }
    putchar(' ');
}

/* exponent_fits: whether FLOT may write the decimal exponent e with m
   positions.  Two positions take the exponents from -99 to 9 only, as the
   X1 did. */
static int exponent_fits(int e, int m)
{
    switch (m) {
    case 1:
        return e >= -9 && e <= 9;
    case 2:
        return e >= -99 && e <= 9;
    default:
        return 1;
    }
}

/* x1_flot: FLOT: a sign, a point, n mantissa digits, the ten symbol, the
   sign of the exponent and the exponent in m positions, one blank.  The
   mantissa lies in [0.1, 1); a layout that cannot hold the number falls back
   to n = 13, m = 3. */
void x1_flot(int n, int m, double x)
{
    char d[14];
    long double a = fabsl((long double)x), f;
    int e = 0, k;
    if (n < 1 || n > 13 || m < 1 || m > 3)
        n = 13, m = 3;
    if (a != 0.0L) {
        e = (int)floorl(log10l(a)) + 1;
        while (a / powl(10.0L, e) >= 1.0L)
            e++;
        while (a / powl(10.0L, e) < 0.1L)
            e--;
    }
    if (!exponent_fits(e, m))
        n = 13, m = 3;
    f = a / powl(10.0L, e) + 0.5L / powl(10.0L, n);
    if (f >= 1.0L) {
        f /= 10;
        e++;
        /* The carry may lengthen the exponent (9 to 10 with m = 1):
           rather than cut its digits, take the wide layout. */
        if ((m == 1 && e > 9) || (m == 2 && e > 99)) {
            x1_flot(13, 3, x);
            return;
        }
    }
    digits(f, 0, n, d);
    printf("%c.", signbit(x) ? '-' : '+');
    for (k = 0; k < n; k++)
        putchar(d[k]);
    printf(TEN_SIGN "%c%*d ", e < 0 ? '-' : '+', m, e < 0 ? -e : e);
}

struct desc FIXT_0(struct arg n, struct arg m, struct arg x) {
    int nv = x1_int(n), mv = x1_int(m);
    x1_fixt(nv, mv, x1_real(x), 0);
    return x1_result(0);
}

struct desc
ABSFIXT_0(struct arg n, struct arg m, struct arg x) {
    int nv = x1_int(n), mv = x1_int(m);
    x1_fixt(nv, mv, x1_real(x), 1);
    return x1_result(0);
}

/* FLOT(n, m, x), and the X1's FLOT(n, x), which is FLOT(n, 2, x): olpran
   --x1 passes it as FLOT(n, x) with the third parameter absent. */
struct desc
FLOT_0(struct arg n, struct arg m, struct arg x) {
    if (x.arg1 == NULL) {
        int nv = x1_int(n);
        x1_flot(nv, 2, x1_real(m));
    } else {
        int nv = x1_int(n), mv = x1_int(m);
        x1_flot(nv, mv, x1_real(x));
    }
    return x1_result(0);
}

/* PRINT (the X8's print): 21 positions, an integral value below 2^40 as
   FIXT(13, 0, x) and six blanks, any other as FLOT(13, 3, x). */
struct desc
PRINT_0(struct arg x) {
    double v = x1_real(x);
    if (v == floor(v) && fabs(v) < 1099511627776.0) {
        x1_fixt(13, 0, v, 0);
        fputs("      ", stdout);
    } else
        x1_flot(13, 3, v);
    return x1_result(0);
}

/* print: the values of its arguments, separated by one blank, with nothing
   before or after them; reals to 13 significant digits.  The translator
   passes a flag word, a name and a value for each argument.  Only numbers
   can be printed; any other argument is refused before anything is written. */
static const char *
not_arithmetic(int count, va_list ap)
{
    int k;
    for (k = 0; k < count; k++) {
        int flag = va_arg(ap, int);
        (void)va_arg(ap, const char *);
        switch (flag) {
        case 0x1:
            (void)va_arg(ap, double);
            break;
        case 0x2:
            (void)va_arg(ap, int);
            break;
        case 0x4:
            return "a Boolean value";
        case 0x8:
            return "a label";
        case 0x10:
            return "an array";
        case 0x80:
            return "a string";
        default:
            return "of unknown kind";
        }
    }
    return NULL;
}

void print(int count, ...)
{
    va_list ap;
    const char *wrong;
    int k;
    va_start(ap, count);
    wrong = not_arithmetic(count, ap);
    va_end(ap);
    if (wrong != NULL) {
        char text[80];
        snprintf(text, sizeof text, "print: argument is %s, not a number", wrong);
        fault(text);
    }
    va_start(ap, count);
    for (k = 0; k < count; k++) {
        int flag = va_arg(ap, int);
        (void)va_arg(ap, const char *);
        if (k > 0)
            putchar(' ');
        if (flag == 0x1)
            printf("%.13g", va_arg(ap, double));
        else
            printf("%d", va_arg(ap, int));
    }
    va_end(ap);
}

/* read and READ: the next number of the input.  Leading white space is
   passed over; then an optional sign, digits with an optional point (at
   least one digit), and an optional exponent after the ten symbol, e or E,
   itself with an optional sign.  The character that ends the number is
   consumed.  When standard input is a terminal a prompt asks for the
   number. */
static int is_digit(long ch) { return ch >= '0' && ch <= '9'; }

ALG_NORETURN static void bad_number(long ch)
{
    char text[80];
    if (ch == -1)
        fault("read: end of input");
    if (ch > ' ' && ch < 0x7F)
        snprintf(text, sizeof text, "read: bad input: `%c' in a number", (int)ch);
    else if (ch >= 0)
        snprintf(text, sizeof text, "read: bad input: U+%04lX in a number", ch);
    else
        snprintf(text, sizeof text, "read: bad input: not UTF-8");
    fault(text);
}

static double read_number(void)
{
    char buf[512];
    size_t len = 0;
    long ch;
    int mantissa = 0, point = 0;
    double x;
#define KEEP(c)                             \
    do {                                    \
        if (len + 2 >= sizeof buf)          \
            fault("read: number too long"); \
        buf[len++] = (char)(c);             \
    } while (0)
    if (isatty(STDIN_FILENO))
        fputs("Enter number: ", stdout);
    fflush(stdout);
    do
        ch = x1_get_char();
    while (ch == ' ' || ch == '\t' || ch == '\n' || ch == '\r' || ch == '\v' || ch == '\f');
    if (ch == '+' || ch == '-') {
        KEEP(ch);
        ch = x1_get_char();
    }
    for (;; ch = x1_get_char()) {
        if (is_digit(ch))
            mantissa++;
        else if (ch == '.' && !point)
            point = 1;
        else
            break;
        KEEP(ch);
    }
    if (mantissa == 0)
        bad_number(ch);
    if (ch == 0x23E8 || ch == 'e' || ch == 'E') {
        int exponent = 0;
        KEEP('e');
        ch = x1_get_char();
        if (ch == '+' || ch == '-') {
            KEEP(ch);
            ch = x1_get_char();
        }
        for (; is_digit(ch); ch = x1_get_char(), exponent++)
            KEEP(ch);
        if (exponent == 0)
            bad_number(ch);
    }
#undef KEEP
    buf[len] = '\0';
    errno = 0;
    x = strtod(buf, NULL);
    if (errno == ERANGE && isinf(x))
        fault("read: number out of range");
    return x;
}

struct desc read_0(void) { return x1_real_result(read_number()); }

struct desc READ_0(void) {
    return x1_real_result(read_number());
}
