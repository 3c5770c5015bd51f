// olcc: builds Algol 60 programs in one step, the way a C compiler driver
// builds C programs.
//
// Each Algol file is converted to the reference representation by tuvolk
// when it is written in another one, translated to C by olpran, and compiled
// by the system's C compiler against the runtime library; C files are
// compiled, object files and libraries are passed on, and everything is
// linked into one executable.  With --env, every Algol file is translated
// inside a machine's environment of standard procedures, which are linked
// too.  The translator, the converter, algol.h, libalgol.a and the bundled
// environments are found next to this program (bin/, ../include, ../lib,
// ../share), so the same binary works from the build tree and from an
// installed prefix.
//
// Tools are started with fork and execvp, never through a shell: file names
// and arguments reach them exactly as given.  Intermediate files live in a
// private temporary folder that is removed at the end of every run.

#include <cerrno>
#include <csignal>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>
#include <vector>

#include <algorithm>

#include <dirent.h>
#include <fcntl.h>
#include <ftw.h>
#include <limits.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#ifndef OLCC_VERSION
#define OLCC_VERSION "2.5"
#endif
// Where the runtime library and header lie relative to the folder of this
// program once installed (the build tree always uses ../lib and ../include).
#ifndef OLCC_REL_LIBDIR
#define OLCC_REL_LIBDIR "../lib"
#endif
#ifndef OLCC_REL_INCLUDEDIR
#define OLCC_REL_INCLUDEDIR "../include"
#endif
#ifndef OLCC_REL_DATADIR
#define OLCC_REL_DATADIR "../share"
#endif

typedef std::vector<std::string> strings;

// Kinds of input file, by extension and options.
enum { K_REFERENCE, K_CLASSIC, K_PUBLICATION, K_FREE, K_C, K_OBJECT };

struct input {
    std::string path; // as given on the command line
    int kind;
    std::string c_file; // the C text compiled for it (Algol and C files)
    std::string kept_c; // with -S: where the generated C text is kept
    std::string o_file; // its object file, or the file itself (K_OBJECT)
    bool from_env;      // one of the environment's own procedures
};

// Options, set by the command line.
static std::vector<input> inputs;
static std::string out_name;                         // -o
static int compile_only;                             // -c
static int keep_c;                                   // -S
static int run_mode;                                 // -r
static std::string run_file;                         // the program file named after -r
static strings run_args;                             // arguments for the program run
static int other_coding;                             // files of other types: 0, or tuvolk's
                                                     // option letter 'f', 'm' or 'u'
static strings convert_opts;                         // passed to tuvolk
static strings translate_opts;                       // passed to olpran
static int literal = -1;                             // --literal 1, --optimize 0, or as -g says
static strings include_opts, lib_dir_opts, lib_opts; // -I, -L, -l
static strings compile_opts, link_opts;              // other C compiler options
static bool debug_lines;                             // -g: the debugger shows Algol lines
static std::string env_name;                         // --env, as given

// The environment: its folder, the text put in front of every Algol file,
// and its precompiled and C code procedures, linked through one archive.
static std::string env_dir;
static std::string env_prefix;
static std::vector<input> env_inputs;
static std::string env_archive;

static const char *invoked_as = "olcc";

// Places, found at run time.
static std::string bin_dir, include_dir, lib_dir;
static std::string bundled_dir; // the bundled environments
static std::string tmp_dir;     // empty until created

// The child being waited for, and a termination signal that reached us.
static volatile sig_atomic_t child_pid;
static volatile sig_atomic_t caught_signal;

static void remove_tmp_dir(void);
static void check_caught(void);

static void error(const char *fmt, ...) __attribute__((format(printf, 1, 2)));
static void fatal(const char *fmt, ...) __attribute__((format(printf, 1, 2), noreturn));

static void report(const char *fmt, va_list ap)
{
    fprintf(stderr, "olcc: ");
    vfprintf(stderr, fmt, ap);
    fprintf(stderr, "\n");
}

// error: one diagnostic line "olcc: ..." on the standard error stream.
static void error(const char *fmt, ...)
{
    va_list ap;
    va_start(ap, fmt);
    report(fmt, ap);
    va_end(ap);
}

// fatal: a diagnostic, then the end of the run with exit status 1.
static void fatal(const char *fmt, ...)
{
    va_list ap;
    va_start(ap, fmt);
    report(fmt, ap);
    va_end(ap);
    check_caught();
    remove_tmp_dir();
    exit(1);
}

static void out_of_storage(void)
{
    fputs("Main storage requested not available\n", stderr);
    remove_tmp_dir();
    _exit(1);
}

/*----------------------------------------------------------------------------
 * Command line
 *--------------------------------------------------------------------------*/

static const char *help_lines[] = {
    "",
    "Options:",
    "   --                   the arguments after it are files, even those",
    "                        that begin with -",
    "   -c                   compile only: write x.o for each x.alg, x.a60 and x.c",
    "   -e nnn, --errormax nnn",
    "                        translator's maximal error allowance (0 <= nnn <= 255)",
    "   --env name           translate every Algol file in the environment name,",
    "                        which declares a machine's standard procedures,",
    "                        and link its procedures; name is a bundled",
    "                        environment, or a folder of your own when it holds",
    "                        a slash (./name)",
    "   -f, --free-coding    files of other types are Algol 60 in the free",
    "                        representation (excluding operators)",
    "   -g, -g...            let gdb step through the program in Algol lines:",
    "                        the translator writes #line directives, cc gets -g",
    "                        (CFLAGS defaults to none instead of -O2)",
    "   -h, --help           display this help information and exit(0)",
    "   -i, --ignore-case    converter converts letters to lower case",
    "   -Idir                search dir for C header files",
    "   -O..., -W..., -Dname[=value], -D name, -Uname, -U name,",
    "   -std=..., -f..., -m..., -pthread",
    "                        passed on to the C compiler: -D, -U, -Wa, and -Wp,",
    "                        when compiling, -Wl, when linking, the others to",
    "                        both; -f and -m alone are the options above",
    "   -Ldir                search dir for libraries",
    "   -lname               link with library name",
    "   --linewidth nnn      translator's output line width (50 <= nnn <= 255)",
    "   --literal            the translator's literal translation, without -O",
    "                        (the default with -g: its C code is the one the",
    "                        debugger shows)",
    "   --optimize           the optimizing translation (olpran -O), the default",
    "   -m, --more-free      files of other types are Algol 60 in the free",
    "                        representation (including operators)",
    "   -u, --unicode        files of other types are Algol 60 in the",
    "                        publication representation (UTF-8)",
    "   -o filename, --output filename",
    "                        send the program (default a.out) or, with -c, the",
    "                        object file to filename",
    "   --old-sc             converter recognizes ., as semicolon",
    "   --old-ten            converter recognizes single apostrophe as ten symbol",
    "   -r file [args...], --run file [args...]",
    "                        build in a temporary folder, run the program with",
    "                        args and exit with its exit status",
    "   -S, --keep-c         keep the generated C code: x.c for x.alg or x.a60",
    "   -v, --version        display driver version and exit(0)",
    "   -w, --nowarn         suppress the translator's warning messages",
    "",
    "File types: .alg reference representation, .a60 classic representation,",
    ".c C source, .o and .a object files and libraries.  A .alg or .a60 file",
    "that plainly holds another representation is converted from it.",
    "Environment: CC (default cc), CFLAGS (default -O2), LDFLAGS.",
    "The C code translated from Algol is compiled with checks that make an",
    "integer overflow or division by zero a fault of the program.",
    "",
    "Please report bugs to <algol60-bugs@example.org>.",
};

