/* fault.c - the runtime's globals, fault reports, signals, non-local go to,
   and the start-up that gives deep recursion room on the C stack. */

#define _GNU_SOURCE
#include "internal.h"

#include <fenv.h>
#include <inttypes.h>
#include <setjmp.h>
#include <signal.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

struct dsa *global_dsa;
struct dsa *active_dsa;
struct mem *stack_top;

/* A traceback longer than this shows its innermost and outermost records
   only: a runaway recursion should not bury the message in a million lines. */
enum { TRACE_MAX = 50, TRACE_HALF = 20 };

/* fault_on_new_line: whether a fault report must begin with a line end
   to stand on a line of its own: when standard output and standard error
   are one terminal and the program's last output character, last, was not
   a line end. */
static int fault_on_new_line(int last)
{
    struct stat out, err;
    return last != '\n' && isatty(1) && isatty(2) && fstat(1, &out) == 0 && fstat(2, &err) == 0 &&
           out.st_rdev == err.st_rdev;
}

static void trace_line(const struct dsa *d)
{
    fprintf(stderr, "  in %s at %s:%d\n", d->proc ? d->proc : "?", d->file ? d->file : "?", d->line);
}

/* report: the fault message and one line per active activation record,
   innermost first.  Standard output is flushed first so that what the
   program printed stands before the message.  The chain of records is
   walked once, however long: the innermost ones are printed on the way, the
   last TRACE_MAX - TRACE_HALF are kept until it is known how many there are. */
/* After a stack overflow the innermost record may lie in the page that
   could not be written, linked before its fields were stored: records below
   trace_floor are left out. */
static uintptr_t trace_floor;

static void report(const char *text)
{
    const struct dsa *d, *last[TRACE_MAX - TRACE_HALF];
    size_t n = 0, k, kept;
    fflush(stdout);
    fprintf(stderr, "%sfault: %s\n", fault_on_new_line(alg_last_char) ? "\n" : "", text);
    for (d = active_dsa; d != NULL && (uintptr_t)d < trace_floor;)
        d = d->parent;
    for (; d != NULL; d = d->parent, n++)
        if (n < TRACE_HALF)
            trace_line(d);
        else
            last[(n - TRACE_HALF) % (TRACE_MAX - TRACE_HALF)] = d;
    if (n <= TRACE_MAX)
        k = TRACE_HALF;
    else {
        fprintf(stderr, "  ... %zu more activation records\n", n - 2 * TRACE_HALF);
        k = n - TRACE_HALF;
    }
    for (kept = k; kept < n; kept++)
        trace_line(last[(kept - TRACE_HALF) % (TRACE_MAX - TRACE_HALF)]);
}

/* The fault paths end the program from wherever it is, perhaps a million
   calls deep; AddressSanitizer would warn about the size of the stack it
   cannot clean up, so they are left uninstrumented. */
#if defined(__SANITIZE_ADDRESS__) || defined(__has_feature)
#define ALG_NO_ASAN __attribute__((no_sanitize_address))
#else
#define ALG_NO_ASAN
#endif

ALG_NO_ASAN void fault(const char *text)
{
    report(text);
    exit(1);
}

void alg_fault_fmt(const char *fmt, ...)
{
    char text[512];
    va_list ap;
    va_start(ap, fmt);
    vsnprintf(text, sizeof text, fmt, ap);
    va_end(ap);
    fault(text);
}

const char *alg_type_name(int letter)
{
    switch (letter) {
    case 'r':
        return "real";
    case 'i':
        return "integer";
    case 'b':
        return "Boolean";
    case 'l':
        return "label";
    case 0:
        return "no value";
    default:
        return "unknown type";
    }
}

void alg_fault_type(int found, int wanted)
{
    alg_fault_fmt("type conflict: %s found where %s required", alg_type_name(found), alg_type_name(wanted));
}

void alg_fault_lval(void) { fault("assignment to a parameter whose actual parameter is not a variable"); }

void alg_fault_real2int(double x)
{
    char buf[ALG_REAL_TEXT];
    alg_real_text(x, buf);
    alg_fault_fmt("real value %s out of integer range", buf);
}

