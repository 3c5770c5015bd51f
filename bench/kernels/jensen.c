/* C twin of jensen.alg: the term is a function of the controlled variable,
   passed as a function pointer, as C would write Jensen's device. */
#include <stdio.h>

static int i;

static double sum(int *k, int lo, int hi, double (*t)(void))
{
    double s = 0;
    for (*k = lo; *k <= hi; ++*k)
        s = s + t();
    return s;
}

static double reciprocal(void) { return 1.0 / i; }

int main(void)
{
    double r = 0;
    for (int rep = 1; rep <= 10; rep++)
        r = r + sum(&i, 1, 1000000, reciprocal);
    printf("%.17g \n", r);
    return 0;
}
