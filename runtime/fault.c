/* fault.c - the runtime's globals, fault reports, signals, non-local go to,
   and the start-up that runs the program on a stack of the runtime's own. */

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
#if defined(__x86_64__) && defined(__linux__)
#include <ucontext.h>
#endif

struct dsa *global_dsa;
struct dsa *active_dsa;
struct mem *stack_top;

/* A traceback longer than this shows its innermost and outermost records
   only: a runaway recursion should not bury the message in a million lines. */
enum { TRACE_MAX = 50, TRACE_HALF = 20 };

/* The fault paths end the program from wherever it is, perhaps a million
   calls deep; AddressSanitizer would warn about the size of the stack it
   cannot clean up, so they are left uninstrumented. */
#if defined(__SANITIZE_ADDRESS__) || defined(__has_feature)
#define ALG_NO_ASAN __attribute__((no_sanitize_address))
#else
#define ALG_NO_ASAN
#endif

/* The stack the program runs on (see the start-up below): its usable part
   spans [stack_lo, stack_hi), with a guard of GUARD bytes below it that no
   frame can write. */
static uintptr_t stack_lo, stack_hi;
enum { GUARD = 16 << 20 };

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

/* After a stack overflow the innermost record may lie in the page that
   could not be written, linked before its fields were stored: records below
   trace_floor are left out. */
static uintptr_t trace_floor;

/* record_trace: one line per active activation record, innermost first,
   with the line each record holds: the traceback where the machine state
   cannot be read.  The chain of records is walked once, however long: the
   innermost ones are printed on the way, the last TRACE_MAX - TRACE_HALF
   are kept until it is known how many there are. */
