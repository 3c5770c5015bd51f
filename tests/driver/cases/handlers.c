/* Stand-ins for the runtime's handlers of the arithmetic checks. */
#include <stdio.h>
#include <stdlib.h>

/* Every handler below ignores its arguments and ends the process here, with one message on
   standard error and status 1, so no checked operation returns. */
static void overflow(void)
{
      fputs("arithmetic fault\n", stderr);
      exit(1);
}

void __ubsan_handle_add_overflow_abort(void *d, void *a, void *b) { overflow(); }
void __ubsan_handle_sub_overflow_abort(void *d, void *a, void *b) { overflow(); }
void __ubsan_handle_mul_overflow_abort(void *d, void *a, void *b) { overflow(); }
void __ubsan_handle_divrem_overflow_abort(void *d, void *a, void *b) { overflow(); }
void __ubsan_handle_negate_overflow_abort(void *d, void *a) { overflow(); }