void alg_fault_shape(const struct dv *a, int type, int dim)
{
    if (a == NULL)
        fault("array not allocated");
    if (a->type != type)
        alg_fault_fmt("%s array used as %s array", alg_type_name(a->type), alg_type_name(type));
    alg_fault_fmt("array of %d dimensions used with %d subscripts", a->dim, dim);
}

void alg_fault_subscript(const struct dv *a, int k, int sub)
{
    alg_fault_fmt("subscript %d out of bounds %d:%d in dimension %d", sub, a->bound[k].lo, a->bound[k].hi, k + 1);
}

void alg_fault_view(const struct dv *a, int type, int dim, int k, int sub)
{
    if (!alg_shape_is(a, type, dim))
        alg_fault_shape(a, type, dim);
    alg_fault_subscript(a, k, sub);
}

/* go_to resumes the setjmp switch of the label's block with its case. */
void go_to(struct label l)
{
#ifdef ALG_CASE_SHIFT
    void *jump = (void *)(l.word & (((uintptr_t)1 << ALG_CASE_SHIFT) - 1));
    int kase = (int)(l.word >> ALG_CASE_SHIFT);
#else
    void *jump = l.jump;
    int kase = l.kase;
#endif
    if (jump == NULL || kase <= 0)
        fault("go to an undefined label");
    longjmp(*(jmp_buf *)jump, kase);
}

void alg_fault_label(void) { fault("label value out of range"); }

/* What a thunk yields comes back in two registers. */
_Static_assert(sizeof(void *) < 8 || sizeof(struct desc) == 16, "struct desc is 16 bytes");

/* Signals.  Integer division by zero raises SIGFPE, and so do real division
   by zero, overflow and invalid operations (0 / 0, the difference of two
   infinities), whose traps the start-up enables: Algol has no infinities and
   no NaNs.  Running off the end of the C stack raises SIGSEGV, which is
   handled on a stack of its own. */
static char alt_stack[1 << 18];
static uintptr_t page_size = 4096; /* read at start-up: the signal handler cannot ask */
static char *stack_base;  /* about where the C stack begins */
static size_t stack_size; /* how far it may grow */

static int in_stack_area(const char *addr)
{
    uintptr_t a = (uintptr_t)addr, base = (uintptr_t)stack_base;
    size_t room = stack_size + ((size_t)1 << 24); /* and a guard gap */
    return stack_base != NULL && a < base && a >= 65536 && base - a <= room;
}

/* The processor reports the minimum integer divided by -1 as a division
   by zero.  In a program compiled without the checks of overflow.c, the
   division instruction tells which it was: its divisor is a register or a
   memory operand that the handler can read. */
#if defined(__x86_64__) && defined(__linux__)
#include <ucontext.h>

/* register_value: general register n (0 rax, 1 rcx, ... 15 r15). */
ALG_NO_ASAN static uint64_t register_value(const ucontext_t *uc, int n)
{
    static const int greg[16] = {
        REG_RAX, REG_RCX, REG_RDX, REG_RBX, REG_RSP, REG_RBP, REG_RSI, REG_RDI,
        REG_R8,  REG_R9,  REG_R10, REG_R11, REG_R12, REG_R13, REG_R14, REG_R15,
    };
    return (uint64_t)uc->uc_mcontext.gregs[greg[n]];
}

/* divisor_is_zero: 1 if the divide instruction at the fault divided by
   zero, 0 if by something else, -1 if the instruction is not understood. */
