/* C twin of quicksort.alg. */
#include <math.h>
#include <stdio.h>
#include <stdlib.h>

static void sort(int *a, int lo, int hi)
{
    if (lo < hi) {
        /* The pivot is a value, not a position: both scans stop on keys equal to it, so equal keys
           are swapped and split between the halves. */
        int i = lo, j = hi, p = a[(lo + hi) / 2], t;
        do {
            while (a[i] < p)
                i++;
            while (a[j] > p)
                j--;
            if (i <= j) {
                t = a[i], a[i] = a[j], a[j] = t;
                i++, j--;
            }
        } while (i <= j);
        sort(a, lo, j);
        sort(a, i, hi);
    }
}

int main(void)
{
    int n = 1000000, bad = 0;
    int *a = malloc(sizeof(int) * (n + 1));
    double s = 1;
    for (int i = 1; i <= n; i++) {
        /* Park–Miller step s = 16807 · s mod 2147483647. It is exact in doubles because the
           product stays below 2^53, and the first key is 16807. */
        s = 16807 * s;
        s = s - 2147483647.0 * floor(s / 2147483647);
        a[i] = (int)floor(s);
    }
    sort(a, 1, n);
    for (int i = 2; i <= n; i++)
        if (a[i - 1] > a[i])
            bad++;
    printf("%d %d %d %d \n", bad, a[1], a[n / 2], a[n]);
    free(a);
    return 0;
}
