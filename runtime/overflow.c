/* overflow.c - integer overflow and division by zero in translated code.

   Translated programs are compiled with
       -fsanitize=signed-integer-overflow,integer-divide-by-zero
       -fno-sanitize-recover=all
   so that gcc and clang check every integer + - * / % of the generated text
   and call the entry points below when one of them has no value.  They end
   the program with the runtime's fault report instead of the sanitizer
   runtime's message; a program linked without -fsanitize therefore needs no
   sanitizer library.  This file is its own object in libalgol.a, linked only
   into programs compiled with the checks.

   The compilers pass a description of the operation (its source place and
   operand type) and the operands as "value handles": an operand that fits in
   a pointer is the handle itself, a wider one is behind it. */

#include "internal.h"

#include <stdint.h>

struct source_location {
    const char *file;
    uint32_t line, column;
};

/* kind 0 is an integer type: bit 0 of info says signed, info >> 1 is the
   base-2 logarithm of its width in bits.  kind 1 is a floating type. */
struct type_descriptor {
    uint16_t kind, info;
    char name[];
};

struct overflow_data {
    struct source_location loc;
    const struct type_descriptor *type;
};

/* is_zero: whether the operand behind a value handle is zero. */
static int is_zero(const struct type_descriptor *type, void *value)
{
    uintptr_t handle = (uintptr_t)value;
    unsigned bits;
    if (type->kind != 0)
        return 0;
    bits = 1u << (type->info >> 1);
    if (bits < 8 * sizeof handle)
        return (handle & (((uintptr_t)1 << bits) - 1)) == 0;
    if (bits == 8 * sizeof handle)
        return handle == 0;
    {
        const unsigned char *p = value;
        unsigned k;
        for (k = 0; k < bits / 8; k++)
            if (p[k] != 0)
                return 0;
        return 1;
    }
}

/* The entry points of the checks, with and without -fno-sanitize-recover
   (the recovering ones end the program all the same).  The compilers know
   them with untyped pointers: the operation's description and the operands'
   value handles. */
#define ALG_CHECK(name, params)    \
    ALG_NORETURN void name params; \
    void name params

#define ALG_OVERFLOW(name)                              \
    ALG_CHECK(name, (void *data, void *lhs, void *rhs)) \
    {                                                   \
        (void)data;                                     \
        (void)lhs;                                      \
        (void)rhs;                                      \
        fault("integer overflow");                      \
    }

ALG_OVERFLOW(__ubsan_handle_add_overflow_abort)
ALG_OVERFLOW(__ubsan_handle_add_overflow)
ALG_OVERFLOW(__ubsan_handle_sub_overflow_abort)
ALG_OVERFLOW(__ubsan_handle_sub_overflow)
ALG_OVERFLOW(__ubsan_handle_mul_overflow_abort)
ALG_OVERFLOW(__ubsan_handle_mul_overflow)

ALG_CHECK(__ubsan_handle_negate_overflow_abort, (void *data, void *old))
{
    (void)data;
    (void)old;
    fault("integer overflow");
}

ALG_CHECK(__ubsan_handle_negate_overflow, (void *data, void *old)) { __ubsan_handle_negate_overflow_abort(data, old); }

/* Division and remainder: by zero, or the minimum integer by -1. */
ALG_CHECK(__ubsan_handle_divrem_overflow_abort, (void *data, void *lhs, void *rhs))
{
    const struct type_descriptor *type = ((const struct overflow_data *)data)->type;
    (void)lhs;
    if (type->kind == 1)
        fault("real division by zero");
    fault(is_zero(type, rhs) ? "integer division by zero" : "integer overflow");
}

ALG_CHECK(__ubsan_handle_divrem_overflow, (void *data, void *lhs, void *rhs))
{
    __ubsan_handle_divrem_overflow_abort(data, lhs, rhs);
}

/* A name by which a link can ask for this object (ld -u alg_overflow_checks)
   when a sanitizer runtime defines the entry points too. */
const int alg_overflow_checks = 1;
