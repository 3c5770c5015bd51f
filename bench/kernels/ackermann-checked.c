/* ackermann.c keeping the runtime's promise that an integer overflow is a
   fault, never a silently wrong value, and nothing else: the checks alone
   beside the unchecked twin. */
#include <stdio.h>
#include <stdlib.h>

static void overflow(void)
{
    fputs("fault: integer overflow\n", stderr);
    exit(1);
}

static int ack(int m, int n)
{
    int r, m1, n1;
    if (m == 0) {
        if (__builtin_add_overflow(n, 1, &r))
            overflow();
        return r;
    }
    if (__builtin_sub_overflow(m, 1, &m1))
        overflow();
    if (n == 0)
        return ack(m1, 1);
    if (__builtin_sub_overflow(n, 1, &n1))
        overflow();
    return ack(m1, ack(m, n1));
}

int main(void)
{
    printf("%d \n", ack(3, 11));
    return 0;
}
