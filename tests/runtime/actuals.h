/* Actual parameters for calling standard procedures from C as translated
   programs call them: thunks for the channels 0 and 1, and for a real and an
   integer variable (rv, iv) that the test sets or reads. */

#ifndef ACTUALS_H
#define ACTUALS_H

#include "algol.h"

static double rv;
static int iv;

static inline struct desc int_const(int value)
{
    struct desc d;
    d.lval = 0;
    d.type = 'i';
    d.u.int_val = value;
    return d;
}

static inline struct desc channel_0(void) { return int_const(0); }

static inline struct desc channel_1(void) { return int_const(1); }

static inline struct desc int_var(void)
{
    struct desc d = int_const(0);
    d.lval = 1;
    d.u.int_ptr = &iv;
    return d;
}

static inline struct desc real_var(void)
{
    struct desc d;
    d.lval = 1;
    d.type = 'r';
    d.u.real_ptr = &rv;
    return d;
}

/* rv as an expression: a value, not a location */
static inline struct desc real_expr(void)
{
    struct desc d = real_var();
    d.lval = 0;
    d.u.real_val = rv;
    return d;
}

#define IN  make_arg((void *)channel_0, NULL)
#define OUT make_arg((void *)channel_1, NULL)
#define IV  make_arg((void *)int_var, NULL)
#define RV  make_arg((void *)real_var, NULL)

#endif
