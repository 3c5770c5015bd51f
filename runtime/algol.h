/* algol.h - the Algol 60 runtime library, as translated programs see it.

   Every translated program includes this header and links with libalgol.a
   (-lalgol -lm).  It declares the activation records, parameters, labels and
   arrays of the generated code, the runtime stack, and the operations the
   generated text calls.  The frequent operations (subscripting, parameter
   getters and setters, operators, conversions, make_arg, make_label) are
   static inline functions or macros here, each argument evaluated once; the
   rest lives in the library.

   The header is C (C99 or later).  Translated programs call functions named
   not, and, or, which C++ reserves as operators, so C++ is refused. */

#ifndef ALGOL_H
#define ALGOL_H

#ifdef __cplusplus
#error "algol.h is a C header: translated Algol programs use not, and, or as function names; compile them as C"
#else

#include <setjmp.h>
#include <stdbool.h>
#include <stddef.h>
#include <stdint.h>

/* Generated functions declare the activation-record pointers of every
   enclosing procedure whether they use them or not, keep every Algol label,
   and pass by-name parameters in expressions that each set global_dsa before
   calling a thunk; with -O a procedure that every call reaches through its
   value entry keeps its ordinary function too, and relations and
   assignments are C's own, so that x = x or b := b is the program's own
   choice.  Warnings about that shape say nothing about the Algol program,
   so they are off in translated programs. */
#if defined(__clang__)
#if __has_warning("-Winfinite-recursion")
/* a runaway recursion is the program's, and ends with "stack overflow" */
#pragma clang diagnostic ignored "-Winfinite-recursion"
#endif
#pragma clang diagnostic ignored "-Wtautological-compare"
#pragma clang diagnostic ignored "-Wself-assign"
#pragma clang diagnostic ignored "-Wunused-variable"
#pragma clang diagnostic ignored "-Wunused-label"
#pragma clang diagnostic ignored "-Wunused-function"
#pragma clang diagnostic ignored "-Wunsequenced"
#elif defined(__GNUC__)
#if __GNUC__ >= 12
/* global_dsa keeps the record of a returned procedure until the next call
   sets it; nothing reads it in between */
#pragma GCC diagnostic ignored "-Wdangling-pointer"
/* a runaway recursion is the program's, and ends with "stack overflow" */
#pragma GCC diagnostic ignored "-Winfinite-recursion"
#endif
#pragma GCC diagnostic ignored "-Wtautological-compare"
#pragma GCC diagnostic ignored "-Wunused-variable"
#pragma GCC diagnostic ignored "-Wunused-label"
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wsequence-point"
#endif

#if defined(__GNUC__) || defined(__clang__)
#define ALG_NORETURN    __attribute__((noreturn))
#define ALG_UNLIKELY(c) __builtin_expect(!!(c), 0)
#else
#define ALG_NORETURN
#define ALG_UNLIKELY(c) (c)
#endif

/* The fixed head of every activation record (DSA).  A generated record
   struct dsa_<proc>_<n> starts with the same fields and declares vector with
   its own length: vector[k] is the record of the enclosing procedure at level
   k, vector[L] the record itself. */
struct dsa {
    char *proc;         /* procedure name */
    char *file;         /* source file */
    int line;           /* source line being executed */
    struct dsa *parent; /* the record of the caller */
    struct dsa *vector[];
};

/* alg_linked(&my_dsa) follows the linking of a new record in the
   optimizing translation.  A fault report reads the records through
   active_dsa, which C does not see: without it, a compiler that inlines a
   recursive procedure into itself may find the inner records unread and
   leave out their stores. */
/* ALG_INLINE heads the definition of a small procedure of the optimizing
   translation that calls none written after it: the C compiler writes it in
   line at every call, so it sees the thunks and values passed to it.
   ALG_APART(f) is f where it must not be written in line: a procedure's
   function calls its value entry through a pointer the C compiler must
   read, so that the entry keeps the lines of its own text (the line tables
   of -g1 give text written in line the line of its call) and is compiled
   once. */