static void help(void)
{
    printf("Usage: %s [options...] file... [-r file [args...]]\n", invoked_as);
    for (const char *line : help_lines)
        printf("%s\n", line);
    exit(0);
}

static void version(void)
{
    printf("OLCC -- Algol 60 Compiler Driver, Version %s\n", OLCC_VERSION);
    printf("Copyright (C) 2026 the authors of this Algol 60 system.\n"
           "This is free software, distributed under the terms of the MIT licence.\n"
           "There is NO WARRANTY, to the extent permitted by law.\n");
    exit(0);
}

static bool ends_with(const std::string &s, const char *tail)
{
    size_t n = strlen(tail);
    return s.size() >= n && s.compare(s.size() - n, n, tail) == 0;
}

static bool starts_with(const std::string &s, const char *head) { return s.compare(0, strlen(head), head) == 0; }

// file_kind: the kind of an input file by its extension; -1 when unknown.
static int file_kind(const std::string &path)
{
    if (ends_with(path, ".alg"))
        return K_REFERENCE;
    if (ends_with(path, ".a60"))
        return K_CLASSIC;
    if (ends_with(path, ".c"))
        return K_C;
    if (ends_with(path, ".o") || ends_with(path, ".a") || ends_with(path, ".so"))
        return K_OBJECT;
    if (other_coding)
        return other_coding == 'u' ? K_PUBLICATION : K_FREE;
    return -1;
}

// number_option: checks the value of -e or --linewidth the way olpran reads
// it, so that a bad value is reported once, before anything is built.
static void number_option(const char *value, int low, const char *what)
{
    char *end;
    errno = 0;
    long n = strtol(value, &end, 10);
    if (*end != '\0' || errno != 0 || n < low || n > 255)
        fatal("invalid %s `%s'", what, value);
}

// cc_option: takes an option of the C compiler that olcc passes on, in
// the places where the C compiler would use it; false for any other.
static bool cc_option(const std::string &a)
{
    bool compile = false, link = false;
    if (starts_with(a, "-D") || starts_with(a, "-U") || starts_with(a, "-Wa,") || starts_with(a, "-Wp,"))
        compile = true;
    else if (starts_with(a, "-Wl,"))
        link = true;
    else if (starts_with(a, "-g"))
        compile = link = debug_lines = true;
    else if (starts_with(a, "-O") || starts_with(a, "-W") || starts_with(a, "-std=") || a == "-pthread" ||
             (a.size() > 2 && (starts_with(a, "-f") || starts_with(a, "-m"))))
        compile = link = true;
    if (compile)
        compile_opts.push_back(a);
    if (link)
        link_opts.push_back(a);
    return compile || link;
}

static void add_input(const std::string &path)
{
    input in;
    in.path = path;
    in.kind = -1;
    in.from_env = false;
    inputs.push_back(in);
}

static void process_args(int argc, char **argv)
{
    // The value of an option is the whole next argument, whatever it is.
    auto value_of = [&](int &i, const char *missing) -> const char * {
        if (i + 1 >= argc)
            fatal("%s", missing);
        return argv[++i];
    };

    bool options = true;
    for (int i = 1; i < argc; i++) {
        std::string a = argv[i];
        if (!options || a[0] != '-')
            add_input(a);
        else if (a == "--")
            options = false;
        else if (a == "-h" || a == "--help")
            help();
        else if (a == "-v" || a == "--version")
            version();
        else if (a == "-c")
            compile_only = 1;
        else if (a == "-S" || a == "--keep-c")
            keep_c = 1;
        else if (a == "-o" || a == "--output") {
            const char *v = value_of(i, "no output file name specified");
            if (!out_name.empty())
                fatal("only one output file allowed");
            if (*v == '\0')
                fatal("empty output file name");
            out_name = v;
        } else if (a == "-r" || a == "--run") {
            const char *v = value_of(i, "no program file specified after `-r'");
            run_mode = 1;
            run_file = v;
            add_input(v);
            // Everything after the program file is the program's own.
            for (i++; i < argc; i++)
                run_args.push_back(argv[i]);
        } else if (a == "-f" || a == "--free-coding")
            other_coding = 'f';
        else if (a == "-m" || a == "--more-free")
            other_coding = 'm';
        else if (a == "-u" || a == "--unicode")
            other_coding = 'u';
        else if (a == "-i" || a == "--ignore-case")
            convert_opts.push_back("-i");
        else if (a == "--old-sc")
            convert_opts.push_back("-s");
        else if (a == "--old-ten")
            convert_opts.push_back("-t");
        else if (a == "-w" || a == "--nowarn")
            translate_opts.push_back("-w");
        else if (a == "-e" || a == "--errormax") {
            const char *v = value_of(i, "no error count specified");
            number_option(v, 0, "error count");
            translate_opts.push_back("-e");
            translate_opts.push_back(v);
        } else if (a == "--env") {
            const char *v = value_of(i, "no environment specified after `--env'");
            if (!env_name.empty())
                fatal("only one environment allowed");
            if (*v == '\0')
                fatal("empty environment name");
            env_name = v;
        } else if (a == "--optimize")
            literal = 0;
        else if (a == "--literal")
            literal = 1;
        else if (a == "--linewidth") {
            const char *v = value_of(i, "no line width specified");
            number_option(v, 50, "line width");
            translate_opts.push_back("-l");
            translate_opts.push_back(v);
        } else if (a == "-I" || a == "-L") {
            const char *v = value_of(i, "no folder specified");
            (a == "-I" ? include_opts : lib_dir_opts).push_back(a + v);
        } else if (a.size() > 2 && (starts_with(a, "-I") || starts_with(a, "-L")))
            (a[1] == 'I' ? include_opts : lib_dir_opts).push_back(a);
        else if (a.size() > 2 && starts_with(a, "-l"))
            lib_opts.push_back(a);
        else if (a == "-D" || a == "-U")
            compile_opts.push_back(a + value_of(i, "no macro name specified"));
        else if (!cc_option(a))
            fatal("invalid option `%s'; try %s --help", a.c_str(), invoked_as);
    }

    if (debug_lines)
        translate_opts.push_back("-g");
    if (literal == -1)
        literal = debug_lines;
    if (!literal)
        translate_opts.push_back("-O");
    if (inputs.empty())
        fatal("no input files; try %s --help", invoked_as);
    if (run_mode && compile_only)
        fatal("options `-r' and `-c' cannot be combined");
    if (run_mode && !out_name.empty())
        fatal("options `-r' and `-o' cannot be combined");
}

