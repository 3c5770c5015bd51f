/* C twin of manorboy.alg: a parameter called by name is a closure, a
   function with the frame it belongs to. */
#include <stdio.h>

struct frame;
/* A constant has a null frame and holds its value; a closure for B carries the frame of the call
   of A that made it. */
struct closure {
    double (*fn)(const struct closure *);
    struct frame *frame;
    double value;
};
struct frame {
    int k;
    const struct closure *x1, *x2, *x3, *x4, *x5;
};

static double A(int k, const struct closure *x1, const struct closure *x2, const struct closure *x3,
                const struct closure *x4, const struct closure *x5);

static double constant(const struct closure *c) { return c->value; }

/* B lowers k in the shared frame, so later calls of the same closure see the lowered k. It then
   calls A with itself first and the frame's x1 to x4 shifted along. */
static double B(const struct closure *c)
{
    struct frame *f = c->frame;
    f->k = f->k - 1;
    return A(f->k, c, f->x1, f->x2, f->x3, f->x4);
}

static double A(int k, const struct closure *x1, const struct closure *x2, const struct closure *x3,
                const struct closure *x4, const struct closure *x5)
{
    struct frame f = {k, x1, x2, x3, x4, x5};
    if (k <= 0)
        return x4->fn(x4) + x5->fn(x5);
    /* f and b live on this call's stack, which lasts through every nested call that can reach
       them. */
    struct closure b = {B, &f, 0};
    return B(&b);
}

int main(void)
{
    int k;
    if (scanf("%d", &k) != 1)
        return 1;
    struct closure one = {constant, 0, 1}, minus = {constant, 0, -1}, zero = {constant, 0, 0};
    printf("%.17g \n", A(k, &one, &minus, &minus, &one, &zero));
    return 0;
}