#if defined(__GNUC__) || defined(__clang__)
#define alg_linked(r) __asm__ volatile("" : : "r"(r) : "memory")
#define ALG_INLINE    inline __attribute__((always_inline))
#define ALG_APART(f)                             \
    __extension__({                              \
        __typeof__(&(f)) volatile alg_f_ = &(f); \
        alg_f_;                                  \
    })
#else
#define alg_linked(r) ((void)(r))
#define ALG_INLINE    inline
#define ALG_APART(f)  (f)
#endif

/* A mark of the runtime stack; see pop_stack. */
struct mem;

/* The value of a label: the jump buffer of its block and its case there.
   Where pointers have 64 bits, the case rides in the top 16, which user
   addresses leave free: a label is one word, so that a struct desc is 16
   bytes and comes back from a thunk in registers. */
#if UINTPTR_MAX > 0xFFFFFFFFu
struct label {
    uintptr_t word; /* jump buffer | case << ALG_CASE_SHIFT */
};
#define ALG_CASE_SHIFT 48
#else
struct label {
    void *jump;
    int kase;
};
#endif

/* What a thunk yields: a value, or the location of a variable (lval 1).
   type is 'r', 'i', 'b', 'l' or 0 (no value). */
struct desc {
    int lval;
    int type;
    union {
        double real_val;
        int int_val;
        bool bool_val;
        double *real_ptr;
        int *int_ptr;
        bool *bool_ptr;
        struct label label;
    } u;
};

/* An actual parameter: arg1 is a thunk, procedure or switch function (cast
   to void *), an array (struct dv *) or a string (char *); arg2 is the
   activation record to run arg1 in, or an array's type letter. */
struct arg {
    void *arg1;
    void *arg2;
};

/* One dimension of an array: subscripts lo .. lo + extent - 1. */
struct dv_bound {
    int lo, hi;
    unsigned extent; /* 0 when lo > hi */
};

/* An array: its type letter ('r', 'i', 'b'), number of dimensions, elements
   (row-major, last subscript varying fastest) and bounds. */
struct dv {
    int type;
    int dim;
    size_t count;
    void *elem;
    struct dv_bound bound[];
};

extern struct dsa *global_dsa; /* environment handed to a called function */
extern struct dsa *active_dsa; /* innermost active activation record */
extern struct mem *stack_top;  /* top of the runtime stack */

/* Faults: a message and a traceback on standard error, exit status 1. */
ALG_NORETURN void fault(const char *text);
ALG_NORETURN void alg_fault_type(int found, int wanted);
ALG_NORETURN void alg_fault_lval(void);
ALG_NORETURN void alg_fault_real2int(double x);
ALG_NORETURN void alg_fault_shape(const struct dv *a, int type, int dim);
ALG_NORETURN void alg_fault_subscript(const struct dv *a, int k, int sub);

/* The runtime stack, and arrays on it (alloc_) or for the whole run (own_).
   The int arguments are the lower and upper bound of each dimension.
   pop_stack(mark) gives back what was taken since the mark; most blocks
   take nothing, and their exit costs one comparison. */
void alg_pop_stack(struct mem *mark);

static inline void pop_stack(struct mem *mark)
{
    if (ALG_UNLIKELY(stack_top != mark))
        alg_pop_stack(mark);
}
struct dv *alloc_array(int type, int dim, ...);
struct dv *own_array(int type, int dim, ...);
struct dv *alloc_same(int type, struct dv *like);
struct dv *own_same(int type, struct dv *like);
struct dv *copy_real(struct arg a);
struct dv *copy_int(struct arg a);
struct dv *copy_bool(struct arg a);

/* Labels. */
ALG_NORETURN void go_to(struct label l);
ALG_NORETURN void alg_fault_label(void);

static inline struct label make_label(void *jump, int kase)
{
    struct label l;
#ifdef ALG_CASE_SHIFT
    if (ALG_UNLIKELY((uintptr_t)jump >> ALG_CASE_SHIFT != 0 || kase < 0 || kase >= 1 << (64 - ALG_CASE_SHIFT)))
        alg_fault_label();
    l.word = (uintptr_t)jump | (uintptr_t)kase << ALG_CASE_SHIFT;
#else
    l.jump = jump;
    l.kase = kase;
#endif
    return l;
}