/*----------------------------------------------------------------------------
 * Files and folders
 *--------------------------------------------------------------------------*/

// base_name: the last component of a path without its extension.
static std::string base_name(const std::string &path)
{
    std::string b = path.substr(path.find_last_of('/') + 1);
    size_t dot = b.find_last_of('.');
    if (dot != std::string::npos && dot > 0)
        b.erase(dot);
    return b;
}

// as_operand: a path that no tool takes for an option.
static std::string as_operand(const std::string &path) { return path[0] == '-' ? "./" + path : path; }

// same_file: whether two paths name one file; an existing file is compared
// by its identity, so that a second name for it is caught too.
static bool same_file(const std::string &a, const std::string &b)
{
    struct stat sa, sb;
    if (stat(a.c_str(), &sa) == 0 && stat(b.c_str(), &sb) == 0)
        return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
    return a == b;
}

/*----------------------------------------------------------------------------
 * Recognition of the representation
 *
 * The extension names the representation that an Algol file should hold
 * (or -f, -m or -u, for other names); its head, the first 4096 bytes that
 * the converter looks at too, may plainly show another one.  Only plain
 * signs count: a letter followed by U+0332 COMBINING LOW LINE (an
 * underlined keyword), a program that begins with a keyword between
 * apostrophes or with a keyword as a plain word, and, when the beginning
 * shows none of these, 'end' between apostrophes or the symbols of the
 * publication form outside strings.
 *--------------------------------------------------------------------------*/

enum { LOOKS_UNKNOWN, LOOKS_CLASSIC, LOOKS_PUBLICATION, LOOKS_PLAIN };

struct look {
    int kind;         // LOOKS_...
    int line;         // where the sign stands
    std::string sign; // the keyword or the symbol
};

static const size_t head_size = 4096;

// Symbols of the publication form that no other representation has
// outside strings: times, divide, less or equal, greater or equal, not
// equal, the ten of exponents, and, or, not, implies, equivalent, up arrow.
static const char *const publication_symbols[] = {
    "\u00d7", "\u00f7", "\u2264", "\u2265", "\u2260", "\u23e8",
    "\u2227", "\u2228", "\u00ac", "\u2283", "\u2261", "\u2191",
};

