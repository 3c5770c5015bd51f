/* C twin of matmul.alg. */
#include <stdio.h>
#include <stdlib.h>

int main(void)
{
    int n;
    if (scanf("%d", &n) != 1 || n < 1)
        return 1;
    double *a = malloc(sizeof(double) * n * n), *b = malloc(sizeof(double) * n * n),
           *c = malloc(sizeof(double) * n * n);
/* AT maps a 1-based row and column onto a row-major array: with n = 3, AT(m, 2, 3) is m[5]. */
#define AT(m, i, j) m[((i)-1) * n + (j)-1]
    for (int i = 1; i <= n; i++)
        for (int j = 1; j <= n; j++) {
            AT(a, i, j) = (double)(i - j) / n;
            AT(b, i, j) = (double)(i + j) / n;
        }
    for (int i = 1; i <= n; i++)
        for (int j = 1; j <= n; j++) {
            double s = 0;
            for (int k = 1; k <= n; k++)
                s = s + AT(a, i, k) * AT(b, k, j);
            AT(c, i, j) = s;
        }
    /* The checksum adds each row's entries on the main diagonal and the anti-diagonal; for odd n
       the centre entry counts twice. */
    double s = 0;
    for (int i = 1; i <= n; i++)
        s = s + AT(c, i, i) + AT(c, i, n + 1 - i);
    printf("%.17g \n", s);
    free(a), free(b), free(c);
    return 0;
}
