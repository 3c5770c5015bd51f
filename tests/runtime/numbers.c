/* Values and their texts: outreal and the other output procedures,
   conversions, exponentiation, relations, Boolean operators, parameter
   getters and setters, the arithmetic standard procedures and print.  The
   procedures are called as translated programs call them, with thunks for
   their parameters; each line of output names what it shows. */

/* C code that calls the standard procedures asks algol.h for their
   declarations. */
#define ALGOL_STANDARD_PROCEDURES
#include "algol.h"

#include <float.h>
#include <limits.h>
#include <stdio.h>

#include "actuals.h"

/* Stores x in rv before the call, because outreal_0 reads its value parameter through the RV
   thunk, which points at rv. */
static void outreal(double x)
{
    rv = x;
    outreal_0(OUT, RV);
}

static void outinteger(int i)
{
    iv = i;
    outinteger_0(OUT, IV);
}

/* Runs a one-parameter standard procedure on x. x goes through rv, f receives the RV thunk as its
   by-value real parameter, and get_real takes the real out of the descriptor f returns. */
static double real_fn(struct desc (*f)(struct arg), double x)
{
    rv = x;
    return get_real(f(RV));
}

/* Same as real_fn, but the result descriptor is read as an integer, as the callers here need for
   entier_0 and sign_0. */
static int int_fn(struct desc (*f)(struct arg), double x)
{
    rv = x;
    return get_int(f(RV));
}

static void outreals(void)
{
    /* Fractions, very large and very small magnitudes, zero, values near the 1e15/1e16 boundary,
       and the extremes DBL_MAX, DBL_MIN and the smallest subnormal 5e-324. */
    static const double x[] = {
        0.1,
        1.0 / 3,
        100,
        1e20,
        2.5e-05,
        -0.5,
        1e15,
        1e16,
        0.0,
        1e-4,
        9.999e-5,
        123.456,
        0.1 + 0.2,
        DBL_MAX,
        DBL_MIN,
        5e-324,
        -1e100,
        1234567890123456.7,
        9999999999999998.0,
        3e9,
    };
    size_t k;
    for (k = 0; k < sizeof x / sizeof x[0]; k++) {
        printf("outreal: ");
        outreal(x[k]);
        /* The bar after each value marks where outreal's text ends, so trailing spaces show. */
        printf("|\n");
    }
}

static void outothers(void)
{
    static const int i[] = {0, -5, INT_MAX, INT_MIN};
    size_t k;
    printf("outinteger: ");
    for (k = 0; k < sizeof i / sizeof i[0]; k++)
        outinteger(i[k]);
    printf("|\noutstring: ");
    outstring_0(OUT, make_arg("a \"quoted\" text", NULL));
    outterminator_0(OUT);
    printf("|\noutchar: ");
    /* iv itself is the loop counter, so each outchar_0 call reads the current 1, 2 or 3 through
       the IV thunk as the position in "xyz". */
    for (iv = 1; iv <= 3; iv++)
        outchar_0(OUT, make_arg("xyz", NULL), IV);
    printf("|\nlength: %d %d\n", get_int(length_0(make_arg("hello", NULL))), get_int(length_0(make_arg("", NULL))));
}

static void conversions(void)
{
    /* Halfway cases such as 2.5 and -0.5, the largest double below 0.5, and values just inside and
       at the ends of the int range. */
    static const double x[] = {
        2.5, -2.5, 0.49999999999999994, -0.5, 1.5, -1.5, 2147483647.4, -2147483648.5, -0.7,
    };
    static const double e[] = {2.5, -2.5, -0.5, 3.99, -3.0, 2147483647.9, -2147483648.0};
    size_t k;
    printf("real2int:");
    for (k = 0; k < sizeof x / sizeof x[0]; k++)
        printf(" %d", real2int(x[k]));
    printf("\nentier:");
    for (k = 0; k < sizeof e / sizeof e[0]; k++)
        printf(" %d", int_fn(entier_0, e[k]));
    printf("\nint2real: ");
    outreal(int2real(-7));
    /* a real actual parameter read as integer is rounded; stores convert
       to the location's type and yield the value assigned */
    rv = 2.5;
    printf("\nget_int(2.5): %d get_real(7): ", get_int(real_var()));
    iv = 7;
    outreal(get_real(int_var()));
    printf("\nset_real(int, 2.6): ");
    outreal(set_real(int_var(), 2.6));
    outinteger(iv);
    printf("\nset_int(real, 4): %d ", set_int(real_var(), 4));
    outreal(rv);
    printf("\nset_bool: ");
    {
        /* Built by hand because actuals.h has no thunk for a Boolean variable; lval 1 makes the
           descriptor a location. */
        bool b = false, set;
        struct desc d;
        d.lval = 1;
        d.type = 'b';
        d.u.bool_ptr = &b;
        set = set_bool(d, true);
        printf("%d %d\n", set, get_bool(d));
    }
}