static bool is_blank(unsigned char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

static bool is_letter(unsigned char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// opening_keyword: a keyword that a program or a precompiled procedure may
// begin with.
static bool opening_keyword(const std::string &word)
{
    static const char *const words[] = {
        "begin", "comment", "procedure", "real", "integer", "boolean", "Boolean",
    };
    for (const char *w : words)
        if (word == w)
            return true;
    return false;
}

// look_at: which representation the head of a file plainly shows.
static look look_at(const std::string &path)
{
    look lk = {LOOKS_UNKNOWN, 1, ""};
    FILE *f = fopen(path.c_str(), "rb");
    if (!f)
        return lk;
    std::string head(head_size, '\0');
    head.resize(fread(head.data(), 1, head_size, f));
    fclose(f);
    auto line_at = [&](size_t i) { return 1 + (int)std::count(head.begin(), head.begin() + i, '\n'); };

    for (size_t i = 1; i + 1 < head.size(); i++)
        if ((unsigned char)head[i] == 0xCC && (unsigned char)head[i + 1] == 0xB2 && is_letter(head[i - 1]))
            return {LOOKS_PUBLICATION, line_at(i), "underlined keyword"};

    // The first symbol, after a byte order mark and blanks.
    size_t i = starts_with(head, "\xEF\xBB\xBF") ? 3 : 0;
    while (i < head.size() && is_blank(head[i]))
        i++;
    size_t start = i;
    std::string word;
    if (i < head.size() && head[i] == '\'') {
        for (i++; i < head.size() && (is_letter(head[i]) || head[i] == ' '); i++)
            if (head[i] != ' ')
                word += (char)tolower((unsigned char)head[i]);
        if (i < head.size() && head[i] == '\'' && opening_keyword(word))
            return {LOOKS_CLASSIC, line_at(start), word};
    } else {
        for (; i < head.size() && is_letter(head[i]); i++)
            word += head[i];
        if (i < head.size() && is_blank(head[i]) && opening_keyword(word))
            return {LOOKS_PLAIN, line_at(start), word};
    }

    // Signs further on, outside the strings of the reference form.
    bool in_string = false;
    for (i = start; i < head.size(); i++) {
        if (head[i] == '"')
            in_string = !in_string;
        if (in_string)
            continue;
        if (head[i] == '\'' && i + 4 < head.size() && tolower((unsigned char)head[i + 1]) == 'e' &&
            tolower((unsigned char)head[i + 2]) == 'n' && tolower((unsigned char)head[i + 3]) == 'd' &&
            head[i + 4] == '\'')
            return {LOOKS_CLASSIC, line_at(i), "end"};
        for (const char *sym : publication_symbols)
            if (head.compare(i, strlen(sym), sym) == 0)
                return {LOOKS_PUBLICATION, line_at(i), sym};
    }
    return lk;
}

// recognize: the representation of an Algol file, from its kind by name or
// option and the look of its head.  A .alg or .a60 file that plainly holds
// another representation is converted from it; where olcc cannot tell
// (a .a60 file with plain keywords may be in the reference representation
// or a free one) or an option says otherwise, one message names the
// representation that the file looks like and what to do.  Returns false
// after that message.
static bool recognize(input &in)
{
    if (in.kind > K_FREE)
        return true;
    look lk = look_at(in.path);
    size_t dot = in.path.find_last_of('.'), slash = in.path.find_last_of('/');
    std::string stem = in.path;
    if (dot != std::string::npos && (slash == std::string::npos || dot > slash + 1))
        stem.erase(dot);
    std::string remedy;
    if (lk.kind == LOOKS_PUBLICATION && (in.kind == K_REFERENCE || in.kind == K_CLASSIC))
        in.kind = K_PUBLICATION;
    else if (lk.kind == LOOKS_CLASSIC && in.kind == K_REFERENCE)
        in.kind = K_CLASSIC;
    else if (lk.kind == LOOKS_PLAIN && in.kind == K_CLASSIC)
        remedy = "name it `" + stem +
                 ".alg' for the reference representation, "
                 "or use -f or -m with another name for a free one";
    else if (lk.kind == LOOKS_PLAIN && in.kind == K_PUBLICATION)
        remedy = "name it `" + stem +
                 ".alg' for the reference representation, "
                 "or use -f or -m instead of -u for a free one";
    else if (lk.kind == LOOKS_CLASSIC && in.kind == K_FREE)
        remedy = "name it `" + stem + ".a60'";
    else if (lk.kind == LOOKS_PUBLICATION && in.kind == K_FREE)
        remedy = "use -u instead of -f or -m";
    if (remedy.empty())
        return true;

    std::string what;
    if (lk.kind == LOOKS_PUBLICATION)
        what = "the publication representation (" + lk.sign + " on line " + std::to_string(lk.line) + ")";
    else if (lk.kind == LOOKS_CLASSIC)
        what = "the classic representation (keyword " + lk.sign + " between apostrophes on line " +
               std::to_string(lk.line) + ")";
    else
        what = "the reference representation or a free one (keyword `" + lk.sign + "' as a plain word on line " +
               std::to_string(lk.line) + ")";
    error("`%s' looks like %s; %s", in.path.c_str(), what.c_str(), remedy.c_str());
    return false;
}

// check_inputs: every input must be a readable file of a known kind.  All of
// them are checked, and every fault is reported, before anything is built.
static void check_inputs(void)
{
    int bad = 0;
    for (input &in : inputs) {
        struct stat st;
        if (stat(in.path.c_str(), &st) != 0 || access(in.path.c_str(), R_OK) != 0) {
            error("unable to open input file `%s' - %s", in.path.c_str(), strerror(errno));
            bad = 1;
        } else if (S_ISDIR(st.st_mode)) {
            error("input file `%s' is a folder", in.path.c_str());
            bad = 1;
        } else if ((in.kind = file_kind(in.path)) < 0) {
            error("unknown type of input file `%s'; use .alg, .a60, .c, .o or .a, "
                  "or -f or -m for the free representations and -u for the "
                  "publication one",
                  in.path.c_str());
            bad = 1;
        } else if (!recognize(in))
            bad = 1;
    }
    if (bad)
        exit(1);
}

// folder_of: the folder in which a path names a file.
static std::string folder_of(const std::string &path)
{
    size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
}

// writable_folder: whether files can be made in a folder; errno tells why
// not.
static bool writable_folder(const std::string &dir)
{
    struct stat st;
    if (stat(dir.c_str(), &st) != 0)
        return false;
    if (!S_ISDIR(st.st_mode)) {
        errno = ENOTDIR;
        return false;
    }
    return access(dir.c_str(), W_OK) == 0;
}

// check_output: an output must never replace one of the inputs or another
// output of the same run, and its folder must take it: that is said before
// anything is built, not by a tool that fails halfway.
static void check_output(const std::string &out, strings &taken)
{
    if (!writable_folder(folder_of(out)))
        fatal("unable to write output file `%s' - %s", out.c_str(), strerror(errno));
    for (const input &in : inputs)
        if (same_file(out, in.path))
            fatal("output file `%s' would replace input file `%s'", out.c_str(), in.path.c_str());
    for (const std::string &t : taken)
        if (same_file(out, t))
            fatal("output file `%s' would be written twice", out.c_str());
    taken.push_back(out);
}

// plan_outputs: names the kept C files, the object files of -c and the
// program, and checks them against the inputs.
static void plan_outputs(void)
{
    strings taken;
    int compiled = 0;
    for (const input &in : inputs)
        if (in.kind != K_OBJECT)
            compiled++;
    if (compile_only && !out_name.empty() && compiled != 1)
        fatal("option `-o' with `-c' needs exactly one file to compile");

    for (input &in : inputs) {
        bool algol = in.kind <= K_FREE;
        if (keep_c && algol) {
            in.kept_c = as_operand(base_name(in.path) + ".c");
            check_output(in.kept_c, taken);
        }
        if (compile_only && in.kind != K_OBJECT) {
            in.o_file = out_name.empty() ? base_name(in.path) + ".o" : out_name;
            check_output(in.o_file, taken);
        }
        if (compile_only && in.kind == K_OBJECT)
            error("warning: `%s' not used because nothing is linked", in.path.c_str());
    }
    if (!compile_only && !run_mode) {
        if (out_name.empty())
            out_name = "a.out";
        check_output(out_name, taken);
    }
}

// find_home: the folders of the translator, the runtime header and the
// runtime library, from the place of this program.
static void find_home(const char *argv0)
{
    char buf[PATH_MAX];
    ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
    if (n > 0)
        buf[n] = '\0';
    else if (!strchr(argv0, '/') || !realpath(argv0, buf))
        fatal("unable to find the folder of this program");
    bin_dir = buf;
    bin_dir.erase(bin_dir.find_last_of('/'));
    if (bin_dir.empty())
        bin_dir = "/";

    include_dir = bin_dir + "/../include";
    lib_dir = bin_dir + "/../lib";
    std::string inst_include = bin_dir + "/" + OLCC_REL_INCLUDEDIR;
    std::string inst_lib = bin_dir + "/" + OLCC_REL_LIBDIR;
    if (access((include_dir + "/algol.h").c_str(), F_OK) != 0)
        include_dir = inst_include;
    if (access((lib_dir + "/libalgol.a").c_str(), F_OK) != 0)
        lib_dir = inst_lib;
    bundled_dir = bin_dir + "/../share/algol60/environments";
    if (access(bundled_dir.c_str(), F_OK) != 0)
        bundled_dir = bin_dir + "/" + OLCC_REL_DATADIR + "/algol60/environments";
}

// need: a part of the system that this run uses must be there.
static void need(const std::string &path, const char *what, int mode)
{
    if (access(path.c_str(), mode) != 0)
        fatal("%s `%s' not found - %s", what, path.c_str(), strerror(errno));
}

static void check_installation(void)
{
    bool algol = false, converted = false, compiled = false;
    for (const input &in : inputs) {
        algol |= in.kind <= K_FREE;
        converted |= in.kind != K_REFERENCE && in.kind <= K_FREE;
        compiled |= in.kind != K_OBJECT;
    }
    if (!compile_only)
        for (const input &in : env_inputs) {
            algol |= in.kind == K_REFERENCE;
            compiled = true;
        }
    if (algol)
        need(bin_dir + "/olpran", "translator", X_OK);
    if (converted)
        need(bin_dir + "/tuvolk", "converter", X_OK);
    if (compiled)
        need(include_dir + "/algol.h", "runtime header", R_OK);
    if (!compile_only)
        need(lib_dir + "/libalgol.a", "runtime library", R_OK);
}

/*----------------------------------------------------------------------------
 * Environments
 *
 * An environment is a folder: declarations.alg holds the headings of the
 * procedures that a machine's programs use without declaring them, as
 * top-level code procedure declarations; its other .alg files hold
 * precompiled procedures, and its .c files code procedures in C.  The
 * headings, joined into one line, go in front of the first line of every
 * Algol file, so that they act as a block around the program and every line
 * keeps its number; the procedures are built and linked from an archive, so
 * that a procedure of the user's own of the same name takes their place.
 *--------------------------------------------------------------------------*/

// read_file: the whole text of a file; false after reporting a fault.
static bool read_file(const std::string &path, std::string &text)
{
    FILE *f = fopen(path.c_str(), "rb");
    if (!f) {
        error("unable to open input file `%s' - %s", path.c_str(), strerror(errno));
        return false;
    }
    text.clear();
    char buf[8192];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, f)) > 0)
        text.append(buf, n);
    bool ok = !ferror(f);
    if (!ok)
        error("read error on `%s' - %s", path.c_str(), strerror(errno));
    fclose(f);
    return ok;
}

