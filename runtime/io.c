/* io.c - input and output: the text of reals, the input and output
   standard procedures, stop and fault, and the pseudo procedure print.

   Channel 0 is standard input and channel 1 standard output.  Standard
   output is flushed before every read, so that a prompt is seen before the
   program waits for its answer. */

#include "internal.h"
#include "print_codes.h"

#include <ctype.h>
#include <errno.h>
#include <limits.h>
#include <math.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

/* alg_real_text: the shortest digit string that reads back as x, in fixed
   notation for 1e-4 <= |x| < 1e16 and as d.ddde+XX otherwise, with no
   trailing ".0". */
void alg_real_text(double x, char buf[ALG_REAL_TEXT])
{
    char tmp[40], digits[20], *p = buf;
    const char *q;
    int prec, n = 0, e, k;
    fenv_t env;
    /* Zero, infinities and NaN are written directly, because the digit search below assumes a
       finite, nonzero value; a negative zero keeps its sign as "-0". */
    if (isnan(x) || isinf(x) || x == 0.0) {
        strcpy(buf, isnan(x) ? "nan" : isinf(x) ? (x < 0 ? "-inf" : "inf") : signbit(x) ? "-0" : "0");
        return;
    }
    alg_hold_traps(&env); /* a short digit string may be out of range */
    /* Tries 1, 2, … significant digits until the text reads back as exactly x. 17 significant
       digits always round-trip a double, so the loop stops by prec 16. For example, 0.1 stops at
       prec 0 with "1e-01". */
    for (prec = 0; prec < 17; prec++) {
        snprintf(tmp, sizeof tmp, "%.*e", prec, x);
        if (strtod(tmp, NULL) == x)
            break;
    }
    alg_release_traps(&env);
    /* tmp is [-]d[.ddd]e(+|-)dd */
    for (q = tmp; *q != 'e'; q++)
        if (isdigit((unsigned char)*q))
            digits[n++] = *q;
    /* e is the decimal exponent of the first digit: for 1234.5, tmp is "1.2345e+03", so the digits
       are 12345 and e is 3. */
    e = atoi(q + 1);
    /* Trailing zeros are dropped, but at least one digit is kept, so 100 ("1e+02") becomes the
       single digit 1. */
    while (n > 1 && digits[n - 1] == '0')
        n--;
    if (x < 0)
        *p++ = '-';
    /* With e = 20, 1e20 becomes "1e+20". With e = -5, 1.5e-5 becomes "1.5e-05". */
    if (e >= 16 || e < -4) {
        *p++ = digits[0];
        if (n > 1)
            *p++ = '.';
        for (k = 1; k < n; k++)
            *p++ = digits[k];
        sprintf(p, "e%c%02d", e < 0 ? '-' : '+', e < 0 ? -e : e);
        return;
    }
    /* Fractions below 1 get "0." and then -e-1 leading zeros, so 0.0012 (e = -3) becomes "0.0012". */
    if (e < 0) {
        *p++ = '0';
        *p++ = '.';
        for (k = e + 1; k < 0; k++)
            *p++ = '0';
        for (k = 0; k < n; k++)
            *p++ = digits[k];
    } else {
        /* The integer part takes e+1 digits, padded with zeros: 100 gives "100". 1234.5 gives
           "1234" and then ".5" from the digits left over. */
        for (k = 0; k <= e; k++)
            *p++ = k < n ? digits[k] : '0';
        if (n > e + 1)
            *p++ = '.';
        for (k = e + 1; k < n; k++)
            *p++ = digits[k];
    }
    *p = '\0';
}

int alg_last_char = '\n';

/* Channels. */
static void out_channel(int channel)
{
    if (channel != 1)
        alg_fault_fmt("invalid output channel %d", channel);
}

static void in_channel(int channel)
{
    /* Only channel 0 is accepted; anything else ends the program before standard output is
       flushed. */
    if (channel != 0)
        alg_fault_fmt("invalid input channel %d", channel);
    fflush(stdout);
}

/* Reading numbers.  White space is skipped; the character that ends the
   number is consumed. */
