// libFuzzer target that runs the translator (FUZZ_OLPRAN) or the converter
// (FUZZ_TUVOLK) in process, once per input, as its command line would.
//
// Both programs keep their state in globals and end a failed run with exit.
// So that one process can run them over and over (and libFuzzer keeps its
// coverage feedback), the harness
//  - links with -Wl,--wrap=exit: an exit inside a run jumps back here;
//  - snapshots the writable data of the program's own objects (their .data
//    and .bss are renamed to fz_data and fz_bss by build.sh) before the first
//    run and restores it after every run, so each run starts from the state
//    of a fresh process without the harness knowing the globals by name;
//  - records every allocation made during a run and frees what is left
//    at its end (records of the run, buffers, objects lost by the jump);
//  - feeds the input through stdin (a memory stream) and catches stderr in a
//    buffer: an internal error message is a finding and aborts.
#include <sanitizer/allocator_interface.h>

#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>
#include <unistd.h>

#if defined(FUZZ_OLPRAN)
#include "driver/driver.h"
static const char internal_text[] = "Internal translator error";
#elif defined(FUZZ_TUVOLK)
int tuvolk_main(int argc, char **argv); // the converter's main, renamed
static const char internal_text[] = "Internal converter error";
#else
#error "define FUZZ_OLPRAN or FUZZ_TUVOLK"
#endif

extern "C" {
// Defined by the linker; weak, for a program that has no such data.
extern char __start_fz_data[] __attribute__((weak)), __stop_fz_data[] __attribute__((weak));
extern char __start_fz_bss[] __attribute__((weak)), __stop_fz_bss[] __attribute__((weak));
[[noreturn]] void __real_exit(int status);
}

// ---- exit inside a run ----

static bool in_run = false;
static jmp_buf run_end;
static int exit_status;

extern "C" [[noreturn]] void __wrap_exit(int status)
{
    if (!in_run)
        __real_exit(status);
    exit_status = status;
    in_run = false;
    longjmp(run_end, 1);
}

// ---- globals of the program ----

static std::vector<char> data_copy, bss_copy;

__attribute__((no_sanitize("address", "undefined"))) static void copy_bytes(volatile char *to,
                                                                            const volatile char *from, size_t n)
{
    for (size_t i = 0; i < n; i++)
        to[i] = from[i];
}

static void snapshot()
{
    data_copy.resize(__stop_fz_data - __start_fz_data);
    bss_copy.resize(__stop_fz_bss - __start_fz_bss);
    copy_bytes(data_copy.data(), __start_fz_data, data_copy.size());
    copy_bytes(bss_copy.data(), __start_fz_bss, bss_copy.size());
}

static void restore()
{
    copy_bytes(__start_fz_data, data_copy.data(), data_copy.size());
    copy_bytes(__start_fz_bss, bss_copy.data(), bss_copy.size());
}

// ---- allocations of a run ----
// An open-addressing set of live blocks, filled by the allocator hooks while
// a run is on; no allocation inside the hooks.

enum : size_t { SLOTS = size_t(1) << 20 };
static uintptr_t slot[SLOTS];
static uint32_t used[SLOTS]; // indexes of slots ever filled in this run
static size_t used_count, live_count;
static bool tracking, sweeping, overflow; // tracking: new blocks are recorded
static const uintptr_t TOMB = 1;

static size_t hash(uintptr_t p) { return (p >> 4) * 0x9E3779B97F4A7C15ull >> 44; }

static void malloc_hook(const volatile void *ptr, size_t)
{
    if (!tracking || !ptr)
        return;
    if (used_count >= SLOTS / 2) {
        overflow = true;
        return;
    }
    uintptr_t p = (uintptr_t)ptr;
    size_t i = hash(p);
    while (slot[i] > TOMB)
        i = (i + 1) & (SLOTS - 1);
    if (slot[i] == 0)
        used[used_count++] = (uint32_t)i;
    slot[i] = p;
    live_count++;
}

static void free_hook(const volatile void *ptr)
{
    if (sweeping || !ptr || live_count == 0)
        return;
    uintptr_t p = (uintptr_t)ptr;
    for (size_t i = hash(p); slot[i] != 0; i = (i + 1) & (SLOTS - 1))
        if (slot[i] == p) {
            slot[i] = TOMB;
            live_count--;
            return;
        }
}

static void free_leftovers()
{
    tracking = false;
    sweeping = true;
    for (size_t k = 0; k < used_count; k++) {
        uintptr_t &s = slot[used[k]];
        if (s > TOMB)
            std::free((void *)s);
        s = 0;
    }
    used_count = live_count = 0;
    sweeping = false;
}