// folder_entries: the names in a folder, sorted, without the hidden ones;
// false when it cannot be read (errno tells why).
static bool folder_entries(const std::string &dir, strings &names)
{
    DIR *d = opendir(dir.c_str());
    if (!d)
        return false;
    errno = 0;
    while (struct dirent *e = readdir(d))
        if (e->d_name[0] != '.')
            names.push_back(e->d_name);
    int err = errno;
    closedir(d);
    errno = err;
    std::sort(names.begin(), names.end());
    return err == 0;
}

static bool is_folder(const std::string &path)
{
    struct stat st;
    return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// unknown_environment: the names of the bundled environments, for the
// message about a name that is none of them.
static void unknown_environment(void)
{
    strings names, bundled;
    if (folder_entries(bundled_dir, names))
        for (const std::string &n : names)
            if (is_folder(bundled_dir + "/" + n))
                bundled.push_back(n);
    std::string list;
    for (const std::string &n : bundled)
        list += (list.empty() ? "" : ", ") + n;
    if (list.empty())
        error("unknown environment `%s'; no environments are bundled", env_name.c_str());
    else
        error("unknown environment `%s'; the bundled environments are: %s", env_name.c_str(), list.c_str());
    fatal("a folder of your own is named with a slash, as in --env ./%s", env_name.c_str());
}

// load_environment: finds the folder of --env, reads its declarations and
// lists its procedures.
static void load_environment(void)
{
    if (env_name.empty())
        return;
    if (env_name.find('/') == std::string::npos) {
        env_dir = bundled_dir + "/" + env_name;
        if (!is_folder(env_dir))
            unknown_environment();
    } else {
        env_dir = env_name;
        struct stat st;
        if (stat(env_dir.c_str(), &st) != 0)
            fatal("unable to open environment `%s' - %s", env_dir.c_str(), strerror(errno));
        if (!S_ISDIR(st.st_mode))
            fatal("environment `%s' is not a folder", env_dir.c_str());
    }

    strings names;
    if (!folder_entries(env_dir, names))
        fatal("unable to read environment `%s' - %s", env_dir.c_str(), strerror(errno));
    if (!std::binary_search(names.begin(), names.end(), "declarations.alg"))
        fatal("environment `%s' has no declarations.alg", env_dir.c_str());
    std::string text;
    if (!read_file(env_dir + "/declarations.alg", text))
        exit(1);

    // One line, ending with a semicolon, then a blank before the program.
    for (char &c : text)
        if (c == '\n' || c == '\r')
            c = ' ';
    size_t end = text.find_last_not_of(" \t\f\v");
    text.erase(end == std::string::npos ? 0 : end + 1);
    if (!text.empty())
        env_prefix = text + (text.back() == ';' ? " " : "; ");

    for (const std::string &n : names) {
        input in;
        in.path = env_dir + "/" + n;
        in.kind = ends_with(n, ".alg") ? K_REFERENCE : ends_with(n, ".c") ? K_C : -1;
        in.from_env = true;
        if (in.kind >= 0 && n != "declarations.alg" && !is_folder(in.path))
            env_inputs.push_back(in);
    }
}

static void make_tmp_dir(void)
{
    const char *base = getenv("TMPDIR");
    if (!base || !*base)
        base = "/tmp";
    std::string templ = std::string(base) + "/olcc-XXXXXX";
    std::vector<char> name(templ.begin(), templ.end());
    name.push_back('\0');
    char full[PATH_MAX];
    if (!mkdtemp(name.data()))
        fatal("unable to create a temporary folder in `%s' - %s; set TMPDIR to a "
              "folder you can write to",
              base, strerror(errno));
    // Tools run in other folders too, so the name must be absolute.
    if (!realpath(name.data(), full)) {
        int err = errno;
        rmdir(name.data());
        fatal("unable to create a temporary folder in `%s' - %s", base, strerror(err));
    }
    tmp_dir = full;
}

static int remove_entry(const char *path, const struct stat *, int, struct FTW *)
{
    remove(path);
    return 0;
}

static void remove_tmp_dir(void)
{
    if (tmp_dir.empty())
        return;
    nftw(tmp_dir.c_str(), remove_entry, 16, FTW_DEPTH | FTW_PHYS);
    tmp_dir.clear();
}

// write_file: a file with the given text; false after reporting a fault.
static bool write_file(const std::string &path, const std::string &text)
{
    FILE *out = fopen(path.c_str(), "wb");
    if (!out) {
        error("unable to open output file `%s' - %s", path.c_str(), strerror(errno));
        return false;
    }
    bool ok = fwrite(text.data(), 1, text.size(), out) == text.size();
    if (fclose(out) != 0)
        ok = false;
    if (!ok)
        error("write error on `%s' - %s", path.c_str(), strerror(errno));
    return ok;
}

// copy_file: with -S the generated C text is copied out of the temporary
// folder once the translation has succeeded.
static bool copy_file(const std::string &from, const std::string &to)
{
    std::string text;
    return read_file(from, text) && write_file(to, text);
}

// make_dir: creates one folder, unless it is there already.
static bool make_dir(const std::string &dir)
{
    if (mkdir(dir.c_str(), 0700) == 0 || errno == EEXIST)
        return true;
    error("unable to create folder `%s' - %s", dir.c_str(), strerror(errno));
    return false;
}

// components: the parts of a path between its slashes, as written.
static strings components(const std::string &path)
{
    strings parts;
    size_t start = 0;
    while (start <= path.size()) {
        size_t slash = path.find('/', start);
        if (slash == std::string::npos)
            slash = path.size();
        parts.push_back(path.substr(start, slash - start));
        start = slash + 1;
    }
    return parts;
}

// split_path: the components of an absolute path, with "." and ".." taken
// away as written.
static strings split_path(const std::string &path)
{
    strings parts;
    for (const std::string &part : components(path))
        if (part == "..") {
            if (!parts.empty())
                parts.pop_back();
        } else if (!part.empty() && part != ".")
            parts.push_back(part);
    return parts;
}

// mirror_path: a place in the temporary folder from which the path of a
// converted file, exactly as the user wrote it, leads to the converted copy.
// olpran then runs in *cwd with that same path, so its diagnostics and the
// file name in the program's fault reports name the user's file.  An absolute
// path is first made relative to the current folder (olpran would open the
// original under it).  Returns false when the folders cannot be made.
static bool mirror_path(std::string &path, std::string &cwd, std::string &copy, int n)
{
    if (path[0] == '/') {
        char here[PATH_MAX];
        if (!getcwd(here, sizeof here)) {
            error("unable to find the current folder - %s", strerror(errno));
            return false;
        }
        // Up from here to the deepest folder shared with the path, then
        // down to the file.
        strings from = split_path(here), to = split_path(path);
        size_t k = 0;
        while (k < from.size() && k + 1 < to.size() && from[k] == to[k])
            k++;
        path.clear();
        for (size_t i = k; i < from.size(); i++)
            path += "../";
        for (size_t i = k; i < to.size(); i++)
            path += to[i] + (i + 1 < to.size() ? "/" : "");
    }

    // Count how far the path climbs above its start.
    strings parts = components(path);
    int depth = 0, up = 0;
    for (size_t i = 0; i + 1 < parts.size(); i++) {
        if (parts[i] == "..")
            depth--;
        else if (!parts[i].empty() && parts[i] != ".")
            depth++;
        if (-depth > up)
            up = -depth;
    }

    // Walk the folders of the path from a start that deep in the
    // temporary folder, making each one, as the kernel will walk them.
    std::string src = tmp_dir + "/src";
    cwd = src + "/" + std::to_string(n);
    if (!make_dir(src) || !make_dir(cwd))
        return false;
    for (int i = 0; i < up; i++)
        if (!make_dir(cwd += "/up"))
            return false;
    copy = cwd;
    for (size_t i = 0; i + 1 < parts.size(); i++) {
        if (parts[i] == "..")
            copy.erase(copy.find_last_of('/'));
        else if (!parts[i].empty() && parts[i] != "." && !make_dir(copy += "/" + parts[i]))
            return false;
    }
    copy += "/" + parts.back();
    return true;
}

/*----------------------------------------------------------------------------
 * Running tools
 *--------------------------------------------------------------------------*/

// The signals that end olcc when nobody handles them, apart from SIGPIPE
// (ignored: a reader that goes away must not end a run halfway) and those
// that only a fault of olcc itself raises.  Whichever of them arrives, the
// temporary folder is removed before olcc ends by the same signal.
static const int ending_signals[] = {
    SIGHUP, SIGINT, SIGQUIT, SIGTERM, SIGALRM, SIGUSR1, SIGUSR2, SIGXCPU, SIGXFSZ, SIGVTALRM, SIGPROF,
};
static sigset_t handled;             // those of them that olcc catches
static struct sigaction pipe_action; // SIGPIPE as olcc found it

// on_signal: notes the signal; olcc ends at its next step (check_caught),
// once the child that runs has ended, which is told of the signal too,
// except of an interrupt or a quit: the terminal sends those to the child
// by itself.
static void on_signal(int sig)
{
    caught_signal = sig;
    if (child_pid > 0 && sig != SIGINT && sig != SIGQUIT)
        kill(child_pid, sig);
}

// catch_signals: catches the ending signals, except those that olcc's
// caller had ignored (as for a command started with nohup or in the
// background), which stay ignored for olcc and its children.
static void catch_signals(void)
{
    struct sigaction act = {}, old;
    act.sa_handler = on_signal;
    sigfillset(&act.sa_mask);
    sigemptyset(&handled);
    for (int sig : ending_signals)
        if (sigaction(sig, nullptr, &old) == 0 && old.sa_handler != SIG_IGN) {
            sigaction(sig, &act, nullptr);
            sigaddset(&handled, sig);
        }
    struct sigaction ign = {};
    ign.sa_handler = SIG_IGN;
    sigaction(SIGPIPE, &ign, &pipe_action);
}

// check_caught: a signal that reached olcc ends it now, without leaving the
// temporary folder behind: the signal is raised again with its default
// action, so that olcc's caller learns of it as of any other program's.
static void check_caught(void)
{
    int sig = caught_signal;
    if (sig == 0)
        return;
    remove_tmp_dir();
    signal(sig, SIG_DFL);
    sigset_t one;
    sigemptyset(&one);
    sigaddset(&one, sig);
    sigprocmask(SIG_UNBLOCK, &one, nullptr);
    raise(sig);
    exit(128 + sig);
}

// run: runs argv[0] (searched in PATH when it holds no slash) with the
// arguments, in folder cwd when it is not null.  Returns the wait status,
// or -1 when the program could not be started (reported here).  A child
// ended by an interrupt or a quit ends olcc too.
static int run(const strings &argv, const char *cwd, const char *err_path = nullptr)
{
    check_caught();
    std::vector<char *> args;
    for (const std::string &a : argv)
        args.push_back(const_cast<char *>(a.c_str()));
    args.push_back(nullptr);

    // The child reports a failed exec through this pipe.
    int report[2];
    if (pipe(report) != 0) {
        error("unable to run `%s' - %s", argv[0].c_str(), strerror(errno));
        return -1;
    }
    fcntl(report[1], F_SETFD, FD_CLOEXEC);
    fflush(stdout);
    fflush(stderr);

    // No signal is handled between the fork and the note of the child,
    // so that every one reaches the child.
    sigset_t old_mask;
    sigprocmask(SIG_BLOCK, &handled, &old_mask);
    pid_t pid = fork();
    if (pid == 0) {
        close(report[0]);
        for (int sig : ending_signals)
            if (sigismember(&handled, sig))
                signal(sig, SIG_DFL);
        sigaction(SIGPIPE, &pipe_action, nullptr);
        sigprocmask(SIG_SETMASK, &old_mask, nullptr);
        int err = 0;
        int err_fd = err_path ? open(err_path, O_WRONLY | O_CREAT | O_TRUNC, 0600) : -1;
        if (err_path && (err_fd < 0 || dup2(err_fd, 2) < 0))
            err = errno;
        else if (cwd && chdir(cwd) != 0)
            err = errno;
        else {
            execvp(args[0], args.data());
            err = errno;
        }
        ssize_t written = write(report[1], &err, sizeof err);
        (void)written;
        _exit(127);
    }
    if (pid > 0)
        child_pid = pid;
    sigprocmask(SIG_SETMASK, &old_mask, nullptr);
    close(report[1]);
    int status = -1;
    if (pid < 0)
        error("unable to run `%s' - %s", argv[0].c_str(), strerror(errno));
    else {
        int err = 0;
        ssize_t got;
        while ((got = read(report[0], &err, sizeof err)) < 0 && errno == EINTR)
            ;
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR)
            ;
        child_pid = 0;
        if (got == (ssize_t)sizeof err) {
            error("unable to run `%s' - %s", argv[0].c_str(), strerror(err));
            status = -1;
        } else if (WIFSIGNALED(status) && (WTERMSIG(status) == SIGINT || WTERMSIG(status) == SIGQUIT) &&
                   sigismember(&handled, WTERMSIG(status)))
            caught_signal = WTERMSIG(status);
    }
    close(report[0]);
    check_caught();
    return status;
}

