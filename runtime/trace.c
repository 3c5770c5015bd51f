/* trace.c - the traceback of a fault from the machine state.

   A fault report names each active Algol procedure with the file and line it
   is at.  This file finds them from the program counter: it walks the C
   stack from the faulting instruction (or from the runtime's own fault
   entry) to main with the call frame information of .eh_frame, and maps
   every return address to the Algol procedure, file and line through the
   line tables and inline records that the C compiler wrote from the
   translator's #line directives.  Both come from elfutils' libdw, loaded
   with dlopen at the first fault, so that a translated program links with
   -lalgol -lm alone and runs where libdw is missing; there, and where the
   program has no line tables (built without -g, stripped), the report falls
   back to the lines stored in the activation records (fault.c).

   A C function is an Algol procedure when its line lies in a file that is
   not C (the #line directives name the Algol source) and its name is one the
   translator gives a procedure: name_N or name_N_v, main_program_0.  Thunks
   (_thunk_N) and switches (_sigma_N) run on behalf of a procedure already
   in the traceback and are left out, as are main, the runtime's functions
   and the C library's.  A procedure written in line where it is called
   (ALG_INLINE, and the runtime's inline functions of algol.h) is found
   through the compiler's records of inlined calls: the faulting address lies
   in the innermost, and each record gives the file and line of its call.

   A runaway recursion leaves tens of millions of frames.  The walk keeps the
   rule for each return address it has met in a small table, so that a frame
   costs a lookup and two loads, and maps to lines only the frames that the
   report prints. */

#define _GNU_SOURCE
#include "internal.h"

#if defined(__x86_64__) && defined(__linux__) && !defined(ALG_NO_LIBDW)

#include <dlfcn.h>
#include <dwarf.h>
#include <elfutils/libdw.h>
#include <elfutils/libdwfl.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__) || defined(__has_feature)
#define ALG_NO_ASAN __attribute__((no_sanitize_address))
#else
#define ALG_NO_ASAN
#endif

/* The functions of libdw that the walk uses, found with dlsym. */
#define LIBDW_FUNCTIONS(X)      \
    X(dwfl_begin)               \
    X(dwfl_linux_proc_report)   \
    X(dwfl_report_end)          \
    X(dwfl_linux_proc_find_elf) \
    X(dwfl_addrmodule)          \
    X(dwfl_module_eh_cfi)       \
    X(dwfl_module_dwarf_cfi)    \
    X(dwfl_module_addrdie)      \
    X(dwfl_module_nextcu)       \
    X(dwfl_module_addrname)     \
    X(dwarf_getsrc_die)         \
    X(dwarf_linesrc)            \
    X(dwarf_lineno)             \
    X(dwarf_haspc)              \
    X(dwarf_child)              \
    X(dwarf_siblingof)          \
    X(dwarf_attr)               \
    X(dwarf_cfi_addrframe)      \
    X(dwarf_frame_cfa)          \
    X(dwarf_frame_register)     \
    X(dwarf_tag)                \
    X(dwarf_attr_integrate)     \
    X(dwarf_formstring)         \
    X(dwarf_formudata)          \
    X(dwarf_getsrcfiles)        \
    X(dwarf_filesrc)

static struct {
#define DECLARE(f) __typeof__(f) *f;
    LIBDW_FUNCTIONS(DECLARE)
#undef DECLARE
} dw;

static Dwfl *dwfl;

/* No separate debugging files are looked for: a fault report reads what the
   program's own files hold, and never asks a server for more. */
static int no_debuginfo(Dwfl_Module *mod, void **userdata, const char *modname, Dwarf_Addr base, const char *file,
                        const char *debuglink, GElf_Word crc, char **debuginfo_file)
{
    (void)mod, (void)userdata, (void)modname, (void)base, (void)file, (void)debuglink, (void)crc;
    *debuginfo_file = NULL;
    return -1;
}

static Dwfl_Callbacks callbacks = {NULL, no_debuginfo, NULL, NULL};

