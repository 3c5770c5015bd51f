/* C twin of whetstone.alg, statement for statement. */
#include <math.h>
#include <stdio.h>

/* pa and p3 read t and t2, p0 reads j, k and l, and pout compares pass with passes; e1 is used
   from index 1. */
static double t, t1, t2, e1[5];
static int j, k, l, pass, passes;

static void pa(double *e)
{
    /* Runs six rounds of the four updates from the loop over e1 in main, looping through the
       backward goto, with the last update divided by t2 rather than multiplied by t. */
    int j = 0;
lab:
    e[1] = (e[1] + e[2] + e[3] - e[4]) * t;
    e[2] = (e[1] + e[2] - e[3] + e[4]) * t;
    e[3] = (e[1] - e[2] + e[3] + e[4]) * t;
    e[4] = (-e[1] + e[2] + e[3] + e[4]) / t2;
    j = j + 1;
    if (j < 6)
        goto lab;
}

static void p0(void)
{
    /* With j, k, l at 1, 2, 3 and e1 at 1, 2, 3, one call leaves 2, 3, 2 and the next 3, 2, 3, so
       6160 calls end at 3, 2, 3. */
    e1[j] = e1[k];
    e1[k] = e1[l];
    e1[l] = e1[j];
}

static void p3(double x, double y, double *z)
{
    /* x and y are copies, so each call starts again from x = y = 1; only *z keeps a result. */
    x = t * (x + y);
    y = t * (x + y);
    *z = (x + y) / t2;
}

static void pout(int n, int j, int k, double x1, double x2, double x3, double x4)
{
    /* Only the last pass prints; the earlier passes do the same work without output. */
    if (pass == passes)
        printf("%d %d %d %.17g %.17g %.17g %.17g \n", n, j, k, x1, x2, x3, x4);
}

int main(void)
{
    double x1, x2, x3, x4, x, y, z;
    int i, m, n1, n2, n3, n4, n6, n7, n8, n9, n10, n11;
    if (scanf("%d", &passes) != 1)
        return 1;
    t = 0.499975;
    t1 = 0.50025;
    t2 = 2.0;
    m = 10;
    /* n1 and n10 are 0, so those loops never run, yet their pout still prints the start values. */
    n1 = 0;
    n2 = 12 * m;
    n3 = 14 * m;
    n4 = 345 * m;
    n6 = 210 * m;
    n7 = 32 * m;
    n8 = 899 * m;
    n9 = 616 * m;
    n10 = 0;
    n11 = 93 * m;
    for (pass = 1; pass <= passes; pass++) {
        x1 = 1.0;
        x2 = x3 = x4 = -1.0;
        for (i = 1; i <= n1; i++) {
            x1 = (x1 + x2 + x3 - x4) * t;
            x2 = (x1 + x2 - x3 + x4) * t;
            x3 = (x1 - x2 + x3 + x4) * t;
            x4 = (-x1 + x2 + x3 + x4) * t;
        }
        pout(n1, n1, n1, x1, x2, x3, x4);

        e1[1] = 1.0;
        e1[2] = e1[3] = e1[4] = -1.0;
        for (i = 1; i <= n2; i++) {
            e1[1] = (e1[1] + e1[2] + e1[3] - e1[4]) * t;
            e1[2] = (e1[1] + e1[2] - e1[3] + e1[4]) * t;
            e1[3] = (e1[1] - e1[2] + e1[3] + e1[4]) * t;
            e1[4] = (-e1[1] + e1[2] + e1[3] + e1[4]) * t;
        }
        pout(n2, n3, n2, e1[1], e1[2], e1[3], e1[4]);

        for (i = 1; i <= n3; i++)
            pa(e1);
        pout(n3, n2, n2, e1[1], e1[2], e1[3], e1[4]);

        j = 1;
        /* From j = 1 the three tests give 2, 1, 0, and from 0 they give 3, 0, 1, so j alternates;
           3450 steps end at 1. */
        for (i = 1; i <= n4; i++) {
            if (j == 1)
                j = 2;
            else
                j = 3;
            if (j > 2)
                j = 0;
            else
                j = 1;
            if (j < 1)
                j = 1;
            else
                j = 0;
        }
        pout(n4, j, j, x1, x2, x3, x4);

        j = 1;
        k = 2;
        l = 3;
        for (i = 1; i <= n6; i++) {
            /* With j, k, l at 1, 2, 3, each step yields 1, 2, 3 again, so e1[2] and e1[1] both
               become 6. */
            j = j * (k - j) * (l - k);
            k = l * k - (l - j) * k;
            l = (l - k) * (k + j);
            e1[l - 1] = j + k + l;
            e1[k - 1] = j * k * l;
        }
        pout(n6, j, k, e1[1], e1[2], e1[3], e1[4]);

        x = y = 0.5;
        for (i = 1; i <= n7; i++) {
            x = t * atan(t2 * sin(x) * cos(x) / (cos(x + y) + cos(x - y) - 1.0));
            y = t * atan(t2 * sin(y) * cos(y) / (cos(x + y) + cos(x - y) - 1.0));
        }
        pout(n7, j, k, x, x, y, y);

        x = y = z = 1.0;
        for (i = 1; i <= n8; i++)
            p3(x, y, &z);
        pout(n8, j, k, x, y, z, z);

        j = 1;
        k = 2;
        l = 3;
        e1[1] = 1.0;
        e1[2] = 2.0;
        e1[3] = 3.0;
        for (i = 1; i <= n9; i++)
            p0();
        pout(n9, j, k, e1[1], e1[2], e1[3], e1[4]);

        j = 2;
        k = 3;
        for (i = 1; i <= n10; i++) {
            j = j + k;
            k = j + k;
            j = k - j;
            k = k - j - j;
        }
        pout(n10, j, k, x1, x2, x3, x4);

        x = 0.75;
        for (i = 1; i <= n11; i++)
            x = sqrt(exp(log(x) / t1));
        pout(n11, j, k, x, x, x, x);
    }
    return 0;
}
