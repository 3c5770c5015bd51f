/* x1.h - what the C procedures of the X1 environment share.

   A code procedure receives each parameter as a struct arg: arg1 is the
   function that yields the parameter's descriptor, arg2 the activation
   record it must run in; a string arrives as its text in arg1.  The names
   here are static or begin with x1_, so that they cannot meet the names of a
   program linked with the environment. */

#ifndef X1_H
#define X1_H

#include "algol.h"

/* The value of a parameter, or its location when called by name. */
static inline struct desc x1_param(struct arg a)
{
    global_dsa = a.arg2;
    return (*(struct desc(*)(void))a.arg1)();
}

static inline int x1_int(struct arg a) { return get_int(x1_param(a)); }

static inline double x1_real(struct arg a) { return get_real(x1_param(a)); }

/* Results: no value, an integer or a real. */
static inline struct desc x1_result(int type)
{
    struct desc d;
    d.lval = 0;
    d.type = type;
    d.u.real_val = 0.0;
    return d;
}

static inline struct desc x1_int_result(int i)
{
    struct desc d = x1_result('i');
    d.u.int_val = i;
    return d;
}

static inline struct desc x1_real_result(double x)
{
    struct desc d = x1_result('r');
    d.u.real_val = x;
    return d;
}

/* X1 symbol codes (symbols.c). */
enum { X1_END_OF_INPUT = 255 };
int x1_code_of(long ch);    /* the code of a character, or -1 */
void x1_put_code(int code); /* write the symbol of a code */
long x1_get_char(void);     /* next character of standard input,
                               -1 at its end, -2 if malformed */

/* X1 reals have a 40-bit mantissa (numbers.c). */
double x1_round40(double x);

/* Fixed and floating layouts (numbers.c); abs_only writes a blank for the
   sign, as ABSFIXT does. */
void x1_fixt(int n, int m, double x, int abs_only);
void x1_flot(int n, int m, double x);

#endif