/* open_libdw: whether libdw is loaded and knows the modules of the process. */
static int open_libdw(void)
{
    static int state; /* 0 not tried, 1 ready, -1 failed */
    void *lib;
    if (state != 0)
        return state > 0;
    state = -1;
    if (getenv("ALGOL_NO_DWARF") != NULL)
        return 0;
    lib = dlopen("libdw.so.1", RTLD_NOW | RTLD_LOCAL);
    if (lib == NULL)
        return 0;
#define FIND(f)                                     \
    if ((*(void **)&dw.f = dlsym(lib, #f)) == NULL) \
        return 0;
    LIBDW_FUNCTIONS(FIND)
#undef FIND
    callbacks.find_elf = dw.dwfl_linux_proc_find_elf;
    dwfl = dw.dwfl_begin(&callbacks);
    if (dwfl == NULL)
        return 0;
    if (dw.dwfl_linux_proc_report(dwfl, getpid()) != 0 || dw.dwfl_report_end(dwfl, NULL, NULL) != 0)
        return 0;
    state = 1;
    return 1;
}

/* ---- Frames and their places ---- */

/* is_c_file: whether a path names C source or a header rather than the
   Algol source of a #line directive. */
static int is_c_file(const char *path)
{
    size_t n = path ? strlen(path) : 0;
    return n == 0 || (n >= 2 && path[n - 2] == '.' && (path[n - 1] == 'c' || path[n - 1] == 'h'));
}

/* algol_name: the Algol name of a generated procedure's C name into buf, or
   NULL where the function is not one that the traceback shows. */
static const char *algol_name(const char *c_name, char *buf, size_t size)
{
    size_t n;
    if (c_name == NULL || c_name[0] == '_' || strcmp(c_name, "main") == 0)
        return NULL;
    n = strlen(c_name);
    if (n > 2 && strcmp(c_name + n - 2, "_v") == 0)
        n -= 2;
    if (n == 0 || c_name[n - 1] < '0' || c_name[n - 1] > '9')
        return NULL;
    while (n > 0 && c_name[n - 1] >= '0' && c_name[n - 1] <= '9')
        n--;
    if (n < 2 || c_name[n - 1] != '_')
        return NULL;
    n--;
    if (n >= size)
        n = size - 1;
    memcpy(buf, c_name, n);
    buf[n] = '\0';
    return buf;
}

static const char *die_name(Dwarf_Die *die)
{
    Dwarf_Attribute attr;
    const char *name = NULL;
    if (dw.dwarf_attr_integrate(die, DW_AT_name, &attr) != NULL)
        name = dw.dwarf_formstring(&attr);
    return name;
}

/* One line of the report. */
struct place {
    char proc[128];
    const char *file;
    int line;
};

typedef void each_place(const struct place *p, void *closure);

/* cu_at: the compilation unit whose code holds pc, and the module's bias.
   Not every compiler writes the index of address ranges that libdw looks
   in first: the units are searched one by one where it has none. */
static Dwarf_Die *cu_at(Dwfl_Module *mod, uintptr_t pc, Dwarf_Addr *bias)
{
    Dwarf_Die *cu = dw.dwfl_module_addrdie(mod, pc, bias);
    if (cu != NULL && dw.dwarf_haspc(cu, pc - *bias) > 0)
        return cu;
    for (cu = NULL; (cu = dw.dwfl_module_nextcu(mod, cu, bias)) != NULL;)
        if (dw.dwarf_haspc(cu, pc - *bias) > 0)
            return cu;
    return NULL;
}

enum { SCOPES = 64 };

/* scopes_at: the function and the calls written in line that hold addr,
   outermost first, in scope[0..n-1]; returns n. */
static int scopes_at(Dwarf_Die *cu, Dwarf_Addr addr, Dwarf_Die scope[SCOPES])
{
    Dwarf_Die parent = *cu, child;
    int n = 0, found = 1;
    while (found && n < SCOPES) {
        found = 0;
        if (dw.dwarf_child(&parent, &child) != 0)
            break;
        do {
            int tag = dw.dwarf_tag(&child);
            if ((tag == DW_TAG_subprogram || tag == DW_TAG_inlined_subroutine || tag == DW_TAG_lexical_block) &&
                dw.dwarf_haspc(&child, addr) > 0) {
                if (tag != DW_TAG_lexical_block)
                    scope[n++] = child;
                parent = child;
                found = 1;
                break;
            }
        } while (dw.dwarf_siblingof(&child, &child) == 0);
    }
    return n;
}

/* relative: path without the compilation's directory, as the #line
   directive named it. */
static const char *relative(const char *path, const char *dir)
{
    size_t n = dir ? strlen(dir) : 0;
    if (path != NULL && n > 0 && strncmp(path, dir, n) == 0 && path[n] == '/')
        return path + n + 1;
    return path;
}

static int is_loop_body(const char *name) { return name != NULL && strncmp(name, "_sigma_", 7) == 0; }

/* places_carry: calls each for every Algol procedure active at address pc
   (innermost first) and returns how many there are; *in_main says whether
   pc lies in main.  Procedures written in line come from the records of
   inlined calls around pc.  The body of a for statement (_sigma_N) is a
   function of its own that runs for the procedure that called it: its place
   is the procedure's.  Where such a body is written in line, its place
   stands for the procedure's; where it is the frame's function, *carry
   (if not NULL) gets its place for the caller's frame.  carried, where not
   NULL, replaces the place of the innermost procedure of this frame. */
static int places_carry(uintptr_t pc, each_place *each, void *closure, int *in_main, struct place *carry,
                        const struct place *carried)
{
    Dwfl_Module *mod = dw.dwfl_addrmodule(dwfl, pc);
    Dwarf_Addr bias = 0;
    Dwarf_Die *cu, scope[SCOPES];
    Dwarf_Line *row;
    Dwarf_Files *files = NULL;
    Dwarf_Attribute attr;
    struct place p;
    const char *file = NULL, *dir = NULL;
    int line = 0, n, k, count = 0;
    *in_main = 0;
    if (mod == NULL || (cu = cu_at(mod, pc, &bias)) == NULL)
        return 0;
    if (dw.dwarf_attr(cu, DW_AT_comp_dir, &attr) != NULL)
        dir = dw.dwarf_formstring(&attr);
    if ((row = dw.dwarf_getsrc_die(cu, pc - bias)) != NULL) {
        file = dw.dwarf_linesrc(row, NULL, NULL);
        if (dw.dwarf_lineno(row, &line) != 0)
            line = 0;
    }
    n = scopes_at(cu, pc - bias, scope);
    /* Where the compiler wrote line tables but no record of the function
       (clang's -gline-tables-only leaves out functions that have no calls
       written in line), its symbol names it. */
    for (k = n > 0 ? n - 1 : 0; k >= 0; k--) {
        Dwarf_Die *s = n > 0 ? &scope[k] : NULL;
        int tag = s != NULL ? dw.dwarf_tag(s) : DW_TAG_subprogram;
        const char *name = s != NULL ? die_name(s) : dw.dwfl_module_addrname(mod, pc);
        Dwarf_Word value;
        if (k == 0 && name != NULL && strcmp(name, "main") == 0)
            *in_main = 1;
        if (is_loop_body(name)) {
            if (k == 0 && carry != NULL && file != NULL && line > 0 && !is_c_file(file)) {
                carry->file = relative(file, dir);
                carry->line = line;
                carry->proc[0] = '\0';
            }
            continue; /* its place stands for the procedure's */
        }
        if (file != NULL && line > 0 && !is_c_file(file) && algol_name(name, p.proc, sizeof p.proc) != NULL) {
            p.file = relative(file, dir);
            p.line = line;
            if (count == 0 && carried != NULL) {
                p.file = carried->file;
                p.line = carried->line;
            }
            if (each != NULL)
                each(&p, closure);
            count++;
        }
        if (tag != DW_TAG_inlined_subroutine)
            break;
        /* the place of the call written in line */
        file = NULL;
        line = 0;
        if (dw.dwarf_attr_integrate(s, DW_AT_call_line, &attr) != NULL && dw.dwarf_formudata(&attr, &value) == 0)
            line = (int)value;
        if (dw.dwarf_attr_integrate(s, DW_AT_call_file, &attr) != NULL && dw.dwarf_formudata(&attr, &value) == 0 &&
            (files != NULL || dw.dwarf_getsrcfiles(cu, &files, NULL) == 0))
            file = dw.dwarf_filesrc(files, value, NULL, NULL);
    }
    return count;
}

/* ---- Walking the stack ---- */

/* How the caller's registers follow from a frame's: the canonical frame
   address is register cfa_reg plus cfa_off, the return address is stored at
   CFA + ra_off, and the frame pointer is kept (bp_saved 0), stored at CFA +
   bp_off (1) or lost (2).  These are the only shapes that x86-64 code of the
   compilers takes outside hand-written assembly; a frame of another shape
   ends the walk. */
enum { REG_BP = 6, REG_SP = 7, REG_RA = 16 };

struct rule {
    uintptr_t pc;      /* the address looked up; 0 for an empty slot */
    signed char known; /* 1 the rule holds, 0 no rule: the walk ends here */
    signed char cfa_reg, bp_saved, in_main;
    signed char carries; /* the body of a for statement: its place is its caller's */
    int shown;           /* how many Algol procedures the frame shows */
    long cfa_off, ra_off, bp_off;
};

enum { RULES = 4096 };
static struct rule rules[RULES];

/* register_rule: where the caller's register regno lies: 0 kept, 1 at CFA
   plus *off, 2 lost, -1 not understood. */
static int register_rule(Dwarf_Frame *frame, int regno, long *off)
{
    Dwarf_Op mem[3], *ops;
    size_t nops;
    if (dw.dwarf_frame_register(frame, regno, mem, &ops, &nops) != 0)
        return -1;
    if (nops == 0)
        return ops == NULL ? 0 : 2;
    if (ops[0].atom != DW_OP_call_frame_cfa)
        return -1;
    if (nops == 1) {
        *off = 0;
        return 1;
    }
    if (nops == 2 && ops[1].atom == DW_OP_plus_uconst) {
        *off = (long)ops[1].number;
        return 1;
    }
    if (nops == 3 && (ops[1].atom == DW_OP_consts || ops[1].atom == DW_OP_constu) && ops[2].atom == DW_OP_plus) {
        *off = (long)(int64_t)ops[1].number;
        return 1;
    }
    return -1;
}

/* find_rule: the rule of the frame whose code is at pc. */
static void find_rule(struct rule *r, uintptr_t pc)
{
    Dwfl_Module *mod = dw.dwfl_addrmodule(dwfl, pc);
    Dwarf_CFI *cfi;
    Dwarf_Addr bias = 0;
    Dwarf_Frame *frame = NULL;
    Dwarf_Op *ops;
    size_t nops;
    int in_main;
    struct place carry;
    memset(r, 0, sizeof *r);
    r->pc = pc;
    carry.line = 0;
    r->shown = places_carry(pc, NULL, NULL, &in_main, &carry, NULL);
    r->in_main = (signed char)in_main;
    r->carries = carry.line > 0;
    if (mod == NULL)
        return;
    cfi = dw.dwfl_module_eh_cfi(mod, &bias);
    if (cfi == NULL || dw.dwarf_cfi_addrframe(cfi, pc - bias, &frame) != 0) {
        free(frame);
        frame = NULL;
        if ((cfi = dw.dwfl_module_dwarf_cfi(mod, &bias)) == NULL ||
            dw.dwarf_cfi_addrframe(cfi, pc - bias, &frame) != 0) {
            free(frame);
            return;
        }
    }
    if (dw.dwarf_frame_cfa(frame, &ops, &nops) == 0 && nops == 1) {
        if (ops[0].atom == DW_OP_bregx) {
            r->cfa_reg = (signed char)ops[0].number;
            r->cfa_off = (long)(int64_t)ops[0].number2;
        } else if (ops[0].atom >= DW_OP_breg0 && ops[0].atom <= DW_OP_breg31) {
            r->cfa_reg = (signed char)(ops[0].atom - DW_OP_breg0);
            r->cfa_off = (long)(int64_t)ops[0].number;
        } else
            r->cfa_reg = -1;
        if ((r->cfa_reg == REG_SP || r->cfa_reg == REG_BP) && register_rule(frame, REG_RA, &r->ra_off) == 1) {
            int bp = register_rule(frame, REG_BP, &r->bp_off);
            if (bp >= 0) {
                r->bp_saved = (signed char)bp;
                r->known = 1;
            }
        }
    }
    free(frame);
}

static struct rule *rule_at(uintptr_t pc)
{
    size_t k = (size_t)(pc * 0x9E3779B97F4A7C15u >> 52) % RULES, tries;
    for (tries = 0; tries < RULES; tries++, k = (k + 1) % RULES) {
        if (rules[k].pc == pc)
            return &rules[k];
        if (rules[k].pc == 0) {
            find_rule(&rules[k], pc);
            return &rules[k];
        }
    }
    /* the table is full: a rule of its own for this frame */
    static struct rule spare;
    find_rule(&spare, pc);
    return &spare;
}

/* The frames the report prints: the innermost that hold TRACE_HEAD places
   and the outermost TRACE_TAIL that show any. */
enum { TRACE_HEAD = 20, TRACE_TAIL = 30, TRACE_MAX = TRACE_HEAD + TRACE_TAIL };

/* A frame of the report: its address, and that of the for statement's
   body it called, whose place it takes (0 if none). */
struct frame {
    uintptr_t pc, body;
};

struct walk {
    struct frame head[TRACE_HEAD], tail[TRACE_TAIL];
    size_t heads, frames, tails; /* tails: frames shown after the head ones */
    size_t head_places, total;   /* places in the head frames, in all */
    int reached_main;
};

/* read_word: the word at addr, if it lies in [lo, hi). */
ALG_NO_ASAN static int read_word(uintptr_t addr, uintptr_t lo, uintptr_t hi, uintptr_t *value)
{
    if (addr < lo || addr > hi - sizeof(uintptr_t) || addr % sizeof(uintptr_t) != 0)
        return 0;
    *value = *(const volatile uintptr_t *)addr;
    return 1;
}

/* walk: from the registers pc, sp and bp (pc the faulting instruction, not
   a return address) to main, within the stack [lo, hi). */
ALG_NO_ASAN static void walk(struct walk *w, uintptr_t pc, uintptr_t sp, uintptr_t bp, uintptr_t lo, uintptr_t hi)
{
    int exact = 1, bp_known = 1;
    uintptr_t body = 0;
    memset(w, 0, sizeof *w);
    for (;;) {
        uintptr_t at = exact ? pc : pc - 1, cfa, ra, base;
        struct rule *r;
        if (at >= (uintptr_t)alg_call_on_stack && at < (uintptr_t)alg_call_on_stack_end) {
            w->reached_main = 1; /* the start of the program's stack */
            return;
        }
        r = rule_at(at);
        if (r->shown > 0) {
            struct frame f = {at, body};
            if (w->head_places < TRACE_HEAD) {
                w->head[w->heads++] = f;
                w->head_places += (size_t)r->shown;
            } else
                w->tail[w->tails++ % TRACE_TAIL] = f;
            w->total += (size_t)r->shown;
            body = 0;
        } else
            body = r->carries ? at : 0;
        w->frames++;
        if (r->in_main) {
            w->reached_main = 1;
            return;
        }
        if (!r->known || (r->cfa_reg == REG_BP && !bp_known))
            return;
        base = r->cfa_reg == REG_SP ? sp : bp;
        cfa = base + (uintptr_t)r->cfa_off;
        if (cfa <= sp || cfa > hi || !read_word(cfa + (uintptr_t)r->ra_off, lo, hi, &ra))
            return;
        if (r->bp_saved == 1)
            bp_known = read_word(cfa + (uintptr_t)r->bp_off, lo, hi, &bp);
        else if (r->bp_saved == 2)
            bp_known = 0;
        if (ra == 0)
            return;
        pc = ra;
        sp = cfa;
        exact = 0;
    }
}

/* The traceback is written into text first: a walk that fails half way
   leaves nothing printed, and the caller falls back to the records. */
static char text[1 << 15];
static size_t text_len;

static void add_line(const char *fmt, ...) ALG_PRINTF(1, 2);
static void add_line(const char *fmt, ...)
{
    va_list ap;
    int n;
    va_start(ap, fmt);
    n = vsnprintf(text + text_len, sizeof text - text_len, fmt, ap);
    va_end(ap);
    if (n > 0)
        text_len = text_len + (size_t)n < sizeof text ? text_len + (size_t)n : sizeof text - 1;
}

/* frame_places: the places of a frame of the report. */
static int frame_places(const struct frame *f, each_place *each, void *closure)
{
    struct place carried;
    int in_main;
    carried.line = 0;
    if (f->body != 0)
        places_carry(f->body, NULL, NULL, &in_main, &carried, NULL);
    return places_carry(f->pc, each, closure, &in_main, NULL, carried.line > 0 ? &carried : NULL);
}

static void print_place(const struct place *p, void *closure)
{
    (void)closure;
    add_line("  in %s at %s:%d\n", p->proc, p->file, p->line);
}

struct skip {
    size_t skip, left; /* places to pass over, then to print */
};

static void print_some(const struct place *p, void *closure)
{
    struct skip *s = closure;
    if (s->skip > 0)
        s->skip--;
    else if (s->left > 0) {
        s->left--;
        print_place(p, NULL);
    }
}

/* alg_trace: the traceback of the fault at pc with the stack pointer sp and
   frame pointer bp, the stack lying in [lo, hi), as the text of the report's
   lines; NULL where the machine state says nothing (no libdw, no line
   tables), and the caller falls back to the records.  A walk that cannot
   reach main is not used while there are records, which it could miss. */
const char *alg_trace(uintptr_t pc, uintptr_t sp, uintptr_t bp, uintptr_t lo, uintptr_t hi, int have_records)
{
    static struct walk w;
    size_t k, first, n, printed = 0;
    text_len = 0;
    text[0] = '\0';
    if (!open_libdw())
        return NULL;
    walk(&w, pc, sp, bp, lo, hi);
    if (w.total == 0 || (!w.reached_main && have_records))
        return NULL;
    if (w.total <= TRACE_MAX) {
        for (k = 0; k < w.heads; k++)
            frame_places(&w.head[k], print_place, NULL);
        first = w.tails > TRACE_TAIL ? w.tails - TRACE_TAIL : 0;
        for (k = first; k < w.tails; k++)
            frame_places(&w.tail[k % TRACE_TAIL], print_place, NULL);
        return text;
    }
    for (k = 0; k < w.heads && printed < TRACE_HEAD; k++) {
        struct skip s = {0, TRACE_HEAD - printed};
        printed += (size_t)frame_places(&w.head[k], print_some, &s);
    }
    if (printed > TRACE_HEAD)
        printed = TRACE_HEAD;
    add_line("  ... %zu more activation records\n", w.total - 2 * (size_t)TRACE_HEAD);
    /* the last TRACE_HEAD places, from the kept tail frames */
    n = 0;
    first = w.tails > TRACE_TAIL ? w.tails - TRACE_TAIL : 0;
    for (k = first; k < w.tails; k++)
        n += (size_t)frame_places(&w.tail[k % TRACE_TAIL], NULL, NULL);
    {
        struct skip s = {n > TRACE_HEAD ? n - TRACE_HEAD : 0, TRACE_HEAD};
        for (k = first; k < w.tails; k++)
            frame_places(&w.tail[k % TRACE_TAIL], print_some, &s);
    }
    return text;
}

#else
/* Elsewhere, and where the runtime was built without libdw's header, the
   report gives the records' lines. */
const char *alg_trace(uintptr_t pc, uintptr_t sp, uintptr_t bp, uintptr_t lo, uintptr_t hi, int have_records)
{
    (void)pc, (void)sp, (void)bp, (void)lo, (void)hi, (void)have_records;
    return NULL;
}
#endif