static int skip_space(void)
{
    int c;
    /* Returns the first non-space character, already consumed. Running out of input here is a
       fault, not a value. */
    while ((c = getchar()) != EOF && isspace(c))
        ;
    if (c == EOF)
        fault("end of input");
    return c;
}

static int read_integer(void)
{
    int c = skip_space(), negative = 0, digits = 0;
    long long v = 0;
    if (c == '+' || c == '-') {
        negative = c == '-';
        c = getchar();
    }
    /* The check runs inside the loop, so v never grows past INT_MAX+1 and cannot overflow long
       long however many digits follow. */
    for (; c != EOF && isdigit(c); c = getchar(), digits++) {
        v = v * 10 + (c - '0');
        if (v > (long long)INT_MAX + 1)
            fault("integer on input out of range");
    }
    if (digits == 0)
        fault(c == EOF ? "end of input" : "invalid integer on input");
    if (negative)
        v = -v;
    /* INT_MAX+1 passes the loop so that "-2147483648" reads. As a positive number it is rejected
       here, after the sign has been applied. */
    if (v > INT_MAX)
        fault("integer on input out of range");
    return (int)v;
}

static double read_real(void)
{
    char buf[512];
    size_t n = 0;
    int c = skip_space(), mantissa = 0, point = 0, scaled = 0, exponent = 0;
    double x;
    fenv_t env;
/* The test keeps two bytes free: one for a possible 'e' or digit, and one for the terminating '\0'
   written at 269. */
#define KEEP(ch)                               \
    do {                                       \
        if (n + 2 >= sizeof buf)               \
            fault("number on input too long"); \
        buf[n++] = (char)(ch);                 \
    } while (0)
    if (c == '+' || c == '-') {
        KEEP(c);
        c = getchar();
    }
    for (;; c = getchar()) {
        if (c != EOF && isdigit(c))
            mantissa++;
        else if (c == '.' && !point)
            point = 1;
        else
            break;
        KEEP(c);
    }
    /* The Algol scale factor '#' is accepted like 'e' and handed to strtod as 'e'. */
    if (c == '#' || c == 'e' || c == 'E') {
        scaled = 1;
        if (mantissa == 0 && !point)
            KEEP('1'); /* #5 is 10 to the 5th */
        KEEP('e');
        c = getchar();
        if (c == '+' || c == '-') {
            KEEP(c);
            c = getchar();
        }
        for (; c != EOF && isdigit(c); c = getchar(), exponent++)
            KEEP(c);
    }
#undef KEEP
    /* This rejects no digits at all, a lone ".", and a scale factor without exponent digits. "#5"
       passes with mantissa 0 because a 1 was supplied. */
    if ((mantissa == 0 && (point || !scaled)) || (scaled && exponent == 0))
        fault(c == EOF ? "end of input" : "invalid real number on input");
    buf[n] = '\0';
    errno = 0;
    alg_hold_traps(&env);
    x = strtod(buf, NULL);
    alg_release_traps(&env);
    /* Only overflow (a result of ±inf) is a fault. An underflow to zero or a denormal is accepted
       as read. */
    if (errno == ERANGE && isinf(x))
        fault("real number on input out of range");
    return x;
}

/* The input and output standard procedures.  Value parameters are
   evaluated first, in order, as in any procedure; the value entries
   (name_0_v) take their values from the caller. */
ALG_STDPROC void outstring_0_v(int channel, struct arg str)
{
    const char *s;
    size_t len;
    out_channel(channel);
    s = alg_arg_string(str);
    len = strlen(s);
    fputs(s, stdout);
    /* alg_last_char is left as it was when the string is empty. */
    if (len > 0)
        alg_last_char = (unsigned char)s[len - 1];
}

ALG_STDPROC struct desc outstring_0(struct arg channel, struct arg str)
{
    outstring_0_v(alg_arg_int(channel), str);
    return alg_result(0);
}

ALG_STDPROC void outchar_0_v(int ch, struct arg str, int k)
{
    const char *s = alg_arg_string(str);
    size_t len = strlen(s);
    out_channel(ch);
    /* Positions are 1-based. An empty string faults for every k. */
    if (k < 1 || (size_t)k > len)
        alg_fault_fmt("outchar position %d outside 1..%zu", k, len);
    putchar(s[k - 1]);
    alg_last_char = (unsigned char)s[k - 1];
}