/* A switch designator whose subscript makes calls: the subscript is
   evaluated first (its thunks and procedures set global_dsa), then the
   switch runs in its own environment. */
static inline struct label call_switch(struct label (*sw)(int), int kase, void *env)
{
    global_dsa = (struct dsa *)env;
    return sw(kase);
}

static inline struct arg make_arg(void *arg1, void *arg2)
{
    struct arg a;
    a.arg1 = arg1;
    a.arg2 = arg2;
    return a;
}

/* The sum, difference or product of two integers in *r, and whether it
   overflowed (alg_add_overflow: also the next value of a for statement's
   variable). */
#if defined(__GNUC__) || defined(__clang__)
#define alg_add_overflow(a, b, r) __builtin_add_overflow((a), (b), (r))
#define alg_sub_overflow(a, b, r) __builtin_sub_overflow((a), (b), (r))
#define alg_mul_overflow(a, b, r) __builtin_mul_overflow((a), (b), (r))
#else
static inline bool alg_int_wide(long long v, int *r)
{
    *r = (int)v;
    return v != *r;
}
#define alg_add_overflow(a, b, r) alg_int_wide((long long)(a) + (b), (r))
#define alg_sub_overflow(a, b, r) alg_int_wide((long long)(a) - (b), (r))
#define alg_mul_overflow(a, b, r) alg_int_wide((long long)(a) * (b), (r))
#endif

/* Faults of the checks written in line below.  A fault report finds the
   place of the fault from the address of its call, so that the calls at
   two places must stay two: each passes the line it stands on (__LINE__,
   which the #line directives make the Algol line), and a C compiler cannot
   merge the calls of a function into one as it can identical ones. */
ALG_NORETURN void alg_fault_at(const char *text, int line);
ALG_NORETURN void alg_fault_shape_at(const struct dv *a, int type, int dim, int line);
ALG_NORETURN void alg_fault_subscript_at(const struct dv *a, int k, int sub, int line);

/* The integer operations of the optimizing translation: an operation
   without a value ends with its fault through a call. */
#define ALG_CHECKED_INT(name, overflows)                \
    static inline int name##_at(int a, int b, int line) \
    {                                                   \
        int r;                                          \
        if (ALG_UNLIKELY(overflows(a, b, &r)))          \
            alg_fault_at("integer overflow", line);     \
        return r;                                       \
    }
ALG_CHECKED_INT(alg_iadd, alg_add_overflow)
ALG_CHECKED_INT(alg_isub, alg_sub_overflow)
ALG_CHECKED_INT(alg_imul, alg_mul_overflow)
#undef ALG_CHECKED_INT
static inline int alg_ineg_at(int a, int line) { return alg_isub_at(0, a, line); }
static inline int alg_idiv_at(int a, int b, int line)
{
    if (ALG_UNLIKELY(b == 0))
        alg_fault_at("integer division by zero", line);
    if (ALG_UNLIKELY(b == -1))
        return alg_ineg_at(a, line);
    return a / b;
}
#define alg_iadd(a, b) alg_iadd_at((a), (b), __LINE__)
#define alg_isub(a, b) alg_isub_at((a), (b), __LINE__)
#define alg_imul(a, b) alg_imul_at((a), (b), __LINE__)
#define alg_ineg(a)    alg_ineg_at((a), __LINE__)
#define alg_idiv(a, b) alg_idiv_at((a), (b), __LINE__)

/* Conversions.  real2int rounds: entier(x + 0.5). */
static inline double int2real(int i) { return (double)i; }

static inline int real2int(double x)
{
    int t;
    double frac;
    if (ALG_UNLIKELY(!(x >= -2147483648.5 && x < 2147483647.5)))
        alg_fault_real2int(x);
    t = (int)x;   /* toward zero */
    frac = x - t; /* exact, in (-1, 1) */
    if (frac >= 0.5)
        t++;
    else if (frac < -0.5)
        t--;
    return t;
}

