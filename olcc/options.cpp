// The command line: options, the help text and the version.

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "common/warnings.h"
#include "olcc.h"

#ifndef OLCC_VERSION
// The version that version() prints; a definition of OLCC_VERSION made when this file is compiled
// takes its place.
#define OLCC_VERSION "2.5"
#endif

namespace olcc {

// help() prints these lines in order, each on a line of its own, after the usage line; the empty
// first string leaves a blank line below it.
static const char *help_lines[] = {
    "",
    "Options:",
    "   --                   the arguments after it are files, even those",
    "                        that begin with -",
    "   -                    read an Algol file from standard input (stdin.alg)",
    "   -c                   compile only: write x.o for each x.alg, x.a60 and x.c",
    "   -e nnn, --errormax nnn",
    "                        translator's maximal error allowance (0 <= nnn <= 255)",
    "   -fdiagnostics-color[=auto|always|never], -fno-diagnostics-color",
    "                        colour the messages of the translator (and of the",
    "                        C compiler): auto (the default) on a terminal",
    "                        unless NO_COLOR is set",
    "   -fno-diagnostics-show-caret",
    "                        the translator's messages without column, source",
    "                        line and caret",
    "   --env name           translate every Algol file in the environment name,",
    "                        which declares a machine's standard procedures,",
    "                        and link its procedures; name is a bundled",
    "                        environment, or a folder of your own when it holds",
    "                        a slash (./name)",
    "   -f, --free-coding    Algol files are in the free representation",
    "                        (excluding operators), whatever their names",
    "   -g, -g...            let gdb step through the program in Algol lines:",
    "                        the literal translation, cc gets -g (CFLAGS",
    "                        defaults to none instead of -O2)",
    "   -h, --help           display this help information and exit(0)",
    "   -i, --ignore-case    converter converts letters to lower case",
    "   -Idir                search dir for C header files",
    "   -Wname, -Wno-name    give or suppress a warning of the translator",
    "                        (unused-variable, dummy-statement, ...: see olpran(1))",
    "   -O..., -W..., -Dname[=value], -D name, -Uname, -U name,",
    "   -std=..., -f..., -m..., -pthread",
    "                        passed on to the C compiler: -D, -U, -Wa, and -Wp,",
    "                        when compiling, -Wl, when linking, the others to",
    "                        both; -f and -m alone are the options above",
    "   --keep-c             keep the generated C code (x.c for x.alg or x.a60)",
    "                        and build on",
    "   -Ldir                search dir for libraries",
    "   -lname               link with library name",
    "   --linewidth nnn      translator's output line width (50 <= nnn <= 255)",
    "   --literal            the translator's literal translation, without -O",
    "                        (the default with -g: its C code is the one the",
    "                        debugger shows)",
    "   --optimize           the optimizing translation (olpran -O), the default",
    "   -m, --more-free      Algol files are in the free representation",
    "                        (including operators), whatever their names",
    "   -u, --unicode        Algol files are in the publication",
    "                        representation (UTF-8), whatever their names",
    "   -o filename, --output filename",
    "                        send the program (default a.out) or, with -c or",
    "                        -S, the object file or C code to filename",
    "   --old-sc             converter recognizes ., as semicolon",
    "   --old-ten            converter recognizes single apostrophe as ten symbol",
    "   -r file [args...], --run file [args...]",
    "                        build in a temporary folder, run the program with",
    "                        args and exit with its exit status",
    "   -S                   translate only: write x.c for each x.alg or x.a60",
    "   -v                   print each command on the standard error stream",
    "                        as it runs (alone: the version)",
    "   -###                 print the commands without running them",
    "   --version            display driver version and exit(0)",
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

// Prints to standard output and ends olcc with status 0. Arguments are handled left to right, so
// an invalid option before -h stops olcc with its own message first, and nothing after -h is
// looked at.
[[noreturn]] static void help()
{
    // The usage line names the program as invoked_as holds it, which is also the name the error
    // messages give.
    printf("Usage: %s [options...] file... [-r file [args...]]\n", invoked_as);
    for (const char *line : help_lines)
        printf("%s\n", line);
    exit(0);
}

// Reached by --version and by -v alone. Like help(), it exits with status 0, so no build starts.
[[noreturn]] static void version()
{
    printf("OLCC -- Algol 60 Compiler Driver, Version %s\n", OLCC_VERSION);
    printf("Copyright (C) 2026 the authors of this Algol 60 system.\n"
           "This is free software, distributed under the terms of the MIT licence.\n"
           "There is NO WARRANTY, to the extent permitted by law.\n");
    exit(0);
}

// number_option: checks the value of -e or --linewidth the way olpran reads
// it, so that a bad value is reported once, before anything is built.
static void number_option(const char *value, int low, const char *what)
{
    // strtol sets end to the first character it could not read, so any trailing text shows up in
    // the test below.
    char *end;
    // strtol sets errno only on overflow and leaves it alone otherwise, so it is cleared first; a
    // value too large for a long then fails here rather than passing as LONG_MAX.
    errno = 0;
    long n = strtol(value, &end, 10);
    // For example, "300" is over the common top of 255, "49" is under the low bound of 50 for the
    // line width, and "12x" stops at the x; each is fatal. A good value is passed to olpran in its
    // original text, not as n.
    if (*end != '\0' || errno != 0 || n < low || n > 255)
        fatal("invalid %s `%s'", what, value);
}

// message_option: takes an option of the form of the messages, which olcc
// gives olpran in its own way; the colour is passed on to the C compiler as
// given (gcc and clang know it), the caret is olpran's alone.  False for
// any other option.
static bool message_option(options &opt, const std::string &a)
{
    // sizeof color - 1 is the length of the prefix without its closing NUL, 20, so substr leaves
    // only the word after the '=': "-fdiagnostics-color=never" gives "never".
    static const char color[] = "-fdiagnostics-color=";
    // The caret options return before the pushes at the end, so the C compiler never sees them.
    if (a == "-fdiagnostics-show-caret" || a == "-fno-diagnostics-show-caret") {
        opt.caret = a == "-fdiagnostics-show-caret";
        return true;
    }
    if (starts_with(a, color)) {
        opt.color = a.substr(sizeof color - 1);
        // Anything but the three words is fatal, an empty word after the '=' included.
        if (opt.color != "auto" && opt.color != "always" && opt.color != "never")
            fatal("invalid argument `%s' of -fdiagnostics-color; use auto, always or never", opt.color.c_str());
    } else if (a == "-fdiagnostics-color")
        opt.color = "always";
    else if (a == "-fno-diagnostics-color")
        opt.color = "never";
    else
        return false;
    // Every colour option, in any of its three forms, reaches this point and goes to both the
    // compiling and the linking command, so the C compiler colours its messages the way olpran
    // does.
    opt.compile_opts.push_back(a);
    opt.link_opts.push_back(a);
    return true;
}

// cc_option: takes an option of the C compiler that olcc passes on, in
// the places where the C compiler would use it; false for any other.
static bool cc_option(options &opt, const std::string &a)
{
    // The tests run in order: -Wa, and -Wp, are caught before the general -W rule so that they go
    // to compiling only, and -Wl, likewise to linking only. A bare -D or -U never gets here, since
    // read_options takes it with its value first.
    bool compile = false, link = false;
    if (starts_with(a, "-D") || starts_with(a, "-U") || starts_with(a, "-Wa,") || starts_with(a, "-Wp,"))
        compile = true;
    else if (starts_with(a, "-Wl,"))
        link = true;
    else if (starts_with(a, "-g"))
        compile = link = opt.debug = true;
    else if (starts_with(a, "-O") || starts_with(a, "-W") || starts_with(a, "-std=") || a == "-pthread" ||
             (a.size() > 2 && (starts_with(a, "-f") || starts_with(a, "-m"))))
        compile = link = true;
    if (compile)
        opt.compile_opts.push_back(a);
    if (link)
        opt.link_opts.push_back(a);
    // False when the option fits neither list; read_options then reports it as invalid.
    return compile || link;
}

// Only the path and whether it is standard input are set here; every other field of the input
// keeps its default.
static void add_input(options &opt, const std::string &path)
{
    input in;
    in.path = path;
    in.from_stdin = path == "-";
    opt.inputs.push_back(in);
}

// Reads argv once, left to right. Options that take a value consume the next argument, and the -r
// option consumes all the rest. The settings that follow from several options, and the conflicts
// between them, are worked out only after the loop, so the order of, say, -r and -c makes no
// difference to them.
options read_options(int argc, char **argv)
{
    options opt;
    // The value of an option is the whole next argument, whatever it is.
    auto value_of = [&](int &i, const char *missing) -> const char * {
        if (i + 1 >= argc)
            fatal("%s", missing);
        // Incrementing i makes the loop skip the value. A value that begins with - is taken as it
        // stands, so "-o -x" names the output "-x".
        return argv[++i];
    };

    bool files_only = false, verbose = false;
    for (int i = 1; i < argc; i++) {
        std::string a = argv[i];
        // An empty argument has a[0] == '\0' and so becomes an input file. files_only is tested
        // first, so a second "--" is a file too.
        if (files_only || a[0] != '-' || a == "-")
            add_input(opt, a);
        else if (a == "--")
            files_only = true;
        else if (a == "-h" || a == "--help")
            help();
        else if (a == "--version")
            version();
        else if (a == "-v")
            verbose = true;
        else if (a == "-###")
            opt.commands = echo::print_only;
        else if (a == "-c")
            opt.last = opt.last == last_step::c_text ? last_step::c_text : last_step::object;
        else if (a == "-S")
            opt.last = last_step::c_text;
        else if (a == "--keep-c")
            opt.keep_c = true;
        else if (a == "-o" || a == "--output") {
            const char *v = value_of(i, "no output file name specified");
            // A second -o is fatal even when it names the same file.
            if (!opt.out_name.empty())
                fatal("only one output file allowed");
            if (*v == '\0')
                fatal("empty output file name");
            opt.out_name = v;
        } else if (a == "-r" || a == "--run") {
            const char *v = value_of(i, "no program file specified after `-r'");
            opt.run = true;
            opt.run_file = v;
            // The program file is also an input, so it is built like any other file.
            add_input(opt, v);
            // Everything after the program file is the program's own.
            for (i++; i < argc; i++)
                opt.run_args.push_back(argv[i]);
        } else if (a == "-f" || a == "--free-coding")
            opt.other = coding::free;
        else if (a == "-m" || a == "--more-free")
            opt.other = coding::more_free;
        else if (a == "-u" || a == "--unicode")
            opt.other = coding::publication;
        else if (a == "-i" || a == "--ignore-case") {
            // The flag is kept for olcc itself and also passed on to tuvolk as -i.
            opt.ignore_case = true;
            opt.convert_opts.push_back("-i");
        } else if (a == "--old-sc")
            opt.convert_opts.push_back("-s");
        else if (a == "--old-ten")
            opt.convert_opts.push_back("-t");
        else if (a == "-w" || a == "--nowarn")
            opt.translate_opts.push_back("-w");
        else if (starts_with(a, "-W") && common::is_warning_name(a.c_str() + (starts_with(a, "-Wno-") ? 5 : 2)))
            opt.translate_opts.push_back(a); // one of the translator's warnings, not the C compiler's
        else if (a == "-e" || a == "--errormax") {
            const char *v = value_of(i, "no error count specified");
            number_option(v, 0, "error count");
            // olpran gets the option and the value as two separate arguments, the value in the
            // text the user gave.
            opt.translate_opts.push_back("-e");
            opt.translate_opts.push_back(v);
        } else if (a == "--env") {
            const char *v = value_of(i, "no environment specified after `--env'");
            if (!opt.env_name.empty())
                fatal("only one environment allowed");
            if (*v == '\0')
                fatal("empty environment name");
            opt.env_name = v;
        } else if (a == "--optimize")
            opt.tr = translation::optimized;
        else if (a == "--literal")
            opt.tr = translation::literal;
        else if (a == "--linewidth") {
            const char *v = value_of(i, "no line width specified");
            number_option(v, 50, "line width");
            opt.translate_opts.push_back("-l");
            opt.translate_opts.push_back(v);
        } else if (a == "-I" || a == "-L") {
            const char *v = value_of(i, "no folder specified");
            (a == "-I" ? opt.include_opts : opt.lib_dir_opts).push_back(a + v);
        } else if (a.size() > 2 && (starts_with(a, "-I") || starts_with(a, "-L")))
            (a[1] == 'I' ? opt.include_opts : opt.lib_dir_opts).push_back(a);
        else if (a.size() > 2 && starts_with(a, "-l"))
            opt.lib_opts.push_back(a);
        else if (a == "-D" || a == "-U")
            opt.compile_opts.push_back(a + value_of(i, "no macro name specified"));
        else if (!message_option(opt, a) && !cc_option(opt, a))
            fatal("invalid option `%s'; try %s --help", a.c_str(), invoked_as);
    }

    // -v alone asks for the version, as of a C compiler driver.
    if (verbose && opt.inputs.empty() && opt.commands == echo::none)
        version();
    if (verbose && opt.commands == echo::none)
        opt.commands = echo::print;
    // olpran always writes #line, and the C compiler always writes line
    // tables, so that a fault report names the Algol lines; -g adds the rest
    // of the debugger's information.
    opt.translate_opts.push_back("-g");
    // For example, -g alone gives the literal translation and no -g gives the optimized one, while
    // an explicit --optimize or --literal overrides -g either way.
    if (opt.tr == translation::as_debug_says)
        opt.tr = opt.debug ? translation::literal : translation::optimized;
    if (opt.tr == translation::optimized)
        opt.translate_opts.push_back("-O");
    if (opt.inputs.empty())
        fatal("no input files; try %s --help", invoked_as);
    int from_stdin = 0;
    // Each true from_stdin counts as 1, so "-" given twice, or given again as the program file of
    // -r, is caught here.
    for (const input &in : opt.inputs)
        from_stdin += in.from_stdin;
    if (from_stdin > 1)
        fatal("standard input (-) can be read only once");
    // These checks come after the loop, so -r conflicts with -c, -S or -o in whatever order they
    // appear; -r together with --keep-c is allowed.
    if (opt.run && opt.last == last_step::object)
        fatal("options `-r' and `-c' cannot be combined");
    if (opt.run && opt.last == last_step::c_text)
        fatal("options `-r' and `-S' cannot be combined");
    if (opt.run && !opt.out_name.empty())
        fatal("options `-r' and `-o' cannot be combined");
    return opt;
}

} // namespace olcc
