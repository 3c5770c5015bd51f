/* fib.c keeping the runtime's promise that an integer overflow is a fault,
   never a silently wrong value, and nothing else: no records, no lines.  It
   shows what the checks alone cost beside the unchecked twin, whose
   additions the C compiler may regroup (it unrolls the recursion into a
   running sum), which checked additions forbid. */
#include <stdio.h>
#include <stdlib.h>

static void overflow(void)
{
    fputs("fault: integer overflow\n", stderr);
    exit(1);
}

static int fib(int n)
{
    int a, b, r;
    if (n < 2)
        return n;
    if (__builtin_sub_overflow(n, 1, &a) || __builtin_sub_overflow(n, 2, &b))
        overflow();
    if (__builtin_add_overflow(fib(a), fib(b), &r))
        overflow();
    return r;
}

int main(void)
{
    printf("%d \n", fib(35));
    return 0;
}
