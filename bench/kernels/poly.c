/* C twin of poly.alg. */
#include <stdio.h>

static double c[9];

static double p(double x)
{
    /* Horner's rule for c[0] + c[1]·x + … + c[8]·x^8, working from the highest coefficient down. */
    double y = c[8];
    for (int k = 7; k >= 0; k--)
        y = y * x + c[k];
    return y;
}

int main(void)
{
    for (int i = 0; i <= 8; i++)
        c[i] = 1.0 / (i + 1);
    double s = 0;
    for (int i = 1; i <= 10000000; i++)
        s = s + p(i / 10000000.0);
    printf("%.17g \n", s);
    return 0;
}