static void powers(void)
{
    /* Base and exponent pairs, including bases 1 and -1 with negative exponents, a zero exponent,
       and (-2)^31, which equals INT_MIN. */
    static const int ij[][2] = {
        {2, 10}, {-2, 3}, {-1, -3}, {-1, 4}, {1, -5}, {0, 3}, {7, 0}, {2, 30}, {-2, 31},
    };
    size_t k;
    printf("expi:");
    for (k = 0; k < sizeof ij / sizeof ij[0]; k++)
        printf(" %d", expi(ij[k][0], ij[k][1]));
    printf("\nexpn: ");
    outreal(expn(2.0, -2));
    outreal(expn(1.1, 3));
    outreal(expn(-2.0, 3));
    outreal(expn(0.5, 0));
    outreal(expn(-10.0, -401));
    outreal(expn(-1e-200, 3));
    /* INT_MIN as the exponent has no positive counterpart in int. */
    outreal(expn(10.0, INT_MIN));
    printf("\nexpr: ");
    outreal(expr(2.0, 0.5));
    outreal(expr(0.0, 2.5));
    outreal(expr(8.0, 1.0 / 3));
    outreal(expr(10.0, -2.0));
    printf("\n");
}

static void relations(void)
{
    static const bool tf[] = {false, true};
    int a, b;
    printf("less etc. 1,2: %d %d %d %d %d %d\n", less(1, 2), notgreater(1, 2), equal(1, 2), notless(1, 2),
           greater(1, 2), notequal(1, 2));
    printf("less etc. 2.5,2.5: %d %d %d %d %d %d\n", less(2.5, 2.5), notgreater(2.5, 2.5), equal(2.5, 2.5),
           notless(2.5, 2.5), greater(2.5, 2.5), notequal(2.5, 2.5));
    /* The two ends of the int range, whose difference does not fit in int. */
    printf("less(-2147483648, 2147483647): %d\n", less(INT_MIN, INT_MAX));
    /* Runs through all four pairs of Boolean operands, with tf turning 0 and 1 into false and
       true. */
    for (a = 0; a < 2; a++)
        for (b = 0; b < 2; b++)
            printf("%d %d: not %d and %d or %d impl %d equiv %d\n", a, b, not(tf[a]), and(tf[a], tf[b]),
                   or (tf[a], tf[b]), impl(tf[a], tf[b]), equiv(tf[a], tf[b]));
}

static void functions(void)
{
    printf("abs: ");
    outreal(real_fn(abs_0, -2.5));
    rv = -7.0;
    iv = -7;
    printf("\niabs: %d sign: %d %d %d", get_int(iabs_0(IV)), int_fn(sign_0, -0.1), int_fn(sign_0, 0.0),
           int_fn(sign_0, 3.0));
    printf("\nsqrt: ");
    outreal(real_fn(sqrt_0, 2.0));
    outreal(real_fn(sqrt_0, 0.0));
    printf("\nsin cos arctan: ");
    outreal(real_fn(sin_0, 0.0));
    outreal(real_fn(cos_0, 0.0));
    outreal(real_fn(arctan_0, 1.0));
    printf("\nln exp: ");
    outreal(real_fn(ln_0, 1.0));
    outreal(real_fn(exp_0, 1.0));
    outreal(real_fn(exp_0, -1000.0));
    printf("\nconstants: ");
    outreal(get_real(maxreal_0()));
    outreal(get_real(minreal_0()));
    outinteger(get_int(maxint_0()));
    outreal(get_real(epsilon_0()));
    /* a value parameter is evaluated once, through its thunk */
    rv = 4.0;
    printf("\nsqrt(expression): ");
    outreal(get_real(sqrt_0(make_arg((void *)real_expr, NULL))));
    printf("\n");
}

static void prints(void)
{
    /* m has bounds 0:1 and -1:1, six elements, each filled with 10*i+j; for example m[1,-1] is 9. */
    struct dv *m = alloc_array('i', 2, 0, 1, -1, 1);
    struct dv *b = alloc_array('b', 1, 1, 2);
    struct dv *none = alloc_array('r', 1, 1, 0);
    /* The mark is taken after the three arrays, so pop_stack(mark) releases only r. */
    struct mem *mark = stack_top;
    struct dv *r = alloc_same('r', none);
    int i, j;
    for (i = 0; i <= 1; i++)
        for (j = -1; j <= 1; j++)
            *loc_int(m, 2, i, j) = 10 * i + j;
    *loc_bool(b, 1, 2) = true;
    /* 9 is the number of items that follow. Each item is a flag, a name or NULL, and a value, and
       the flag matches the value's kind: 0x0001 real, 0x0002 integer, 0x0004 Boolean, 0x0080
       string, 0x0010 array, 0x0008 label. */
    print(9, 0x0001, "x", 0.1, 0x0002, NULL, -3, 0x0004, "flag", false, 0x0080, NULL, make_arg("a string", NULL),
          0x0010, "M", make_arg(m, (void *)'i'), 0x0010, "B", make_arg(b, (void *)'b'), 0x0010, "none",
          make_arg(none, (void *)'r'), 0x0008, "L", make_label(NULL, 1), 0x0001, NULL, 1e16);
    printf("same bounds: %d %d\n", r->bound[0].lo, r->bound[0].hi);
    pop_stack(mark);
    printf("popped to mark: %d\n", stack_top == mark);
    /* NULL as the mark releases the whole stack, including m, b and none. */
    pop_stack(NULL);
    printf("stack empty: %d\n", stack_top == NULL);
}

int main(void)
{
    /* prints runs last because it empties the runtime stack. */
    outreals();
    outothers();
    conversions();
    powers();
    relations();
    functions();
    prints();
    return 0;
}
