/* C twin of rsum.alg: the index by its address and the term as a function
   of it, passed on at every level. */
#include <stdio.h>

static int i;

static double sum(int *k, int lo, int hi, double (*t)(void))
{
    if (lo == hi) {
        *k = lo;
        return t();
    }
    int mid = (lo + hi) / 2;
    return sum(k, lo, mid, t) + sum(k, mid + 1, hi, t);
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
