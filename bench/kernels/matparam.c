/* C twin of matparam.alg: the matrices passed as pointers with their
   size. */
#include <stdio.h>
#include <stdlib.h>

/* Multiplies n-by-n row-major matrices indexed from 0, giving z = x · y. z must not overlap x or
   y, because z is written while they are still read. */
static void mul(const double *x, const double *y, double *z, int n)
{
    for (int i = 0; i < n; i++)
        for (int j = 0; j < n; j++) {
            double s = 0;
            for (int k = 0; k < n; k++)
                s = s + x[i * n + k] * y[k * n + j];
            z[i * n + j] = s;
        }
}

int main(void)
{
    int n;
    if (scanf("%d", &n) != 1 || n < 1)
        return 1;
    double *a = malloc(sizeof(double) * n * n), *b = malloc(sizeof(double) * n * n),
           *c = malloc(sizeof(double) * n * n);
    if (!a || !b || !c)
        return 1;
    for (int i = 1; i <= n; i++)
        for (int j = 1; j <= n; j++) {
            a[(i - 1) * n + j - 1] = (double)(i - j) / n;
            b[(i - 1) * n + j - 1] = (double)(i + j) / n;
        }
    /* With the buffers reused, a ends as a · b · b, and the checksum below adds both diagonals of
       that product. */
    mul(a, b, c, n);
    mul(c, b, a, n);
    double s = 0;
    for (int i = 1; i <= n; i++)
        s = s + a[(i - 1) * n + i - 1] + a[(i - 1) * n + n - i];
    printf("%.17g \n", s);
    free(a), free(b), free(c);
    return 0;
}