// succeeded: whether a tool ended with exit status 0; a tool killed by a
// signal is reported, since it cannot report anything itself.
static bool succeeded(int status, const std::string &tool)
{
    if (status == -1)
        return false;
    if (WIFSIGNALED(status)) {
        error("`%s' terminated by signal %d (%s)", tool.c_str(), WTERMSIG(status), strsignal(WTERMSIG(status)));
        return false;
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// words: splits CC, CFLAGS or LDFLAGS at white space.
static strings words(const char *text)
{
    strings w;
    std::string cur;
    for (const char *p = text; *p; p++)
        if (*p == ' ' || *p == '\t' || *p == '\n') {
            if (!cur.empty())
                w.push_back(cur);
            cur.clear();
        } else
            cur += *p;
    if (!cur.empty())
        w.push_back(cur);
    return w;
}

// Options that make the C code translated from Algol report an integer
// overflow, an integer division by zero or a real fault as a fault of the
// program instead of computing on: the runtime library supplies the handlers
// the checks call, so they are given when compiling, never when linking.
// -ftrapping-math keeps clang from folding 1.0 / 0 while compiling.
static const strings arithmetic_checks = {
    "-fsanitize=signed-integer-overflow,integer-divide-by-zero",
    "-fno-sanitize-recover=all",
    "-ftrapping-math",
};

// cc_command: CC from the environment, the given options, then CFLAGS from
// the environment.  When CFLAGS is not set at all it is -O2, or nothing with
// -g, so that the debugger finds every line and every variable.
static strings cc_command(const strings &opts)
{
    const char *cc = getenv("CC");
    strings cmd = words(cc && *cc ? cc : "cc");
    if (cmd.empty())
        cmd.push_back("cc");
    cmd.insert(cmd.end(), opts.begin(), opts.end());
    const char *cflags = getenv("CFLAGS");
    for (const std::string &w : words(cflags ? cflags : debug_lines ? "" : "-O2"))
        cmd.push_back(w);
    return cmd;
}

/*----------------------------------------------------------------------------
 * The steps of a build
 *--------------------------------------------------------------------------*/

// convert: tuvolk turns a file of the classic or a free representation into
// the reference representation, written to copy.
static bool convert(const input &in, const std::string &copy)
{
    std::string tool = bin_dir + "/tuvolk";
    strings argv = {tool};
    if (in.kind == K_FREE)
        argv.push_back(other_coding == 'm' ? "-m" : "-f");
    else if (in.kind == K_PUBLICATION)
        argv.push_back("-u");
    argv.insert(argv.end(), convert_opts.begin(), convert_opts.end());
    argv.insert(argv.end(), {"-o", copy, as_operand(in.path)});
    return succeeded(run(argv, nullptr), tool);
}

// prepare: the path under which olpran reads an Algol file, and the folder
// it runs in (empty for the current one).  That is the file itself, or a
// copy converted to the reference representation and/or headed by the
// environment's declarations, which olpran reads under the user's own path
// (mirror_path), so that its messages and the program's fault reports name
// the user's file.
static bool prepare(const input &in, int n, std::string &path, std::string &cwd)
{
    path = as_operand(in.path);
    cwd.clear();
    bool declare = !env_prefix.empty() && !in.from_env;
    if (in.kind == K_REFERENCE && !declare)
        return true;
    std::string copy, text;
    if (!mirror_path(path, cwd, copy, n))
        return false;
    if (in.kind != K_REFERENCE && !convert(in, copy))
        return false;
    if (!declare)
        return true;
    return read_file(in.kind == K_REFERENCE ? in.path : copy, text) && write_file(copy, env_prefix + text);
}

// translate: olpran writes the C text of an Algol file into the temporary
// folder; its diagnostics reach the user unchanged.
// pass_on_messages: olpran's messages, kept in a file, to the standard error
// stream; in an environment, less the warning about the pseudo procedure
// print, which the environment provides as a procedure of its own.
static void pass_on_messages(const std::string &path)
{
    static const char print_warning[] = ": warning: pseudo procedure `print' used";
    FILE *f = fopen(path.c_str(), "r");
    if (!f)
        return;
    std::string line;
    for (int c; (c = getc(f)) != EOF;) {
        line += (char)c;
        if (c != '\n')
            continue;
        size_t n = sizeof print_warning - 1;
        if (!(line.size() > n && line.compare(line.size() - 1 - n, n, print_warning) == 0))
            fputs(line.c_str(), stderr);
        line.clear();
    }
    fputs(line.c_str(), stderr);
    fclose(f);
}

static bool translate(input &in, int n)
{
    std::string path, cwd;
    if (!prepare(in, n, path, cwd))
        return false;
    in.c_file = tmp_dir + "/" + std::to_string(n) + "-" + base_name(in.path) + ".c";
    std::string tool = bin_dir + "/olpran";
    strings argv = {tool};
    argv.insert(argv.end(), translate_opts.begin(), translate_opts.end());
    argv.insert(argv.end(), {"-o", in.c_file, path});
    std::string messages = env_name.empty() ? "" : tmp_dir + "/olpran-messages";
    int status = run(argv, cwd.empty() ? nullptr : cwd.c_str(), messages.empty() ? nullptr : messages.c_str());
    if (!messages.empty())
        pass_on_messages(messages);
    if (!succeeded(status, tool))
        return false;
    if (in.kept_c.empty())
        return true;
    // The C compiler then reads the kept copy, so that its messages name
    // a file that is still there afterwards.
    if (!copy_file(in.c_file, in.kept_c))
        return false;
    in.c_file = in.kept_c;
    return true;
}

// keep_hint: where to see the C code translated from a file, for a C
// compiler that failed on it: option -S, where -S can keep it.
static std::string keep_hint(const input &in)
{
    if (!in.kept_c.empty())
        return " (kept in `" + in.kept_c + "')";
    if (in.from_env)
        return "";
    std::string kept = base_name(in.path) + ".c";
    for (const input &other : inputs)
        if (same_file(kept, other.path))
            return " (option -S keeps that code in `" + kept + "' when that is not one of the input files)";
    if (!writable_folder("."))
        return " (option -S keeps that code in `" + kept + "' when olcc runs in a folder you can write to)";
    return " (option -S keeps that code in `" + kept + "')";
}

// compile: the C compiler turns a C file into an object file.
static bool compile(input &in, int n)
{
    if (in.o_file.empty())
        in.o_file = tmp_dir + "/" + std::to_string(n) + "-" + base_name(in.path) + ".o";
    bool translated = in.kind <= K_FREE;
    strings argv = cc_command(translated ? arithmetic_checks : strings());
    argv.insert(argv.end(), compile_opts.begin(), compile_opts.end());
    argv.insert(argv.end(), include_opts.begin(), include_opts.end());
    argv.insert(argv.end(), {"-I" + include_dir, "-c", "-o", in.o_file, in.c_file});
    if (succeeded(run(argv, nullptr), argv[0]))
        return true;
    if (in.kind == K_C)
        error("C compiler `%s' failed on `%s'", argv[0].c_str(), in.path.c_str());
    else
        error("C compiler `%s' failed on the C code translated from `%s'%s", argv[0].c_str(), in.path.c_str(),
              keep_hint(in).c_str());
    return false;
}

// build: the object file of one input.
static bool build(input &in, int n)
{
    if (in.kind == K_OBJECT) {
        in.o_file = as_operand(in.path);
        return true;
    }
    if (in.kind == K_C)
        in.c_file = as_operand(in.path);
    else if (!translate(in, n))
        return false;
    return compile(in, n);
}

// build_environment: the environment's procedures, compiled and gathered
// into one archive for the link; n is the number of the last input.
static bool build_environment(int n)
{
    bool ok = true;
    strings argv = {"ar", "rcs", env_archive = tmp_dir + "/environment.a"};
    for (input &in : env_inputs)
        if (build(in, ++n))
            argv.push_back(in.o_file);
        else
            ok = false;
    return ok && succeeded(run(argv, nullptr), argv[0]);
}

// link: all objects, the user's libraries, the runtime and the C library's
// mathematics into one program.
static bool link(const std::string &program)
{
    strings argv = cc_command({});
    const char *ldflags = getenv("LDFLAGS");
    if (ldflags)
        for (const std::string &w : words(ldflags))
            argv.push_back(w);
    argv.insert(argv.end(), link_opts.begin(), link_opts.end());
    argv.insert(argv.end(), {"-o", program});
    for (const input &in : inputs)
        argv.push_back(in.o_file);
    argv.insert(argv.end(), lib_dir_opts.begin(), lib_dir_opts.end());
    argv.push_back("-L" + lib_dir);
    argv.insert(argv.end(), lib_opts.begin(), lib_opts.end());
    if (!env_archive.empty())
        argv.push_back(env_archive);
    argv.insert(argv.end(), {"-lalgol", "-lm"});
    if (succeeded(run(argv, nullptr), argv[0]))
        return true;
    error("linking `%s' failed", run_mode ? run_file.c_str() : program.c_str());
    return false;
}

// run_program: the -r mode's last step; the program's exit status becomes
// olcc's, and a program killed by a signal gives 128 plus its number, as a
// shell does (an interrupt from the terminal ends olcc by it, see run).
static int run_program(const std::string &program)
{
    strings argv = {program};
    argv.insert(argv.end(), run_args.begin(), run_args.end());
    int status = run(argv, nullptr);
    if (status == -1)
        return 1;
    if (WIFSIGNALED(status)) {
        // A program whose reader went away ends quietly, as in a shell.
        int sig = WTERMSIG(status);
        if (sig != SIGPIPE)
            error("program `%s' terminated by signal %d (%s)", run_file.c_str(), sig, strsignal(sig));
        return 128 + sig;
    }
    return WEXITSTATUS(status);
}

int main(int argc, char **argv)
{
    if (argc > 0 && argv[0][0] != '\0')
        invoked_as = argv[0];
    std::set_new_handler(out_of_storage);
    process_args(argc, argv);
    check_inputs();
    plan_outputs();
    find_home(argc > 0 ? argv[0] : "");
    load_environment();
    check_installation();

    catch_signals();
    make_tmp_dir();

    // Translate and compile every file, so that one run reports the
    // faults of all of them; link only when all succeeded.
    bool ok = true;
    int n = 0;
    for (input &in : inputs)
        if (!build(in, ++n))
            ok = false;
    if (ok && !compile_only && !env_inputs.empty())
        ok = build_environment(n);

    int status = ok ? 0 : 1;
    if (ok && !compile_only) {
        // In the temporary folder the program gets a folder of its own,
        // apart from the numbered intermediate files.
        std::string program = out_name;
        if (run_mode) {
            program = tmp_dir + "/run";
            if (!make_dir(program))
                ok = false;
            program += "/" + base_name(run_file);
        }
        if (!ok || !link(program))
            status = 1;
        else if (run_mode)
            status = run_program(program);
    }
    remove_tmp_dir();
    check_caught();
    return status;
}
