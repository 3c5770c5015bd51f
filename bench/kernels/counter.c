/* C twin of counter.alg. */
#include <stdio.h>

static int count;

static void inner(int m) { count = count + m % 7; }

static void outer(int n)
{
    for (int j = 1; j <= n; j++)
        inner(j);
}

int main(void)
{
    count = 0;
    /* Each outer call adds 142857 cycles of m % 7 that sum to 21, plus 1, which is 2999998, so
       count ends at 149999900. */
    for (int rep = 1; rep <= 50; rep++)
        outer(1000000);
    printf("%d \n", count);
    return 0;
}
