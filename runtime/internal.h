/* internal.h - what the parts of the runtime library share among themselves.
   Not installed: translated programs see only algol.h. */

#ifndef ALGOL_INTERNAL_H
#define ALGOL_INTERNAL_H

#define ALGOL_STANDARD_PROCEDURES
#include "algol.h"

#include <fenv.h>
#include <stdarg.h>
#include <stddef.h>
#include <stdint.h>

/* A piece of the runtime stack: the pieces are chained from stack_top down
   to the first one, and each holds one array. */
struct mem {
    struct mem *prev;
    max_align_t data[];
};

/* A standard procedure may be replaced by a precompiled procedure of the
   same name: the program's definition then wins at link time. */
#define ALG_STDPROC __attribute__((weak))

#define ALG_PRINTF(f, a) __attribute__((format(printf, f, a)))

/* fault.c */
ALG_NORETURN void alg_fault_fmt(const char *fmt, ...) ALG_PRINTF(1, 2);
const char *alg_type_name(int letter);

/* trace.c: the lines of a fault's traceback from the machine state, or
   NULL; see there. */
const char *alg_trace(uintptr_t pc, uintptr_t sp, uintptr_t bp, uintptr_t lo, uintptr_t hi, int have_records);

/* fault.c: calls fn on the stack whose top is top (x86-64); the code
   between alg_call_on_stack and alg_call_on_stack_end is the bottom frame
   of the program's stack. */
void alg_call_on_stack(void *top, void (*fn)(void));
extern const char alg_call_on_stack_end[];

/* fault.c: the report of every fault (context: the signal's, or NULL). */
void alg_fault_report(const char *text, const void *context);

/* Floating-point traps.  The runtime's own calls of the C library (strtod
   trying a digit string, exp going beyond the largest real) may raise an
   exception that is not a fault of the program, or one that the caller
   reports in its own words: they run between alg_hold_traps and
   alg_release_traps, which forgets what was raised meanwhile. */
static inline void alg_hold_traps(fenv_t *env) { feholdexcept(env); }

static inline void alg_release_traps(const fenv_t *env) { fesetenv(env); }

/* io.c: the last character the program wrote on standard output ('\n'
   before the first). */
extern int alg_last_char;

/* io.c: the text of a real as outreal writes it, without the blank. */
enum { ALG_REAL_TEXT = 32 };
void alg_real_text(double x, char buf[ALG_REAL_TEXT]);

/* Value parameters of the standard procedures are evaluated as in a
   generated procedure: the thunk runs in the environment it came with. */
static inline struct desc alg_thunk(struct arg a)
{
    global_dsa = a.arg2;
    return (*(struct desc(*)(void))a.arg1)();
}

static inline double alg_arg_real(struct arg a) { return get_real(alg_thunk(a)); }

static inline int alg_arg_int(struct arg a) { return get_int(alg_thunk(a)); }

static inline const char *alg_arg_string(struct arg a) { return a.arg1; }

/* The result of a standard procedure. */
static inline struct desc alg_result(int type)
{
    struct desc d;
    d.lval = 0;
    d.type = type;
    d.u.real_val = 0.0;
    return d;
}

static inline struct desc alg_real_result(double x)
{
    struct desc d = alg_result('r');
    d.u.real_val = x;
    return d;
}

static inline struct desc alg_int_result(int i)
{
    struct desc d = alg_result('i');
    d.u.int_val = i;
    return d;
}

#endif
