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

typedef uintptr_t value_handle;

/* is_zero: whether the operand behind handle is zero. */
static int is_zero(const struct type_descriptor *type, value_handle handle)
{     unsigned bits;
      if (type->kind != 0)
            return 0;
      bits = 1u << (type->info >> 1);
      if (bits < 8 * sizeof handle)
            return (handle & (((value_handle)1 << bits) - 1)) == 0;
      if (bits == 8 * sizeof handle)
            return handle == 0;
      {     const unsigned char *p = (const unsigned char *)handle;
            unsigned k;
            for (k = 0; k < bits / 8; k++)
                  if (p[k] != 0)
                        return 0;
            return 1;
      }
}

ALG_NORETURN static void overflow(void)
{     fault("integer overflow");
}

/* The entry points of the checks, with and without -fno-sanitize-recover;
   the recovering ones end the program all the same. */
#define ALG_OVERFLOW2(name) \
      ALG_NORETURN void name(struct overflow_data *data, value_handle lhs, value_handle rhs); \
      void name(struct overflow_data *data, value_handle lhs, value_handle rhs) \
      {     (void)data; (void)lhs; (void)rhs; overflow(); }

ALG_OVERFLOW2(__ubsan_handle_add_overflow_abort)
ALG_OVERFLOW2(__ubsan_handle_add_overflow)
ALG_OVERFLOW2(__ubsan_handle_sub_overflow_abort)
ALG_OVERFLOW2(__ubsan_handle_sub_overflow)
ALG_OVERFLOW2(__ubsan_handle_mul_overflow_abort)
ALG_OVERFLOW2(__ubsan_handle_mul_overflow)

ALG_NORETURN void __ubsan_handle_negate_overflow_abort(struct overflow_data *data, value_handle old);
ALG_NORETURN void __ubsan_handle_negate_overflow(struct overflow_data *data, value_handle old);

void __ubsan_handle_negate_overflow_abort(struct overflow_data *data, value_handle old)
{     (void)data;
      (void)old;
      overflow();
}

void __ubsan_handle_negate_overflow(struct overflow_data *data, value_handle old)
{     __ubsan_handle_negate_overflow_abort(data, old);
}

/* Division and remainder: by zero, or the minimum integer by -1. */
ALG_NORETURN void __ubsan_handle_divrem_overflow_abort(struct overflow_data *data,
      value_handle lhs, value_handle rhs);
ALG_NORETURN void __ubsan_handle_divrem_overflow(struct overflow_data *data,
      value_handle lhs, value_handle rhs);

void __ubsan_handle_divrem_overflow_abort(struct overflow_data *data, value_handle lhs,
      value_handle rhs)
{     (void)lhs;
      if (data->type->kind == 1)
            fault("real division by zero");
      if (is_zero(data->type, rhs))
            fault("integer division by zero");
      overflow();
}

void __ubsan_handle_divrem_overflow(struct overflow_data *data, value_handle lhs,
      value_handle rhs)
{     __ubsan_handle_divrem_overflow_abort(data, lhs, rhs);
}

/* A name by which a link can ask for this object (ld -u alg_overflow_checks)
   when a sanitizer runtime defines the entry points too. */
const int alg_overflow_checks = 1;