// ---- the run ----

static char err_buf[1 << 16];
static FILE *err_stream, *null_stream;
static bool show;          // FUZZ_SHOW set: each run's status and messages are shown
static const char *ignore; // FUZZ_IGNORE: an internal error known already

extern "C" const char *__asan_default_options()
{
    // The leftovers are freed with free whether new or malloc made them.
    return "alloc_dealloc_mismatch=0";
}

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    err_stream = fmemopen(err_buf, sizeof err_buf - 1, "w"); // the last byte stays NUL
    null_stream = std::fopen("/dev/null", "w");
    if (!err_stream || !null_stream)
        std::abort();
    // Buffers of streams that outlive a run must not come from the heap
    // during a run: what a run allocates is freed at its end.
    static char null_buf[BUFSIZ];
    setvbuf(err_stream, nullptr, _IONBF, 0);
    setvbuf(null_stream, null_buf, _IOFBF, sizeof null_buf);
    if (__sanitizer_install_malloc_and_free_hooks(malloc_hook, free_hook) == 0)
        std::abort();
    show = std::getenv("FUZZ_SHOW") != nullptr;
    ignore = std::getenv("FUZZ_IGNORE");
    if (ignore && !*ignore)
        ignore = nullptr;
    snapshot();
    return 0;
}

static void report(const char *what, const std::vector<const char *> &args)
{
    FILE *real = fdopen(dup(2), "w");
    std::fprintf(real, "==fuzz== %s; options:", what);
    for (size_t i = 1; i < args.size() && args[i]; i++)
        std::fprintf(real, " %s", args[i]);
    std::fprintf(real, "\n==fuzz== stderr of the run:\n%s\n", err_buf);
    std::fclose(real);
    std::abort();
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    std::vector<const char *> args;
#if defined(FUZZ_OLPRAN)
    // Odd sizes run with the token listing and the narrowest line width;
    // sizes 2 and 3 modulo 4 with the optimizing translation.
    args = {"olpran", "-t"};
    if (size % 2)
        args.insert(args.end(), {"-d", "-l", "50"});
    if (size % 4 >= 2)
        args.push_back("-O");
#else
    // The first byte chooses the representation and the switches.
    if (size == 0)
        return 0;
    static const char *const modes[] = {"-c", "-f", "-m", FUZZ_MODE3};
    args = {"tuvolk", modes[data[0] & 3]};
    if (data[0] & 4)
        args.push_back("-i");
    if (data[0] & 8)
        args.push_back("-s");
    if (data[0] & 16)
        args.push_back("-t");
    data++, size--;
#endif
    args.push_back(nullptr);

    // The input stream reads a copy: the program may look past the end.
    char *text = (char *)std::malloc(size + 1);
    std::memcpy(text, data, size);
    text[size] = '\0';
    FILE *in = fmemopen(text, size, "r");
    if (!in)
        std::abort();
    FILE *saved_in = stdin, *saved_out = stdout, *saved_err = stderr;
    FILE *out = null_stream;
#if defined(FUZZ_TUVOLK)
    out = std::fopen("/dev/null", "w"); // the converter closes both streams
#endif
    stdin = in, stdout = out, stderr = err_stream;
    std::rewind(err_stream);
    std::memset(err_buf, 0, sizeof err_buf);

    bool returned = false;
    overflow = false;
    tracking = true;
    in_run = true;
    if (setjmp(run_end) == 0) {
#if defined(FUZZ_OLPRAN)
        exit_status = driver::run((int)args.size() - 1, (char **)args.data());
#else
        exit_status = tuvolk_main((int)args.size() - 1, (char **)args.data());
#endif
        returned = true;
    }
    in_run = false;
    tracking = false;
    std::fflush(err_stream);
    stdin = saved_in, stdout = saved_out, stderr = saved_err;

#if defined(FUZZ_TUVOLK)
    if (!returned) { // a run that ends normally has closed them
        std::fclose(in);
        std::fclose(out);
    }
#else
    (void)returned;
    std::fclose(in);
    std::fflush(null_stream);
#endif
    std::free(text);
    restore();
    free_leftovers();

    if (show)
        std::fprintf(stderr, "==fuzz== status %d%s\n%s", exit_status, overflow ? " (allocations not all freed)" : "",
                     err_buf);
    if (const char *e = std::strstr(err_buf, internal_text)) {
        const char *eol = std::strchr(e, '\n');
        std::string line(e, eol ? eol - e : std::strlen(e));
        if (!ignore || line.find(ignore) == std::string::npos)
            report("internal error", args);
    }
    if (exit_status != 0 && exit_status != 1)
        report("unexpected exit status", args);
    return 0;
}