static void record_trace(void)
{
    const struct dsa *d, *last[TRACE_MAX - TRACE_HALF];
    size_t n = 0, k, kept;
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

/* A fault inside the reading of the tables (a program that wrote over the
   runtime's memory, tables that libdw cannot read) or a reading that takes
   too long ends it, and the report falls back to the records. */
static sigjmp_buf trace_abandoned;

static void abandon_trace(int sig)
{
    (void)sig;
    siglongjmp(trace_abandoned, 1);
}

enum { TRACE_SECONDS = 20 };

/* machine_trace: the traceback from the registers pc, sp and bp, or NULL. */
ALG_NO_ASAN static const char *machine_trace(uintptr_t pc, uintptr_t sp, uintptr_t bp)
{
    static const int guarded[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGALRM};
    struct sigaction sa, old[sizeof guarded / sizeof guarded[0]];
    sigset_t unblock;
    const char *volatile text = NULL;
    volatile uintptr_t lo = 0, hi = 0;
    size_t k;
    if (stack_lo != 0 && sp >= stack_lo - GUARD && sp < stack_hi)
        lo = stack_lo, hi = stack_hi;
    memset(&sa, 0, sizeof sa);
    sa.sa_handler = abandon_trace;
    sa.sa_flags = SA_ONSTACK | SA_NODEFER;
    sigemptyset(&sa.sa_mask);
    sigemptyset(&unblock);
    for (k = 0; k < sizeof guarded / sizeof guarded[0]; k++) {
        sigaction(guarded[k], &sa, &old[k]);
        sigaddset(&unblock, guarded[k]);
    }
    if (sigsetjmp(trace_abandoned, 1) == 0) {
        sigprocmask(SIG_UNBLOCK, &unblock, NULL);
        alarm(TRACE_SECONDS);
        text = alg_trace(pc, sp, bp, lo, hi, active_dsa != NULL);
    } else
        text = NULL;
    alarm(0);
    for (k = 0; k < sizeof guarded / sizeof guarded[0]; k++)
        sigaction(guarded[k], &old[k], NULL);
    return text;
}

/* alg_fault_report: the report of every fault, whether the runtime found it
   or a signal told of it: the message and one line per active Algol
   procedure, innermost first.  context is the signal's machine state, or
   NULL for a fault that the runtime raises itself, which is traced from
   here.  Standard output is flushed first so that what the program printed
   stands before the message.  Every fault passes through here before the
   program ends, and a debugger can stop here. */
ALG_NO_ASAN __attribute__((noinline)) void alg_fault_report(const char *text, const void *context)
{
    uintptr_t pc = 0, sp = 0, bp = 0;
    const char *trace;
#if defined(__x86_64__) && defined(__linux__)
    if (context != NULL) {
        const mcontext_t *mc = &((const ucontext_t *)context)->uc_mcontext;
        pc = (uintptr_t)mc->gregs[REG_RIP];
        sp = (uintptr_t)mc->gregs[REG_RSP];
        bp = (uintptr_t)mc->gregs[REG_RBP];
    } else
        __asm__ volatile("lea 0(%%rip), %0\n\tmov %%rsp, %1\n\tmov %%rbp, %2" : "=r"(pc), "=r"(sp), "=r"(bp));
#else
    (void)context;
#endif
#if defined(__GLIBC__)
    fedisableexcept(FE_ALL_EXCEPT);
#endif
    fflush(stdout);
    fprintf(stderr, "%sfault: %s\n", fault_on_new_line(alg_last_char) ? "\n" : "", text);
    trace = pc != 0 ? machine_trace(pc, sp, bp) : NULL;
    if (trace != NULL)
        fputs(trace, stderr);
    else
        record_trace();
    fflush(stderr);
}

ALG_NO_ASAN void fault(const char *text)
{
    alg_fault_report(text, NULL);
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

/* The entries of the checks written in line (algol.h): line only keeps
   their calls apart. */
void alg_fault_at(const char *text, int line)
{
    (void)line;
    fault(text);
}

void alg_fault_shape_at(const struct dv *a, int type, int dim, int line)
{
    (void)line;
    alg_fault_shape(a, type, dim);
}

void alg_fault_subscript_at(const struct dv *a, int k, int sub, int line)
{
    (void)line;
    alg_fault_subscript(a, k, sub);
}

void alg_fault_view_at(const struct dv *a, int type, int dim, int k, int sub, int line)
{
    (void)line;
    alg_fault_view(a, type, dim, k, sub);
}

/* What a thunk yields comes back in two registers. */
_Static_assert(sizeof(void *) < 8 || sizeof(struct desc) == 16, "struct desc is 16 bytes");

/* Signals.  Integer division by zero raises SIGFPE, and so do real division
   by zero, overflow and invalid operations (0 / 0, the difference of two
   infinities), whose traps the start-up enables: Algol has no infinities and
   no NaNs.  Running into the guard below the stack raises SIGSEGV, which is
   handled on a stack of its own. */
static char alt_stack[1 << 22];
static uintptr_t page_size = 4096; /* read at start-up: the signal handler cannot ask */

/* The processor reports the minimum integer divided by -1 as a division
   by zero.  In a program compiled without the checks of overflow.c, the
   division instruction tells which it was: its divisor is a register or a
   memory operand that the handler can read. */
#if defined(__x86_64__) && defined(__linux__)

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

/* stack_overflow: whether the access to addr, with the stack pointer sp
   (0 if unknown), ran off the end of the stack: into its guard, or below it
   with the stack pointer at its end (a frame larger than the guard). */
static int stack_overflow(uintptr_t addr, uintptr_t sp)
{
    if (stack_lo == 0)
        return 0;
    if (addr >= stack_lo - GUARD && addr < stack_lo)
        return 1;
    return sp != 0 && addr < stack_lo && sp < stack_lo + 65536 && sp >= stack_lo - GUARD;
}

ALG_NO_ASAN static void on_signal(int sig, siginfo_t *info, void *context)
{
    const char *text;
    uintptr_t sp = 0;
#if defined(__x86_64__) && defined(__linux__)
    sp = (uintptr_t)((const ucontext_t *)context)->uc_mcontext.gregs[REG_RSP];
#endif
    if (sig == SIGFPE)
        text = info->si_code == FPE_INTDIV
                   ? (divisor_is_zero(context) == 0 ? "integer overflow" : "integer division by zero")
               : info->si_code == FPE_INTOVF ? "integer overflow"
               : info->si_code == FPE_FLTDIV ? "real division by zero"
               : info->si_code == FPE_FLTOVF ? "real overflow"
               : info->si_code == FPE_FLTINV ? "invalid real operation"
                                             : "arithmetic exception";
    else if (stack_overflow((uintptr_t)info->si_addr, sp)) {
        text = "stack overflow";
        trace_floor = ((uintptr_t)info->si_addr | (page_size - 1)) + 1;
    } else
        text = "invalid memory access";
    alg_fault_report(text, context);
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
   too small.  So the start-up maps a stack of its own, with a guard below
   it, and runs main on it; the process's own stack and its limits play no
   part.  Memory is taken only as the recursion reaches it, in huge pages
   where the kernel gives them, so that a runaway recursion reaches the
   guard quickly.

   The size is ALGOL_STACK (bytes, with suffix K, M or G) if it is set, else
   the larger of STACK_DEFAULT and the soft limit the program was started
   with ("ulimit -s"; "unlimited" stands for the memory of the machine), and
   never more than the memory of the machine.  STACK_DEFAULT is room for
   Knuth's man or boy test with k = 24, and bounds the memory that a runaway
   recursion takes before it ends in "stack overflow"; it is never more than
   half the memory of the machine. */
#define STACK_VARIABLE "ALGOL_STACK"
#define STACK_DEFAULT  ((rlim_t)2 << 30)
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

#if defined(__x86_64__) && defined(__linux__)
/* alg_call_on_stack(top, fn): calls fn with the stack pointer at top, and
   returns on the stack it was called on.  Its frame information leads a
   debugger (and the walk of a traceback) from fn back to the caller's stack. */
__asm__(".pushsection .text\n"
        ".globl alg_call_on_stack\n"
        ".type alg_call_on_stack, @function\n"
        "alg_call_on_stack:\n"
        ".cfi_startproc\n"
        "    push %rbp\n"
        ".cfi_def_cfa_offset 16\n"
        ".cfi_offset %rbp, -16\n"
        "    mov %rsp, %rbp\n"
        ".cfi_def_cfa_register %rbp\n"
        "    mov %rdi, %rsp\n"
        "    call *%rsi\n"
        "    mov %rbp, %rsp\n"
        "    pop %rbp\n"
        ".cfi_def_cfa %rsp, 8\n"
        "    ret\n"
        ".cfi_endproc\n"
        ".size alg_call_on_stack, .-alg_call_on_stack\n"
        ".globl alg_call_on_stack_end\n"
        "alg_call_on_stack_end:\n"
        ".popsection\n");
#define ALG_OWN_STACK 1
#endif

/* AddressSanitizer must be told when the stack changes; the entry points
   are weak, so that a program built without it needs nothing. */
void __sanitizer_start_switch_fiber(void **fake_stack, const void *bottom, size_t size) __attribute__((weak));
void __sanitizer_finish_switch_fiber(void *fake_stack, const void **bottom_old, size_t *size_old) __attribute__((weak));

/* main is the program's; it is called from the start-up. */
extern int main(int argc, char **argv, char **envp);

static struct {
    int argc;
    char **argv, **envp;
    int status;
    const void *old_bottom;
    size_t old_size;
} program;

ALG_NO_ASAN static void run_main(void)
{
    void *fake = NULL;
    if (__sanitizer_finish_switch_fiber)
        __sanitizer_finish_switch_fiber(NULL, &program.old_bottom, &program.old_size);
    program.status = main(program.argc, program.argv, program.envp);
    if (__sanitizer_start_switch_fiber)
        __sanitizer_start_switch_fiber(&fake, program.old_bottom, program.old_size);
}

/* map_stack: a stack of size bytes with its guard; 0 if it cannot be had. */
static int map_stack(size_t size)
{
    size_t page = (size_t)page_size;
    char *map;
    size = (size + page - 1) / page * page;
    /* a page of no access above it too, that no other mapping merges with it */
    map = mmap(NULL, GUARD + size + page, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (map == MAP_FAILED)
        return 0;
    if (mprotect(map + GUARD, size, PROT_READ | PROT_WRITE) != 0) {
        munmap(map, GUARD + size + page);
        return 0;
    }
#ifdef MADV_HUGEPAGE
    madvise(map + GUARD, size, MADV_HUGEPAGE);
#endif
    stack_lo = (uintptr_t)(map + GUARD);
    stack_hi = stack_lo + size;
    return 1;
}

/* At exit: output that could not be written is a fault, not a silent loss. */
static void check_output(void)
{
    if (fflush(stdout) != 0 || ferror(stdout)) {
        fprintf(stderr, "fault: cannot write standard output\n");
        _exit(1);
    }
}

/* The C library calls constructors with the program's arguments.  This one
   is the runtime's start-up: libalgol.a comes last in the link, so it runs
   after the program's own; it runs main on the runtime's stack and ends the
   process with main's status. */
__attribute__((constructor)) static void start(int argc, char **argv, char **envp)
{
    struct rlimit rl;
    size_t size;
    catch_signals();
    atexit(check_output);
    if (getrlimit(RLIMIT_STACK, &rl) != 0)
        rl.rlim_cur = 0;
    size = (size_t)stack_wanted(rl.rlim_cur);
#if defined(__GLIBC__)
    feenableexcept(FE_DIVBYZERO | FE_OVERFLOW | FE_INVALID);
#endif
#ifdef ALG_OWN_STACK
    if (map_stack(size)) {
        void *fake = NULL;
        program.argc = argc;
        program.argv = argv;
        program.envp = envp;
        if (__sanitizer_start_switch_fiber)
            __sanitizer_start_switch_fiber(&fake, (const void *)stack_lo, stack_hi - stack_lo);
        alg_call_on_stack((void *)stack_hi, run_main);
        if (__sanitizer_finish_switch_fiber)
            __sanitizer_finish_switch_fiber(fake, NULL, NULL);
        exit(program.status);
    }
#endif
    (void)argc, (void)argv, (void)envp, (void)size;
}
