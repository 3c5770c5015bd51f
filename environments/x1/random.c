/* random.c - RANDOM and SETRANDOM.

   The X1's own generator is not known.  RANDOM draws from the 32-bit
   Mersenne Twister MT19937: two outputs g1, g2 make (g1 + g2 * 2^32) / 2^64,
   rounded to an X1 real.  The generator starts from seed 1; SETRANDOM(x)
   seeds it from the two 27-bit words of the X1 representation of x, so that
   the same x always gives the same sequence. */

#include "x1.h"

#include <math.h>
#include <stdint.h>

enum { MT_N = 624, MT_M = 397 };

static uint32_t mt[MT_N];
static int mt_index = MT_N + 1; /* MT_N + 1: not seeded yet */

static void mt_seed(uint32_t seed)
{
    int i;
    mt[0] = seed;
    for (i = 1; i < MT_N; i++)
        mt[i] = 1812433253u * (mt[i - 1] ^ (mt[i - 1] >> 30)) + (uint32_t)i;
    mt_index = MT_N;
}

static uint32_t mt_next(void)
{
    uint32_t y;
    int i;
    if (mt_index > MT_N)
        mt_seed(1);
    if (mt_index == MT_N) {
        for (i = 0; i < MT_N; i++) {
            y = (mt[i] & 0x80000000u) | (mt[(i + 1) % MT_N] & 0x7FFFFFFFu);
            mt[i] = mt[(i + MT_M) % MT_N] ^ (y >> 1) ^ (y & 1u ? 0x9908B0DFu : 0u);
        }
        mt_index = 0;
    }
    y = mt[mt_index++];
    y ^= y >> 11;
    y ^= (y << 7) & 0x9D2C5680u;
    y ^= (y << 15) & 0xEFC60000u;
    y ^= y >> 18;
    return y;
}

struct desc RANDOM_0(void) {
    uint64_t g1 = mt_next(), g2 = mt_next();
    double r = ldexp((double)(g1 | g2 << 32), -64);
    /* Rounding may reach 1; the largest X1 real below 1 stands for it. */
    r = x1_round40(r);
    if (r >= 1.0)
        r = 1.0 - ldexp(1.0, -40);
    return x1_real_result(r);
}

/* SETRANDOM(x): |x| = f * 2^e with 0.5 <= f < 1 and M = f * 2^40 rounded;
   word 1 holds the high 26 bits of M, word 2 the low 14 and e + 2048; a
   negative x has both words complemented.  The seed is their sum. */
struct desc
SETRANDOM_0(struct arg x) {
    const uint32_t all = (1u << 27) - 1;
    double v = x1_real(x);
    uint32_t w1 = 0, w2 = 0;
    if (v != 0.0) {
        int e;
        double f = frexp(fabs(v), &e);
        uint64_t m = (uint64_t)floor(ldexp(f, 40) + 0.5);
        if (m == (uint64_t)1 << 40) {
            m = (uint64_t)1 << 39;
            e++;
        }
        w1 = (uint32_t)(m >> 14);
        w2 = (uint32_t)((m & 0x3FFF) << 12) + (uint32_t)(e + 2048);
    }
    if (signbit(v)) {
        w1 = all - w1;
        w2 = all - w2;
    }
    mt_seed(w1 + w2);
    return x1_result(0);
}