ALG_STDPROC struct desc outchar_0(struct arg channel, struct arg str, struct arg i)
{
    /* The channel is evaluated before the position, so value parameters keep their left-to-right
       order. */
    int ch = alg_arg_int(channel);
    outchar_0_v(ch, str, alg_arg_int(i));
    return alg_result(0);
}

ALG_STDPROC struct desc length_0(struct arg str)
{
    size_t len = strlen(alg_arg_string(str));
    /* A string too long for an int reports INT_MAX rather than wrapping. */
    return alg_int_result(len > INT_MAX ? INT_MAX : (int)len);
}

ALG_STDPROC void outterminator_0_v(int channel)
{
    out_channel(channel);
    putchar(' ');
    alg_last_char = ' ';
}

ALG_STDPROC struct desc outterminator_0(struct arg channel)
{
    outterminator_0_v(alg_arg_int(channel));
    return alg_result(0);
}

ALG_STDPROC void outinteger_0_v(int ch, int v)
{
    out_channel(ch);
    printf("%d ", v);
    alg_last_char = ' ';
}

ALG_STDPROC struct desc outinteger_0(struct arg channel, struct arg i)
{
    int ch = alg_arg_int(channel);
    outinteger_0_v(ch, alg_arg_int(i));
    return alg_result(0);
}

ALG_STDPROC void outreal_0_v(int ch, double v)
{
    char buf[ALG_REAL_TEXT];
    out_channel(ch);
    alg_real_text(v, buf);
    printf("%s ", buf);
    alg_last_char = ' ';
}

ALG_STDPROC struct desc outreal_0(struct arg channel, struct arg x)
{
    int ch = alg_arg_int(channel);
    outreal_0_v(ch, alg_arg_real(x));
    return alg_result(0);
}

ALG_STDPROC void inchar_0_v(int channel, struct arg str, struct arg i)
{
    const char *s = alg_arg_string(str), *at;
    int c;
    in_channel(channel);
    if ((c = getchar()) == EOF)
        fault("end of input");
    /* The '\0' is excluded because strchr would otherwise match the string's terminator. The
       result is the 1-based position of c in s, or 0 when c is absent. */
    at = c != '\0' ? strchr(s, c) : NULL;
    /* The name parameter is evaluated only after the character is read, and the result is stored
       through it. */
    set_int(alg_thunk(i), at != NULL ? (int)(at - s) + 1 : 0);
}

ALG_STDPROC struct desc inchar_0(struct arg channel, struct arg str, struct arg i)
{
    inchar_0_v(alg_arg_int(channel), str, i);
    return alg_result(0);
}

/* read_number: an integer (type 'i') or a real from the channel, stored in
   the variable called by name once it has been read. */
static void read_number(int channel, struct arg var, int type)
{
    in_channel(channel);
    if (type == 'i') {
        /* The read completes before the variable's thunk runs. A fault during reading therefore
           leaves the variable unchanged. */
        int v = read_integer();
        set_int(alg_thunk(var), v);
    } else {
        double v = read_real();
        set_real(alg_thunk(var), v);
    }
}

ALG_STDPROC void ininteger_0_v(int channel, struct arg i) { read_number(channel, i, 'i'); }

ALG_STDPROC void inreal_0_v(int channel, struct arg x) { read_number(channel, x, 'r'); }

ALG_STDPROC struct desc ininteger_0(struct arg channel, struct arg i)
{
    ininteger_0_v(alg_arg_int(channel), i);
    return alg_result(0);
}

ALG_STDPROC struct desc inreal_0(struct arg channel, struct arg x)
{
    inreal_0_v(alg_arg_int(channel), x);
    return alg_result(0);
}

ALG_STDPROC struct desc stop_0(void)
{
    /* Standard output is flushed before the program ends. */
    fflush(stdout);
    exit(0);
}

