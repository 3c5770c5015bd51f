/* C twin of sieve.alg. */
#include <stdbool.h>
#include <stdio.h>
#include <stdlib.h>

int main(void)
{
    int n = 2000000, count = 0;
    bool *p = calloc(n + 1, sizeof *p);
    /* Each round resets the flags, so count holds only the last round's tally of primes up to n;
       p[0] and p[1] are never read. */
    for (int rep = 1; rep <= 5; rep++) {
        for (int i = 2; i <= n; i++)
            p[i] = true;
        count = 0;
        for (int i = 2; i <= n; i++)
            if (p[i]) {
                count++;
                for (int j = i + i; j <= n; j += i)
                    p[j] = false;
            }
    }
    printf("%d \n", count);
    free(p);
    return 0;
}