/* The X1's integer division of real operands (olpran --x1):
   sign(a / b) * entier(abs(a / b)), the quotient cut toward zero. */
static inline int alg_real_idiv(double a, double b)
{
    double q = a / b;
    if (ALG_UNLIKELY(!(q > -2147483649.0 && q < 2147483648.0)))
        alg_fault_real2int(q);
    return (int)q;
}

/* Parameters: the value or location a thunk yields. */
static inline double get_real(struct desc d)
{
    if (d.type == 'r')
        return d.lval ? *d.u.real_ptr : d.u.real_val;
    if (d.type == 'i')
        return (double)(d.lval ? *d.u.int_ptr : d.u.int_val);
    alg_fault_type(d.type, 'r');
}

static inline int get_int(struct desc d)
{
    if (d.type == 'i')
        return d.lval ? *d.u.int_ptr : d.u.int_val;
    if (d.type == 'r')
        return real2int(d.lval ? *d.u.real_ptr : d.u.real_val);
    alg_fault_type(d.type, 'i');
}

static inline bool get_bool(struct desc d)
{
    if (d.type == 'b')
        return d.lval ? *d.u.bool_ptr : d.u.bool_val;
    alg_fault_type(d.type, 'b');
}

static inline struct label get_label(struct desc d)
{
    if (d.type == 'l')
        return d.u.label;
    alg_fault_type(d.type, 'l');
}

/* Store through a descriptor, converting to the location's type, and yield
   the value assigned (so that x := p := e gives x the value of e). */
static inline double alg_set_real(struct desc d, double v)
{
    if (ALG_UNLIKELY(!d.lval))
        alg_fault_lval();
    if (d.type == 'r')
        *d.u.real_ptr = v;
    else if (d.type == 'i')
        *d.u.int_ptr = real2int(v);
    else
        alg_fault_type(d.type, 'r');
    return v;
}

static inline int alg_set_int(struct desc d, int v)
{
    if (ALG_UNLIKELY(!d.lval))
        alg_fault_lval();
    if (d.type == 'i')
        *d.u.int_ptr = v;
    else if (d.type == 'r')
        *d.u.real_ptr = (double)v;
    else
        alg_fault_type(d.type, 'i');
    return v;
}

static inline bool alg_set_bool(struct desc d, bool v)
{
    if (ALG_UNLIKELY(!d.lval))
        alg_fault_lval();
    if (d.type != 'b')
        alg_fault_type(d.type, 'b');
    *d.u.bool_ptr = v;
    return v;
}

/* set_real(thunk call, e): the location is found before e is evaluated, as
   Algol prescribes.  Both arguments run thunks that set global_dsa, so they
   must not be left unsequenced as the arguments of one call. */
#if defined(__GNUC__) || defined(__clang__)
#define ALG_SET(f, d, v)            \
    __extension__({                 \
        struct desc alg_loc_ = (d); \
        f(alg_loc_, (v));           \
    })
#else
#define ALG_SET(f, d, v) f((d), (v))
#endif
#define set_real(d, v) ALG_SET(alg_set_real, d, v)
#define set_int(d, v)  ALG_SET(alg_set_int, d, v)
#define set_bool(d, v) ALG_SET(alg_set_bool, d, v)

/* Subscripted variables.  loc_real(a, n, s1, ..., sn) is pasted into the
   fixed-arity alg_loc_real_n(a, s1, ..., sn); n is a digit 1..9.  Each
   subscript is checked against its bounds. */
/* Is a an array of that type and number of dimensions? */
static inline bool alg_shape_is(const struct dv *a, int type, int dim)
{
    return a != NULL && a->type == type && a->dim == dim;
}
static inline size_t alg_offset_known(const struct dv *a, int dim, const int *sub, int line)
{
    size_t off = 0;
    int k;
    for (k = 0; k < dim; k++) {
        unsigned d = (unsigned)sub[k] - (unsigned)a->bound[k].lo;
        if (ALG_UNLIKELY(d >= a->bound[k].extent))
            alg_fault_subscript_at(a, k, sub[k], line);
        off = off * a->bound[k].extent + d;
    }
    return off;
}
static inline size_t alg_offset(const struct dv *a, int type, int dim, const int *sub, int line)
{
    if (ALG_UNLIKELY(!alg_shape_is(a, type, dim)))
        alg_fault_shape_at(a, type, dim, line);
    return alg_offset_known(a, dim, sub, line);
}

