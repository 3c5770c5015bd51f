/* symbols.c - the X1 symbol code, and the procedures that write and read
   single symbols: NLCR, SPACE, TAB, PRINTTEXT, PRSYM and RESYM.

   Output goes to standard output and input comes from standard input, both
   in UTF-8; each X1 symbol is one Unicode character (":=" excepted). */

#include "x1.h"

#include <stdio.h>

/* The character of every code 0..127; 0 marks an unassigned code, and
   code 92 (":=") is written as two characters. */
static const long code_char[128] = {'0',
                                    '1',
                                    '2',
                                    '3',
                                    '4',
                                    '5',
                                    '6',
                                    '7',
                                    '8',
                                    '9',
                                    'a',
                                    'b',
                                    'c',
                                    'd',
                                    'e',
                                    'f',
                                    'g',
                                    'h',
                                    'i',
                                    'j',
                                    'k',
                                    'l',
                                    'm',
                                    'n',
                                    'o',
                                    'p',
                                    'q',
                                    'r',
                                    's',
                                    't',
                                    'u',
                                    'v',
                                    'w',
                                    'x',
                                    'y',
                                    'z',
                                    0,
                                    'A',
                                    'B',
                                    'C',
                                    'D',
                                    'E',
                                    'F',
                                    'G',
                                    'H',
                                    'I',
                                    'J',
                                    'K',
                                    'L',
                                    'M',
                                    'N',
                                    'O',
                                    'P',
                                    'Q',
                                    'R',
                                    'S',
                                    'T',
                                    'U',
                                    'V',
                                    'W',
                                    'X',
                                    'Y',
                                    'Z',
                                    0,
                                    /* 64 */ '+',
                                    '-',
                                    0x00D7,
                                    '/',
                                    0x00F7,
                                    0x2191,
                                    '>',
                                    0x2265,
                                    '=',
                                    /* 73 */ 0x2264,
                                    '<',
                                    0x2260,
                                    0x00AC,
                                    0x2227,
                                    0x2228,
                                    0x2283,
                                    0x2261,
                                    /* 81 */ 0,
                                    0,
                                    0,
                                    0,
                                    0,
                                    0,
                                    /* 87 */ ',',
                                    '.',
                                    0x23E8,
                                    ':',
                                    ';',
                                    0,
                                    ' ',
                                    /* 94 */ 0,
                                    0,
                                    0,
                                    0,
                                    /* 98 */ '(',
                                    ')',
                                    '[',
                                    ']',
                                    '`',
                                    '\'',
                                    /* 104 */ 0,
                                    0,
                                    0,
                                    0,
                                    0,
                                    0,
                                    0,
                                    0,
                                    0,
                                    0,
                                    0,
                                    0,
                                    0,
                                    0,
                                    /* 118 */ '\t',
                                    '\n',
                                    0,
                                    '"',
                                    '?',
                                    0,
                                    0,
                                    0,
                                    0,
                                    0};

enum { CODE_BECOMES = 92, CODE_TIMES = 66, CODE_TEN = 89, CODE_BAR = 162, CODE_UNDERLINE = 163 };

#define UNASSIGNED 0x2395 /* the character written for no symbol */

/* x1_code_of: the code of a character as the X1 read it; the ASCII forms
   of some symbols ('*' for the multiplication cross, '@' for the ten) and
   the two marks of the X1's ASCII source form have codes of their own. */
int x1_code_of(long ch)
{
    int code;
    switch (ch) {
    case '*':
        return CODE_TIMES;
    case '@':
        return CODE_TEN;
    case '|':
        return CODE_BAR;
    case '_':
        return CODE_UNDERLINE;
    default:
        break;
    }
    if (ch <= 0)
        return -1;
    for (code = 0; code < 128; code++)
        if (code_char[code] == ch)
            return code;
    return -1;
}

static void put_utf8(long ch)
{
    if (ch < 0x80)
        putchar((int)ch);
    else if (ch < 0x800) {
        putchar(0xC0 | (int)(ch >> 6));
        putchar(0x80 | (int)(ch & 0x3F));
    } else {
        putchar(0xE0 | (int)(ch >> 12));
        putchar(0x80 | (int)((ch >> 6) & 0x3F));
        putchar(0x80 | (int)(ch & 0x3F));
    }
}