ALG_NO_ASAN static int divisor_is_zero(const ucontext_t *uc)
{
    const unsigned char *p = (const unsigned char *)uc->uc_mcontext.gregs[REG_RIP];
    int rex = 0, size16 = 0, width, mod, rm;
    uint64_t value = 0, addr;
    for (;; p++)
        if (*p == 0x66)
            size16 = 1;
        else if (*p != 0xF2 && *p != 0xF3 && *p != 0x2E && *p != 0x3E)
            break;
    if ((*p & 0xF0) == 0x40)
        rex = *p++;
    if (*p != 0xF6 && *p != 0xF7)
        return -1;
    width = *p == 0xF6 ? 1 : rex & 8 ? 8 : size16 ? 2 : 4;
    p++;
    if (((*p >> 3) & 7) < 6) /* not div or idiv */
        return -1;
    mod = *p >> 6;
    rm = *p++ & 7;
    if (mod == 3) {
        if (width == 1 && rex == 0 && rm >= 4)
            return (register_value(uc, rm - 4) >> 8 & 0xFF) == 0; /* ah .. bh */
        value = register_value(uc, rm | (rex & 1) << 3);
    } else {
        if (rm == 4) /* scaled index byte */
        {
            int sib = *p++, index = ((sib >> 3) & 7) | (rex & 2) << 2, base = sib & 7;
            addr = index == 4 ? 0 : register_value(uc, index) << (sib >> 6);
            if (base == 5 && mod == 0) {
                int32_t d;
                memcpy(&d, p, 4);
                p += 4;
                addr += (uint64_t)(int64_t)d;
            } else
                addr += register_value(uc, base | (rex & 1) << 3);
        } else if (rm == 5 && mod == 0) /* relative to the next instruction */
        {
            int32_t d;
            memcpy(&d, p, 4);
            p += 4;
            addr = (uint64_t)(uintptr_t)p + (uint64_t)(int64_t)d;
        } else
            addr = register_value(uc, rm | (rex & 1) << 3);
        if (mod == 1)
            addr += (uint64_t)(int64_t)(signed char)*p;
        else if (mod == 2) {
            int32_t d;
            memcpy(&d, p, 4);
            addr += (uint64_t)(int64_t)d;
        }
        memcpy(&value, (const void *)(uintptr_t)addr, (size_t)width);
    }
    if (width < 8)
        value &= ((uint64_t)1 << 8 * width) - 1;
    return value == 0;
}
#else
static int divisor_is_zero(const void *uc)
{
    (void)uc;
    return -1;
}
#endif

ALG_NO_ASAN static void on_signal(int sig, siginfo_t *info, void *context)
{
    const char *text;
    if (sig == SIGFPE)
        text = info->si_code == FPE_INTDIV
                   ? (divisor_is_zero(context) == 0 ? "integer overflow" : "integer division by zero")
               : info->si_code == FPE_INTOVF ? "integer overflow"
               : info->si_code == FPE_FLTDIV ? "real division by zero"
               : info->si_code == FPE_FLTOVF ? "real overflow"
               : info->si_code == FPE_FLTINV ? "invalid real operation"
                                             : "arithmetic exception";
    else if (in_stack_area(info->si_addr)) {
        text = "stack overflow";
        trace_floor = ((uintptr_t)info->si_addr | (page_size - 1)) + 1;
    } else
        text = "invalid memory access";
    report(text);
    fflush(stdout);
    _exit(1);
}

static void catch_signals(void)
{
    stack_t ss;
    long page = sysconf(_SC_PAGESIZE);
    if (page > 0)
        page_size = (uintptr_t)page;
    struct sigaction sa;
    ss.ss_sp = alt_stack;
    ss.ss_size = sizeof alt_stack;
    ss.ss_flags = 0;
    sigaltstack(&ss, NULL);
    memset(&sa, 0, sizeof sa);
    sa.sa_sigaction = on_signal;
    sa.sa_flags = SA_SIGINFO | SA_ONSTACK;
    sigemptyset(&sa.sa_mask);
    sigaction(SIGFPE, &sa, NULL);
    sigaction(SIGSEGV, &sa, NULL);
    sigaction(SIGBUS, &sa, NULL);
}

/* Deep recursion.  Every Algol procedure call takes a C stack frame, and a
   program may recurse millions of levels deep; the usual 8 MiB stack is far
   too small.  The start-up sets the soft limit of the C stack to the size
   wanted (as far as the hard limit allows).  The layout of a process's
   memory follows the limit it started with, so a raised limit only takes
   effect when the program starts afresh, once: the variable
   ALGOL_STACK_RAISED marks the second start.

   The size wanted is ALGOL_STACK (bytes, with suffix K, M or G) if it is
   set, else the larger of STACK_DEFAULT and the soft limit the program was
   started with ("ulimit -s"), and never more than the memory of the machine.
   STACK_DEFAULT is room for Knuth's man or boy test with k = 24 (5.3 GiB at
   most, depending on the C compiler and its options), yet a runaway
   recursion fills it in a few seconds and ends in "stack overflow"; it is
   never more than half the memory of the machine. */