#define ALG_PARAMS1 int s1
#define ALG_PARAMS2 ALG_PARAMS1, int s2
#define ALG_PARAMS3 ALG_PARAMS2, int s3
#define ALG_PARAMS4 ALG_PARAMS3, int s4
#define ALG_PARAMS5 ALG_PARAMS4, int s5
#define ALG_PARAMS6 ALG_PARAMS5, int s6
#define ALG_PARAMS7 ALG_PARAMS6, int s7
#define ALG_PARAMS8 ALG_PARAMS7, int s8
#define ALG_PARAMS9 ALG_PARAMS8, int s9
#define ALG_SUBS1   s1
#define ALG_SUBS2   ALG_SUBS1, s2
#define ALG_SUBS3   ALG_SUBS2, s3
#define ALG_SUBS4   ALG_SUBS3, s4
#define ALG_SUBS5   ALG_SUBS4, s5
#define ALG_SUBS6   ALG_SUBS5, s6
#define ALG_SUBS7   ALG_SUBS6, s7
#define ALG_SUBS8   ALG_SUBS7, s8
#define ALG_SUBS9   ALG_SUBS8, s9

#define ALG_LOC(name, ctype, letter, n)                                                \
    static inline ctype *alg_##name##_##n(struct dv *a, int line, ALG_PARAMS##n)       \
    {                                                                                  \
        const int sub[n] = {ALG_SUBS##n};                                              \
        return (ctype *)a->elem + alg_offset(a, letter, n, sub, line);                 \
    }                                                                                  \
    static inline ctype *alg_##name##_known_##n(struct dv *a, int line, ALG_PARAMS##n) \
    {                                                                                  \
        const int sub[n] = {ALG_SUBS##n};                                              \
        return (ctype *)a->elem + alg_offset_known(a, n, sub, line);                   \
    }
#define ALG_LOC_ALL(n)                \
    ALG_LOC(loc_real, double, 'r', n) \
    ALG_LOC(loc_int, int, 'i', n)     \
    ALG_LOC(loc_bool, bool, 'b', n)

ALG_LOC_ALL(1)
ALG_LOC_ALL(2)
ALG_LOC_ALL(3)
ALG_LOC_ALL(4)
ALG_LOC_ALL(5)
ALG_LOC_ALL(6)
ALG_LOC_ALL(7)
ALG_LOC_ALL(8)
ALG_LOC_ALL(9)
/* the macros above only make the functions */
#undef ALG_LOC_ALL
#undef ALG_LOC
#undef ALG_PARAMS1
#undef ALG_SUBS1
#undef ALG_PARAMS2
#undef ALG_SUBS2
#undef ALG_PARAMS3
#undef ALG_SUBS3
#undef ALG_PARAMS4
#undef ALG_SUBS4
#undef ALG_PARAMS5
#undef ALG_SUBS5
#undef ALG_PARAMS6
#undef ALG_SUBS6
#undef ALG_PARAMS7
#undef ALG_SUBS7
#undef ALG_PARAMS8
#undef ALG_SUBS8
#undef ALG_PARAMS9
#undef ALG_SUBS9

#define loc_real(a, n, ...)          alg_loc_real_##n(a, __LINE__, __VA_ARGS__)
#define loc_int(a, n, ...)           alg_loc_int_##n(a, __LINE__, __VA_ARGS__)
#define loc_bool(a, n, ...)          alg_loc_bool_##n(a, __LINE__, __VA_ARGS__)
/* The same where the translator knows the array's type and dimensions (an
   own array of the program, with -O): only the subscripts are checked. */
#define loc_real_known(a, n, ...)    alg_loc_real_known_##n(a, __LINE__, __VA_ARGS__)
#define loc_int_known(a, n, ...)     alg_loc_int_known_##n(a, __LINE__, __VA_ARGS__)
#define loc_bool_known(a, n, ...)    alg_loc_bool_known_##n(a, __LINE__, __VA_ARGS__)

/* Views: what a subscript needs of an array of one to three dimensions,
   copied once after the array is made or passed (alg_view_n), so that the C
   compiler keeps it in registers where the view is a C local.  An array of
   another type or number of dimensions than its uses say gets a view that
   every subscript fails, with the fault of its shape.  view_real(v, n, s1,
   ..., sn) is the element's address; each subscript is checked against its
   bounds. */
ALG_NORETURN void alg_fault_view(const struct dv *a, int type, int dim, int k, int sub);
ALG_NORETURN void alg_fault_view_at(const struct dv *a, int type, int dim, int k, int sub, int line);
struct alg_view_1 {
    struct dv *array;
    void *elem;
    int lo0;
    unsigned ext0;
};
struct alg_view_2 {
    struct dv *array;
    void *elem;
    int lo0, lo1;
    unsigned ext0, ext1;
};
struct alg_view_3 {
    struct dv *array;
    void *elem;
    int lo0, lo1, lo2;
    unsigned ext0, ext1, ext2;
};
static inline struct alg_view_1 alg_view_1(struct dv *a, int type)
{
    struct alg_view_1 v = {a, NULL, 0, 0};
    if (alg_shape_is(a, type, 1)) {
        v.elem = a->elem;
        v.lo0 = a->bound[0].lo, v.ext0 = a->bound[0].extent;
    }
    return v;
}
static inline struct alg_view_2 alg_view_2(struct dv *a, int type)
{
    struct alg_view_2 v = {a, NULL, 0, 0, 0, 0};
    if (alg_shape_is(a, type, 2)) {
        v.elem = a->elem;
        v.lo0 = a->bound[0].lo, v.ext0 = a->bound[0].extent;
        v.lo1 = a->bound[1].lo, v.ext1 = a->bound[1].extent;
    }
    return v;
}
static inline struct alg_view_3 alg_view_3(struct dv *a, int type)
{
    struct alg_view_3 v = {a, NULL, 0, 0, 0, 0, 0, 0};
    if (alg_shape_is(a, type, 3)) {
        v.elem = a->elem;
        v.lo0 = a->bound[0].lo, v.ext0 = a->bound[0].extent;
        v.lo1 = a->bound[1].lo, v.ext1 = a->bound[1].extent;
        v.lo2 = a->bound[2].lo, v.ext2 = a->bound[2].extent;
    }
    return v;
}
/* Whether a subscript lies within the bounds lo .. lo + ext - 1.  The
   offset is taken in size_t from a long long difference, so that the C
   compiler sees it grow with a loop's variable and steps a pointer. */
static inline bool alg_within(long long sub, int lo, unsigned ext) { return (size_t)(sub - lo) < ext; }
/* A subscript's offset in its dimension k; unchecked where `safe', which a
   loop whose subscripts were checked before it passes as a constant. */
static inline size_t alg_view_index(const struct dv *a, int type, int dim, int k, int safe, int sub, int lo,
                                    unsigned ext, int line)
{
    if (ALG_UNLIKELY(!safe && !alg_within(sub, lo, ext)))
        alg_fault_view_at(a, type, dim, k, sub, line);
    return (size_t)((long long)sub - lo);
}
static inline size_t alg_view_offset_1(struct alg_view_1 v, int type, int safe, int line, int s1)
{
    return alg_view_index(v.array, type, 1, 0, safe & 1, s1, v.lo0, v.ext0, line);
}
static inline size_t alg_view_offset_2(struct alg_view_2 v, int type, int safe, int line, int s1, int s2)
{
    size_t d0 = alg_view_index(v.array, type, 2, 0, safe & 1, s1, v.lo0, v.ext0, line);
    return d0 * v.ext1 + alg_view_index(v.array, type, 2, 1, safe & 2, s2, v.lo1, v.ext1, line);
}
static inline size_t alg_view_offset_3(struct alg_view_3 v, int type, int safe, int line, int s1, int s2, int s3)
{
    size_t d0 = alg_view_index(v.array, type, 3, 0, safe & 1, s1, v.lo0, v.ext0, line);
    size_t d1 = alg_view_index(v.array, type, 3, 1, safe & 2, s2, v.lo1, v.ext1, line);
    return (d0 * v.ext1 + d1) * v.ext2 + alg_view_index(v.array, type, 3, 2, safe & 4, s3, v.lo2, v.ext2, line);
}
/* view_real_s(v, n, safe, s1, ..., sn): the same, where bit k - 1 of safe
   says that subscript k is known to lie within its bounds. */
#define view_real_s(v, n, safe, ...) ((double *)(v).elem + alg_view_offset_##n((v), 'r', (safe), __LINE__, __VA_ARGS__))
#define view_int_s(v, n, safe, ...)  ((int *)(v).elem + alg_view_offset_##n((v), 'i', (safe), __LINE__, __VA_ARGS__))
#define view_bool_s(v, n, safe, ...) ((bool *)(v).elem + alg_view_offset_##n((v), 'b', (safe), __LINE__, __VA_ARGS__))
#define view_real(v, n, ...)         view_real_s(v, n, 0, __VA_ARGS__)
#define view_int(v, n, ...)          view_int_s(v, n, 0, __VA_ARGS__)
#define view_bool(v, n, ...)         view_bool_s(v, n, 0, __VA_ARGS__)

/* Exponentiation: real ^ real, real ^ integer, integer ^ integer; with -O
   a real to the power 2 is alg_square. */
static inline double alg_square(double x) { return x * x; }
double expr(double x, double y);
double expn(double x, int j);
int expi(int i, int j);

/* Relations, for two reals or two integers (an int converts to double
   exactly, so one function serves both). */
static inline bool less(double a, double b) { return a < b; }
static inline bool notgreater(double a, double b) { return a <= b; }
static inline bool equal(double a, double b) { return a == b; }
static inline bool notless(double a, double b) { return a >= b; }
static inline bool greater(double a, double b) { return a > b; }
static inline bool notequal(double a, double b) { return a != b; }

/* Boolean operators; both operands are always evaluated. */
static inline bool not(bool a) { return !a; }
static inline bool and (bool a, bool b) { return a && b; }
static inline bool or (bool a, bool b) { return a || b; }
static inline bool impl(bool a, bool b) { return !a || b; }
static inline bool equiv(bool a, bool b) { return a == b; }

/* The pseudo procedure print: per argument an int flag word (0x1 real, 0x2
   integer, 0x4 Boolean, 0x8 label, 0x10 array, 0x80 string), the name or
   NULL, and the value. */
void print(int count, ...);

/* The standard procedures.  Translated programs declare those they use
   themselves, and a precompiled procedure of the same name may replace one,
   possibly with other parameters; so they are declared here only on request. */
#ifdef ALGOL_STANDARD_PROCEDURES
struct desc abs_0(struct arg e);
struct desc iabs_0(struct arg e);
struct desc sign_0(struct arg e);
struct desc entier_0(struct arg e);
struct desc sqrt_0(struct arg e);
struct desc sin_0(struct arg e);
struct desc cos_0(struct arg e);
struct desc arctan_0(struct arg e);
struct desc ln_0(struct arg e);
struct desc exp_0(struct arg e);
struct desc stop_0(void);
struct desc fault_0(struct arg str, struct arg r);
struct desc inchar_0(struct arg channel, struct arg str, struct arg i);
struct desc outchar_0(struct arg channel, struct arg str, struct arg i);
struct desc length_0(struct arg str);
struct desc outstring_0(struct arg channel, struct arg str);
struct desc outterminator_0(struct arg channel);
struct desc ininteger_0(struct arg channel, struct arg i);
struct desc outinteger_0(struct arg channel, struct arg i);
struct desc inreal_0(struct arg channel, struct arg x);
struct desc outreal_0(struct arg channel, struct arg x);
struct desc maxreal_0(void);
struct desc minreal_0(void);
struct desc maxint_0(void);
struct desc epsilon_0(void);
#endif

#endif /* __cplusplus */
#endif /* ALGOL_H */
