/* stack.c - the runtime stack and arrays.

   The runtime stack is a chain of pieces, one per array, stack_top being the
   newest.  A block notes stack_top on entry and hands the note to pop_stack
   on exit (or when a go to lands in it), which frees every piece taken since.
   Own arrays are allocated outside the chain and live to the end of the run.
   Elements start as zero or false. */

#include "internal.h"

#include <limits.h>
#include <stdint.h>
#include <stdlib.h>
#include <string.h>

void alg_pop_stack(struct mem *mark)
{
    while (stack_top != NULL && stack_top != mark) {
        struct mem *m = stack_top;
        stack_top = m->prev;
        free(m);
    }
}

static void *stack_alloc(size_t size)
{
    struct mem *m;
    if (size > SIZE_MAX - sizeof *m || (m = calloc(1, sizeof *m + size)) == NULL)
        fault("out of memory");
    m->prev = stack_top;
    stack_top = m;
    return m->data;
}

static size_t elem_size(int type)
{
    switch (type) {
    case 'r':
        return sizeof(double);
    case 'i':
        return sizeof(int);
    case 'b':
        return sizeof(bool);
    default:
        alg_fault_fmt("invalid array type `%c'", type);
    }
}

/* make_array: an array of dim dimensions with the bounds lohi[0..2*dim-1],
   on the runtime stack or (own) for the rest of the run. */
static struct dv *make_array(int type, int dim, const int *lohi, bool own)
{
    size_t size = elem_size(type), count = 1, head, total;
    struct dv *a;
    int k;
    if (dim < 1 || dim > 9)
        alg_fault_fmt("invalid number of array dimensions %d", dim);
    for (k = 0; k < dim; k++) {
        long long extent = (long long)lohi[2 * k + 1] - lohi[2 * k] + 1;
        if (extent < 0)
            extent = 0;
        if (extent > UINT_MAX || (extent > 0 && count > SIZE_MAX / (size_t)extent))
            fault("out of memory");
        count *= (size_t)extent;
    }
    head = offsetof(struct dv, bound) + dim * sizeof(struct dv_bound);
    head = (head + sizeof(max_align_t) - 1) / sizeof(max_align_t) * sizeof(max_align_t);
    if (count > (SIZE_MAX / 2 - head) / size)
        fault("out of memory");
    total = head + count * size;
    if (own) {
        if ((a = calloc(1, total)) == NULL)
            fault("out of memory");
    } else
        a = stack_alloc(total);
    a->type = type;
    a->dim = dim;
    a->count = count;
    a->elem = (char *)a + head;
    for (k = 0; k < dim; k++) {
        a->bound[k].lo = lohi[2 * k];
        a->bound[k].hi = lohi[2 * k + 1];
        a->bound[k].extent = lohi[2 * k] > lohi[2 * k + 1] ? 0 : (unsigned)lohi[2 * k + 1] - (unsigned)lohi[2 * k] + 1;
    }
    return a;
}

static struct dv *array_of(int type, int dim, va_list ap, bool own)
{
    int lohi[18], k;
    for (k = 0; k < 2 * dim && k < 18; k++)
        lohi[k] = va_arg(ap, int);
    return make_array(type, dim, lohi, own);
}

/* same_array: an array with the bounds of like. */
static struct dv *same_array(int type, const struct dv *like, bool own)
{
    int lohi[18], k;
    if (like == NULL)
        fault("array not allocated");
    for (k = 0; k < like->dim; k++) {
        lohi[2 * k] = like->bound[k].lo;
        lohi[2 * k + 1] = like->bound[k].hi;
    }
    return make_array(type, like->dim, lohi, own);
}

struct dv *alloc_array(int type, int dim, ...)
{
    struct dv *a;
    va_list ap;
    va_start(ap, dim);
    a = array_of(type, dim, ap, false);
    va_end(ap);
    return a;
}

struct dv *own_array(int type, int dim, ...)
{
    struct dv *a;
    va_list ap;
    va_start(ap, dim);
    a = array_of(type, dim, ap, true);
    va_end(ap);
    return a;
}

struct dv *alloc_same(int type, struct dv *like) { return same_array(type, like, false); }

struct dv *own_same(int type, struct dv *like) { return same_array(type, like, true); }

/* copy_array: a copy of an array called by value, on the runtime stack,
   converting the elements when the actual array has the other arithmetic
   type. */
static struct dv *copy_array(struct arg actual, int type)
{
    const struct dv *from = actual.arg1;
    struct dv *to = same_array(type, from, false);
    size_t k;
    if (from->type == type)
        memcpy(to->elem, from->elem, from->count * elem_size(type));
    else if (type == 'r' && from->type == 'i')
        for (k = 0; k < from->count; k++)
            ((double *)to->elem)[k] = ((const int *)from->elem)[k];
    else if (type == 'i' && from->type == 'r')
        for (k = 0; k < from->count; k++)
            ((int *)to->elem)[k] = real2int(((const double *)from->elem)[k]);
    else
        alg_fault_fmt("type conflict: %s array found where %s array required", alg_type_name(from->type),
                      alg_type_name(type));
    return to;
}

struct dv *copy_real(struct arg a) { return copy_array(a, 'r'); }

struct dv *copy_int(struct arg a) { return copy_array(a, 'i'); }

struct dv *copy_bool(struct arg a) { return copy_array(a, 'b'); }