ALG_STDPROC void fault_0_v(struct arg str, double r)
{
    const char *s = alg_arg_string(str);
    char buf[ALG_REAL_TEXT];
    /* The report is the string, a blank and the real as outreal writes it, so "bad" with 2.5
       reports "bad 2.5". */
    alg_real_text(r, buf);
    alg_fault_fmt("%s %s", s, buf);
}

ALG_STDPROC struct desc fault_0(struct arg str, struct arg r)
{
    fault_0_v(str, alg_arg_real(r));
    return alg_result(0);
}

/* print: one line per argument, "name = value" or the value alone; an array
   gives one line per element, last subscript varying fastest. */
static void print_element(int type, const void *elem)
{
    char buf[ALG_REAL_TEXT];
    switch (type) {
    case 'r':
        alg_real_text(*(const double *)elem, buf);
        fputs(buf, stdout);
        break;
    case 'i':
        printf("%d", *(const int *)elem);
        break;
    /* Any type other than 'r' and 'i' is printed as a Boolean. */
    default:
        fputs(*(const bool *)elem ? "true" : "false", stdout);
        break;
    }
}

static void print_array(const char *name, const struct dv *a)
{
    int sub[9], k;
    size_t i, size;
    if (a == NULL)
        fault("array not allocated");
    /* The element size must agree with the element types stack.c stores: double for 'r', int for
       'i', bool otherwise. */
    size = a->type == 'r' ? sizeof(double) : a->type == 'i' ? sizeof(int) : sizeof(bool);
    for (k = 0; k < a->dim; k++)
        sub[k] = a->bound[k].lo;
    /* Elements are stored in order with the last subscript varying fastest. So sub advances like
       an odometer: bounds [1:2,0:1] print [1,0], [1,1], [2,0], [2,1]. */
    for (i = 0; i < a->count; i++) {
        printf("%s[", name != NULL ? name : "");
        for (k = 0; k < a->dim; k++)
            printf(k > 0 ? ",%d" : "%d", sub[k]);
        fputs("] = ", stdout);
        print_element(a->type, (const char *)a->elem + i * size);
        putchar('\n');
        alg_last_char = '\n';
        /* Subscripts at their upper bound wrap to the lower one, and the next one to the left is
           advanced. After the last element every subscript wraps and k ends at -1. */
        for (k = a->dim - 1; k >= 0 && sub[k] == a->bound[k].hi; k--)
            sub[k] = a->bound[k].lo;
        if (k >= 0)
            sub[k]++;
    }
}

/* Weak like the standard procedures: an environment may bring its own print. */
ALG_STDPROC void print(int count, ...)
{
    va_list ap;
    int k;
    va_start(ap, count);
    for (k = 0; k < count; k++) {
        /* Each argument arrives as code, then name (NULL for an unnamed value), then the value
           itself. Every value must be consumed to keep ap in step. */
        int flag = va_arg(ap, int);
        const char *name = va_arg(ap, const char *);
        double x;
        int i;
        bool b;
        struct arg a;
        if (flag == PRINT_ARRAY) {
            a = va_arg(ap, struct arg);
            /* An array carries its own subscripts, so it prints its own lines and skips the "name
               = " prefix and the newline below. */
            print_array(name, a.arg1);
            continue;
        }
        if (name != NULL)
            printf("%s = ", name);
        switch (flag) {
        case PRINT_REAL:
            x = va_arg(ap, double);
            print_element('r', &x);
            break;
        case PRINT_INT:
            i = va_arg(ap, int);
            print_element('i', &i);
            break;
        case PRINT_BOOL:
            /* A bool is promoted to int when passed through "...", so it is read back as an int. */
            b = va_arg(ap, int) != 0;
            print_element('b', &b);
            break;
        case PRINT_LABEL:
            (void)va_arg(ap, struct label);
            fputs("label", stdout);
            break;
        case PRINT_STRING:
            a = va_arg(ap, struct arg);
            fputs(alg_arg_string(a), stdout);
            break;
        default:
            /* alg_fault_fmt does not return, so the list is closed first. */
            va_end(ap);
            alg_fault_fmt("print: invalid argument kind 0x%X", (unsigned)flag);
        }
        putchar('\n');
        alg_last_char = '\n';
    }
    va_end(ap);
}
