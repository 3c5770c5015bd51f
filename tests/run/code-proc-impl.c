/* The code procedures of code-proc.alg.  Every parameter arrives as a
   struct arg: arg1 is a function that yields the parameter's descriptor and
   arg2 the activation record in which that function must run, the same for
   parameters called by value and by name.  A code procedure gets its value
   parameters by calling the function once, and reaches a parameter called by
   name through the descriptor each time. */
#include <math.h>
#include "algol.h"

static struct desc code_arg(struct arg a)
{
    global_dsa = a.arg2;
    return (*(struct desc(*)(void))a.arg1)();
}

static struct desc result(int type)
{
    struct desc r;
    r.lval = 0;
    r.type = type;
    return r;
}

struct desc hypotenuse_0(struct arg a, struct arg b)
{
    double x = get_real(code_arg(a));
    double y = get_real(code_arg(b));
    struct desc r = result('r');
    r.u.real_val = sqrt(x * x + y * y);
    return r;
}

struct desc accumulate_0(struct arg v, struct arg x)
{
    double add = get_real(code_arg(x));
    double old = get_real(code_arg(v));
    set_real(code_arg(v), old + add);
    return result(0);
}

struct desc digitsum_0(struct arg n)
{
    int v = get_int(code_arg(n));
    unsigned u = v < 0 ? 0u - (unsigned)v : (unsigned)v;
    int s = 0;
    struct desc r = result('i');
    for (; u > 0; u /= 10)
        s += (int)(u % 10);
    r.u.int_val = s;
    return r;
}
