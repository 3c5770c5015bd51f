/* arith.c - exponentiation and the arithmetic standard procedures. */

#include "internal.h"

#include <float.h>
#include <limits.h>
#include <math.h>

/* undefined_power: the cases of x ^ y that have no value. */
ALG_NORETURN static void undefined_power(double x, double y)
{
    char xs[ALG_REAL_TEXT], ys[ALG_REAL_TEXT];
    alg_real_text(x, xs);
    alg_real_text(y, ys);
    alg_fault_fmt("%s ^ %s is undefined", xs, ys);
}

/* held: f(x) with the floating-point traps held, for a caller that checks
   the result itself. */
static double held(double (*f)(double), double x)
{
    fenv_t env;
    double r;
    alg_hold_traps(&env);
    r = f(x);
    alg_release_traps(&env);
    return r;
}

/* exp(x), infinite where it overflows.  Holding the traps costs more than
   exp itself, and below 709.78 exp stays finite (underflow does not trap). */
static double exp_or_inf(double x) { return x < 709.78 ? exp(x) : held(exp, x); }

/* expi: integer ^ integer by repeated multiplication.  A negative exponent
   has an integer result only for the bases 1 and -1. */
int expi(int i, int j)
{
    int r, k;
    if (j < 0) {
        if (i == 1 || i == -1)
            return j % 2 == 0 ? 1 : i;
        if (i == 0)
            undefined_power(i, j);
        alg_fault_fmt("%d ^ %d has no integer value", i, j);
    }
    if (j == 0) {
        if (i == 0)
            undefined_power(i, j);
        return 1;
    }
    if (i == 0 || i == 1)
        return i;
    if (i == -1)
        return j % 2 == 0 ? 1 : -1;
    for (r = i, k = 1; k < j; k++) /* |i| >= 2: at most 31 rounds */
        if (__builtin_mul_overflow(r, i, &r))
            alg_fault_fmt("integer overflow in %d ^ %d", i, j);
    return r;
}

/* power: x multiplied n times (n >= 1), from the left.  Once the product has
   reached zero or infinity (with the traps held) only its sign still
   changes. */
static double power(double x, unsigned n)
{
    double r = x;
    unsigned k;
    for (k = 1; k < n; k++) {
        r *= x;
        if (r == 0.0 || isinf(r))
            return x < 0 && n % 2 == 1 ? -fabs(r) : fabs(r);
    }
    return r;
}

/* expn: real ^ integer; for j < 0, 1 / x^|j|. */
double expn(double x, int j)
{
    double r;
    fenv_t env;
    if (j == 0) {
        if (x == 0.0)
            undefined_power(x, j);
        return 1.0;
    }
    if (j > 0)
        return power(x, (unsigned)j);
    if (x == 0.0)
        undefined_power(x, j);
    /* x^|j| beyond the largest real makes x^j vanish, which is no fault */
    alg_hold_traps(&env);
    r = power(x, 0u - (unsigned)j);
    alg_release_traps(&env);
    if (r == 0.0) /* but 1 / r is beyond the largest real */
        fault("real overflow");
    return 1.0 / r;
}

/* expr: real ^ real = exp(y ln x), defined for x > 0, and for x = 0 when
   y > 0. */
double expr(double x, double y)
{
    if (x > 0.0) {
        double r = exp_or_inf(y * log(x));
        if (isinf(r))
            fault("real overflow");
        return r;
    }
    if (x == 0.0 && y > 0.0)
        return 0.0;
    undefined_power(x, y);
}

/* The standard functions.  Each faults outside its domain. */
ALG_NORETURN static void domain(const char *fmt, double x)
{
    char buf[ALG_REAL_TEXT];
    alg_real_text(x, buf);
    alg_fault_fmt(fmt, buf);
}

/* Each has a value entry, name_0_v, that takes the value itself and
   returns the result as a C value (the optimizing translation calls it);
   name_0 evaluates its parameter and calls that. */
ALG_STDPROC double abs_0_v(double x) { return fabs(x); }

ALG_STDPROC int iabs_0_v(int i)
{
    if (i == INT_MIN)
        alg_fault_fmt("integer overflow in iabs(%d)", i);
    return i < 0 ? -i : i;
}

ALG_STDPROC int sign_0_v(double x) { return x > 0.0 ? 1 : x < 0.0 ? -1 : 0; }

ALG_STDPROC int entier_0_v(double x)
{
    if (!(x >= -2147483648.0 && x < 2147483648.0))
        domain("entier(%s) out of integer range", x);
    return (int)floor(x);
}

ALG_STDPROC double sqrt_0_v(double x)
{
    if (x < 0.0)
        domain("sqrt of negative argument %s", x);
    return sqrt(x);
}

ALG_STDPROC double sin_0_v(double x) { return sin(x); }

ALG_STDPROC double cos_0_v(double x) { return cos(x); }

ALG_STDPROC double arctan_0_v(double x) { return atan(x); }

ALG_STDPROC double ln_0_v(double x)
{
    if (!(x > 0.0))
        domain("ln of non-positive argument %s", x);
    return log(x);
}

ALG_STDPROC double exp_0_v(double x)
{
    double r = exp_or_inf(x);
    if (isinf(r))
        domain("exp(%s) overflows", x);
    return r;
}

ALG_STDPROC struct desc abs_0(struct arg e) { return alg_real_result(abs_0_v(alg_arg_real(e))); }
ALG_STDPROC struct desc iabs_0(struct arg e) { return alg_int_result(iabs_0_v(alg_arg_int(e))); }
ALG_STDPROC struct desc sign_0(struct arg e) { return alg_int_result(sign_0_v(alg_arg_real(e))); }
ALG_STDPROC struct desc entier_0(struct arg e) { return alg_int_result(entier_0_v(alg_arg_real(e))); }
ALG_STDPROC struct desc sqrt_0(struct arg e) { return alg_real_result(sqrt_0_v(alg_arg_real(e))); }
ALG_STDPROC struct desc sin_0(struct arg e) { return alg_real_result(sin_0_v(alg_arg_real(e))); }
ALG_STDPROC struct desc cos_0(struct arg e) { return alg_real_result(cos_0_v(alg_arg_real(e))); }
ALG_STDPROC struct desc arctan_0(struct arg e) { return alg_real_result(arctan_0_v(alg_arg_real(e))); }
ALG_STDPROC struct desc ln_0(struct arg e) { return alg_real_result(ln_0_v(alg_arg_real(e))); }
ALG_STDPROC struct desc exp_0(struct arg e) { return alg_real_result(exp_0_v(alg_arg_real(e))); }

ALG_STDPROC struct desc maxreal_0(void) { return alg_real_result(DBL_MAX); }

ALG_STDPROC struct desc minreal_0(void) { return alg_real_result(DBL_MIN); }

ALG_STDPROC struct desc maxint_0(void) { return alg_int_result(INT_MAX); }

ALG_STDPROC struct desc epsilon_0(void) { return alg_real_result(DBL_EPSILON); }