#define STACK_GUARD    "ALGOL_STACK_RAISED"
#define STACK_VARIABLE "ALGOL_STACK"
#define STACK_DEFAULT  ((rlim_t)6 << 30)
#define STACK_MIN      ((rlim_t)64 << 10)

static rlim_t machine_memory(void)
{
    long pages = sysconf(_SC_PHYS_PAGES), page = sysconf(_SC_PAGESIZE);
    return pages > 0 && page > 0 ? (rlim_t)pages * (rlim_t)page : RLIM_INFINITY;
}

/* parse_size: text as a number of bytes, digits with an optional suffix K,
   M or G (or k, m, g); 0 if it is not one. */
static rlim_t parse_size(const char *text)
{
    rlim_t size = 0, unit = 1;
    const char *p;
    for (p = text; *p >= '0' && *p <= '9'; p++) {
        if (size > (RLIM_INFINITY - 10) / 10)
            return 0;
        size = size * 10 + (rlim_t)(*p - '0');
    }
    if (p == text)
        return 0;
    switch (*p) {
    case 'K':
    case 'k':
        unit = (rlim_t)1 << 10;
        p++;
        break;
    case 'M':
    case 'm':
        unit = (rlim_t)1 << 20;
        p++;
        break;
    case 'G':
    case 'g':
        unit = (rlim_t)1 << 30;
        p++;
        break;
    }
    if (*p != '\0' || size > (RLIM_INFINITY - 1) / unit)
        return 0;
    return size * unit;
}

/* stack_wanted: the size of the C stack, given the soft limit the program
   started with; a bad ALGOL_STACK ends the program. */
static rlim_t stack_wanted(rlim_t current)
{
    const char *text = getenv(STACK_VARIABLE);
    rlim_t want, memory = machine_memory();
    if (text != NULL && *text != '\0') {
        want = parse_size(text);
        if (want == 0) {
            fprintf(stderr,
                    "fault: " STACK_VARIABLE "=%s is not a stack size: "
                    "give bytes, with suffix K, M or G\n",
                    text);
            exit(1);
        }
        if (want < STACK_MIN) {
            fprintf(stderr,
                    "fault: " STACK_VARIABLE "=%s is too small: "
                    "the stack needs at least 64K\n",
                    text);
            exit(1);
        }
    } else if (current == RLIM_INFINITY)
        want = memory;
    else {
        want = memory != RLIM_INFINITY && STACK_DEFAULT > memory / 2 ? memory / 2 : STACK_DEFAULT;
        if (current > want)
            want = current;
    }
    return want < memory ? want : memory;
}

static void set_stack_limit(char **argv)
{
    struct rlimit rl;
    rlim_t want;
    if (getenv(STACK_GUARD) != NULL) {
        unsetenv(STACK_GUARD);
        return;
    }
    if (getrlimit(RLIMIT_STACK, &rl) != 0)
        return;
    want = stack_wanted(rl.rlim_cur);
    if (rl.rlim_max != RLIM_INFINITY && rl.rlim_max < want)
        want = rl.rlim_max;
    if (rl.rlim_cur == want)
        return;
    if (rl.rlim_cur != RLIM_INFINITY && rl.rlim_cur > want) {
        rl.rlim_cur = want; /* a smaller stack needs no fresh start */
        setrlimit(RLIMIT_STACK, &rl);
        return;
    }
    rl.rlim_cur = want;
    if (setrlimit(RLIMIT_STACK, &rl) != 0)
        return;
    if (argv == NULL || argv[0] == NULL)
        return;
    setenv(STACK_GUARD, "1", 1);
    execv("/proc/self/exe", argv);
    unsetenv(STACK_GUARD); /* no second start: go on with what there is */
}