void x1_put_code(int code)
{
    if (code == CODE_BECOMES)
        fputs(":=", stdout);
    else
        put_utf8(code_char[code] != 0 ? code_char[code] : UNASSIGNED);
}

/* utf8_next: decodes the character at *s and moves past it; a malformed
   byte yields -2 and is passed over alone. */
static long utf8_next(const unsigned char **s)
{
    const unsigned char *p = *s;
    long ch;
    int more, k;
    if (p[0] < 0x80) {
        *s = p + 1;
        return p[0];
    }
    more = (p[0] & 0xE0) == 0xC0 ? 1 : (p[0] & 0xF0) == 0xE0 ? 2 : (p[0] & 0xF8) == 0xF0 ? 3 : 0;
    ch = p[0] & (0x3F >> more);
    for (k = 1; k <= more; k++) {
        if ((p[k] & 0xC0) != 0x80)
            more = 0;
        else
            ch = ch << 6 | (p[k] & 0x3F);
    }
    if (more == 0) {
        *s = p + 1;
        return -2;
    }
    *s = p + more + 1;
    return ch;
}

/* x1_get_char: the next character of standard input. */
long x1_get_char(void)
{
    unsigned char buf[5] = {0};
    const unsigned char *p = buf;
    int c = getchar(), more, k;
    if (c == EOF)
        return -1;
    buf[0] = (unsigned char)c;
    more = (c & 0xE0) == 0xC0 ? 1 : (c & 0xF0) == 0xE0 ? 2 : (c & 0xF8) == 0xF0 ? 3 : 0;
    for (k = 1; k <= more; k++) {
        c = getchar();
        if (c == EOF)
            break;
        buf[k] = (unsigned char)c;
        if ((c & 0xC0) != 0x80) {
            ungetc(c, stdin);
            buf[k] = 0;
            break;
        }
    }
    return utf8_next(&p);
}

/* NLCR: a line end.  SPACE(n): n blanks.  TAB: a tab character. */
struct desc NLCR_0(void) {
    putchar('\n');
    return x1_result(0);
}

struct desc
SPACE_0(struct arg n) {
    int k;
    for (k = x1_int(n); k > 0; k--)
        putchar(' ');
    return x1_result(0);
}

struct desc
TAB_0(void) {
    putchar('\t');
    return x1_result(0);
}

/* PRINTTEXT: the symbols of the string as the X1 stored them.  A character
   that is no X1 symbol never reached the X1's store, so it is not written;
   the ASCII forms '*' and '@' are written as the symbols they stand for, and
   the typographic quotes of an inner string as the X1's string quotes. */
struct desc
PRINTTEXT_0(struct arg s) {
    const unsigned char *p = s.arg1;
    while (*p != '\0') {
        long ch = utf8_next(&p);
        int code = ch == 0x2018 ? x1_code_of('`') : ch == 0x2019 ? x1_code_of('\'') : x1_code_of(ch);
        if (code >= 0 && code < 128)
            x1_put_code(code);
    }
    return x1_result(0);
}

/* PRSYM: the symbol of a code, taken from the low seven bits of the X1's
   ones' complement word, so that a negative n gives 127 - (|n| mod 128). */
struct desc
PRSYM_0(struct arg n) {
    long long v = x1_int(n);
    x1_put_code(v >= 0 ? (int)(v % 128) : 127 - (int)(-v % 128));
    return x1_result(0);
}

/* RESYM: the code of the next input character; carriage returns are passed
   over, and the end of the input gives 255. */
struct desc
RESYM_0(void) {
    long ch;
    int code;
    char text[64];
    fflush(stdout);
    do
        ch = x1_get_char();
    while (ch == '\r');
    if (ch == -1)
        return x1_int_result(X1_END_OF_INPUT);
    code = x1_code_of(ch);
    if (code >= 0)
        return x1_int_result(code);
    if (ch > ' ' && ch < 0x7F)
        snprintf(text, sizeof text, "RESYM: bad input character `%c'", (int)ch);
    else if (ch >= 0)
        snprintf(text, sizeof text, "RESYM: bad input character U+%04lX", ch);
    else
        snprintf(text, sizeof text, "RESYM: input is not UTF-8");
    fault(text);
}