/* A large stack filled 4 KiB page by page takes a page fault for each: a
   runaway recursion would need many seconds to reach the limit.  So the
   mapping of the stack is extended at once to its full size (touching its
   lowest page, which takes no more memory than that page) and marked for
   huge pages, which the kernel then hands out 2 MiB at a time.  If the
   mapping cannot be extended, the stack grows as usual. */
#if defined(__linux__) && defined(MADV_HUGEPAGE)
static sigjmp_buf probe_jump;

static void probe_failed(int sig)
{
    (void)sig;
    siglongjmp(probe_jump, 1);
}

/* stack_room: the mapping that holds the stack spans *start to *end, and
   the highest mapping below it ends at *below (0 if none); 0 if unknown. */
static int stack_room(const char *here, uintptr_t *start, uintptr_t *end, uintptr_t *below)
{
    FILE *maps = fopen("/proc/self/maps", "r");
    char line[512];
    uintptr_t lo, hi;
    int at_start = 1;
    if (maps == NULL)
        return 0;
    *start = *end = *below = 0;
    while (fgets(line, sizeof line, maps) != NULL) {
        if (at_start && sscanf(line, "%" SCNxPTR "-%" SCNxPTR, &lo, &hi) == 2) {
            if (lo <= (uintptr_t)here && (uintptr_t)here < hi)
                *start = lo, *end = hi;
            else if (hi <= (uintptr_t)here && hi > *below)
                *below = hi;
        }
        at_start = strchr(line, '\n') != NULL;
    }
    fclose(maps);
    return *end != 0 && *start > *below;
}

/* extend: touches the byte at low and asks for huge pages from there up for
   length bytes, unless the touch faults. */
ALG_NO_ASAN static void extend(char *low, size_t length)
{
    struct sigaction sa, old_segv, old_bus;
    memset(&sa, 0, sizeof sa);
    sa.sa_handler = probe_failed;
    sigemptyset(&sa.sa_mask);
    sigaction(SIGSEGV, &sa, &old_segv);
    sigaction(SIGBUS, &sa, &old_bus);
    if (sigsetjmp(probe_jump, 1) == 0) {
        *(volatile char *)low = 0;
        madvise(low, length, MADV_HUGEPAGE);
    }
    sigaction(SIGSEGV, &old_segv, NULL);
    sigaction(SIGBUS, &old_bus, NULL);
}

/* prepare_stack: the stack may grow to size bytes; the touch stays below
   the stack's mapping and clear of any mapping under it by a gap (the
   kernel keeps one of 1 MiB). */
static void prepare_stack(const char *here, size_t size)
{
    uintptr_t page = (uintptr_t)sysconf(_SC_PAGESIZE), gap = (uintptr_t)4 << 20;
    uintptr_t start, end, below, low;
    if (size < ((size_t)64 << 20) || !stack_room(here, &start, &end, &below) || end < size)
        return;
    low = (end - size + 2 * page) & ~(page - 1);
    if (low < below + gap)
        low = below + gap;
    if (low < start)
        extend((char *)low, end - low);
}
#else
static void prepare_stack(const char *here, size_t size)
{
    (void)here;
    (void)size;
}
#endif

/* At exit: output that could not be written is a fault, not a silent loss. */
static void check_output(void)
{
    if (fflush(stdout) != 0 || ferror(stdout)) {
        fprintf(stderr, "fault: cannot write standard output\n");
        _exit(1);
    }
}

/* The C library calls constructors with the program's arguments. */
__attribute__((constructor)) static void start(int argc, char **argv, char **envp)
{
    struct rlimit rl;
    char here;
    (void)argc;
    (void)envp;
    set_stack_limit(argv);
    stack_base = &here;
    stack_size = (size_t)8 << 20;
    if (getrlimit(RLIMIT_STACK, &rl) == 0)
        stack_size = rl.rlim_cur == RLIM_INFINITY ? SIZE_MAX / 2 : rl.rlim_cur;
    if (rl.rlim_cur != RLIM_INFINITY)
        prepare_stack(&here, stack_size);
    catch_signals();
    atexit(check_output);
#if defined(__GLIBC__)
    feenableexcept(FE_DIVBYZERO | FE_OVERFLOW | FE_INVALID);
#endif
}
