// The steps of a build: conversion (tuvolk), translation (olpran),
// compilation and the link (the C compiler), the environment's archive, and
// the run of the program with -r.

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

#include "tools.h"

namespace olcc {

// What every step is given: the options, the places, the environment and
// the temporary folder of the run.
struct build {
    options &opt;
    const places &home;
    environment &env;
    const std::string &tmp;
};

// The name under which olpran and tuvolk read standard input, and which
// their messages and the program's fault reports give.
static const char stdin_name[] = "<stdin>";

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

// Line tables alone (gcc and clang alike), from which a fault report finds
// the Algol lines of the program counter and the return addresses; -g gives
// the debugger everything instead.
static const char line_tables[] = "-g1";

// cc_command: CC from the environment, the given options, then CFLAGS from
// the environment.  When CFLAGS is not set at all it is -O2, or nothing with
// -g, so that the debugger finds every line and every variable.
static strings cc_command(const build &b, const strings &opts)
{
    const char *cc = getenv("CC");
    strings cmd = words(cc && *cc ? cc : "cc");
    if (cmd.empty())
        cmd.push_back("cc");
    cmd.insert(cmd.end(), opts.begin(), opts.end());
    const char *cflags = getenv("CFLAGS");
    for (const std::string &w : words(cflags ? cflags : b.opt.debug ? "" : "-O2"))
        cmd.push_back(w);
    return cmd;
}

// convert: tuvolk turns a file of the classic, the publication or a free
// representation into the reference representation, written to copy.
static bool convert(const build &b, const input &in, const std::string &source, const std::string &cwd,
                    const std::string &copy)
{
    std::string tool = b.home.bin_dir + "/tuvolk";
    strings argv = {tool};
    if (in.k == kind::free)
        argv.push_back(in.more_free ? "-m" : "-f");
    else if (in.k == kind::publication)
        argv.push_back("-u");
    argv.insert(argv.end(), b.opt.convert_opts.begin(), b.opt.convert_opts.end());
    argv.insert(argv.end(), {"-o", copy, as_operand(source)});
    return succeeded(run(argv, {.cwd = cwd}), tool);
}

// prepare: the path under which olpran reads an Algol file, and the folder
// it runs in (empty for the current one).  That is the file itself, or a
// copy converted to the reference representation and/or headed by the
// environment's declarations, which olpran reads under the user's own path
// (mirror_path), so that its messages and the program's fault reports name
// the user's file.  Standard input is read under the name <stdin>.
static bool prepare(const build &b, const input &in, int n, std::string &path, std::string &cwd)
{
    path = in.from_stdin ? stdin_name : as_operand(in.path);
    cwd.clear();
    bool declare = !b.env.prefix.empty() && !in.from_env;
    if (in.k == kind::reference && !declare && !in.from_stdin)
        return true;
    std::string copy, text, source = in.path, source_cwd;
    if (!mirror_path(path, cwd, copy, b.tmp, n))
        return false;
    if (in.from_stdin) {
        // a folder of its own, where tuvolk reads it under the same name
        source_cwd = b.tmp + "/stdin";
        source = stdin_name;
        if (!make_dir(source_cwd) || !write_file(source_cwd + "/" + source, in.text))
            return false;
        if (in.k == kind::reference && !declare)
            return write_file(copy, in.text);
    }
    if (in.k != kind::reference && !convert(b, in, source, source_cwd, copy))
        return false;
    if (!declare || dry_run())
        return true;
    if (in.k == kind::reference)
        text = in.from_stdin ? in.text : "";
    if (in.k == kind::reference && !in.from_stdin && !read_file(in.path, text))
        return false;
    if (in.k != kind::reference && !read_file(copy, text))
        return false;
    return write_file(copy, b.env.prefix + text);
}

// plain_text: a line of olpran's without the escapes of its colours.
static std::string plain_text(const std::string &line)
{
    std::string plain;
    for (size_t i = 0; i < line.size(); i++)
        if (line[i] == '\033' && i + 1 < line.size() && line[i + 1] == '[') {
            i += 2;
            while (i < line.size() && !isalpha((unsigned char)line[i]))
                i++;
        } else
            plain += line[i];
    return plain;
}

// shows_source: whether a line is one of those that follow a message with
// --caret: the source line ("   12 | text") or the caret line ("      |  ^").
static bool shows_source(const std::string &plain)
{
    size_t i = plain.find_first_not_of(' ');
    if (i == std::string::npos || i == 0)
        return false;
    while (i < plain.size() && isdigit((unsigned char)plain[i]))
        i++;
    return plain.compare(i, 2, " |") == 0 || plain.compare(i, 1, "|") == 0;
}

// pass_on_messages: olpran's messages, kept in a file, to the standard error
// stream; in an environment, less the warning about the pseudo procedure
// print, which the environment provides as a procedure of its own, and the
// source and caret lines that follow it.
static void pass_on_messages(const std::string &path)
{
    // with --caret the warning's name follows it
    static const char print_warning[] = ": warning: pseudo procedure `print' used",
                      named_print_warning[] = ": warning: pseudo procedure `print' used [-Wpseudo-procedure]";
    FILE *f = fopen(path.c_str(), "r");
    if (!f)
        return;
    std::string line;
    bool dropping = false;
    for (int c; (c = getc(f)) != EOF;) {
        line += (char)c;
        if (c != '\n')
            continue;
        std::string plain = plain_text(line);
        plain.pop_back();
        if (ends_with(plain, print_warning) || ends_with(plain, named_print_warning))
            dropping = true;
        else if (!(dropping && shows_source(plain))) {
            dropping = false;
            fputs(line.c_str(), stderr);
        }
        line.clear();
    }
    fputs(line.c_str(), stderr);
    fclose(f);
}

// message_options: what olpran is told of the form of its messages: the
// line, column, source line and caret, and colour or none, which olcc
// decides, since olpran's messages may reach the terminal through a file:
// auto means colour when olcc's standard error is a terminal that is not
// dumb and NO_COLOR is not set (or empty), as the C compilers do.
static strings message_options(const options &opt)
{
    strings o;
    if (opt.caret)
        o.push_back("--caret");
    bool color = opt.color == "always";
    if (opt.color == "auto") {
        const char *no_color = getenv("NO_COLOR"), *term = getenv("TERM");
        color = isatty(2) && !(no_color && *no_color) && !(term && strcmp(term, "dumb") == 0);
    }
    o.push_back(color ? "-fdiagnostics-color=always" : "-fdiagnostics-color=never");
    return o;
}

// translate: olpran writes the C text of an Algol file into the temporary
// folder (or, with -S, where it is kept); its diagnostics reach the user
// unchanged.
static bool translate(const build &b, input &in, int n)
{
    std::string path, cwd;
    if (!prepare(b, in, n, path, cwd))
        return false;
    std::string base = in.from_stdin ? "stdin" : base_name(in.path);
    in.c_file = b.tmp + "/" + std::to_string(n) + "-" + base + ".c";
    std::string tool = b.home.bin_dir + "/olpran";
    strings argv = {tool};
    argv.insert(argv.end(), b.opt.translate_opts.begin(), b.opt.translate_opts.end());
    for (const std::string &o : message_options(b.opt))
        argv.push_back(o);
    if (!b.opt.env_name.empty()) {
        argv.insert(argv.end(), b.env.translate_opts.begin(), b.env.translate_opts.end());
        if (!b.env.prefix.empty() && !in.from_env)
            argv.insert(argv.end(), {"--declarations", b.env.declarations});
    }
    argv.insert(argv.end(), {"-o", in.c_file, path});
    std::string messages = b.opt.env_name.empty() ? "" : b.tmp + "/olpran-messages";
    int status = run(argv, {.cwd = cwd, .err_path = messages});
    if (!messages.empty())
        pass_on_messages(messages);
    if (!succeeded(status, tool))
        return false;
    if (in.kept_c.empty())
        return true;
    // The C compiler then reads the kept copy, so that its messages name
    // a file that is still there afterwards.
    if (!dry_run() && !copy_file(in.c_file, in.kept_c))
        return false;
    in.c_file = in.kept_c;
    return true;
}

// keep_hint: where to see the C code translated from a file, for a C
// compiler that failed on it: option -S, where -S can write it.
static std::string keep_hint(const build &b, const input &in)
{
    if (!in.kept_c.empty())
        return " (kept in `" + in.kept_c + "')";
    if (in.from_env)
        return "";
    std::string kept = (in.from_stdin ? "stdin" : base_name(in.path)) + ".c";
    for (const input &other : b.opt.inputs)
        if (!other.from_stdin && same_file(kept, other.path))
            return " (option -S writes that code to `" + kept + "' when that is not one of the input files)";
    if (!writable_folder("."))
        return " (option -S writes that code to `" + kept + "' when olcc runs in a folder you can write to)";
    return " (option -S writes that code to `" + kept + "')";
}

// compile: the C compiler turns a C file into an object file; C text
// translated from Algol gets the arithmetic checks and line tables.
static bool compile(const build &b, input &in, int n)
{
    std::string base = in.from_stdin ? "stdin" : base_name(in.path);
    if (in.o_file.empty())
        in.o_file = b.tmp + "/" + std::to_string(n) + "-" + base + ".o";
    strings flags;
    if (is_algol(in.k)) {
        flags = arithmetic_checks;
        if (!b.opt.debug)
            flags.push_back(line_tables);
    }
    if (is_algol(in.k) && !dry_run())
        add_headings(in);
    strings argv = cc_command(b, flags);
    argv.insert(argv.end(), b.opt.compile_opts.begin(), b.opt.compile_opts.end());
    argv.insert(argv.end(), b.opt.include_opts.begin(), b.opt.include_opts.end());
    argv.insert(argv.end(), {"-I" + b.home.include_dir, "-c", "-o", in.o_file, in.c_file});
    if (succeeded(run(argv), argv[0]))
        return true;
    if (in.k == kind::c)
        error("C compiler `%s' failed on `%s'", argv[0].c_str(), in.path.c_str());
    else
        error("C compiler `%s' failed on the C code translated from `%s'%s", argv[0].c_str(),
              in.from_stdin ? stdin_name : in.path.c_str(), keep_hint(b, in).c_str());
    return false;
}

// build_one: the object file of one input, or with -S its C text.
static bool build_one(const build &b, input &in, int n)
{
    if (in.k == kind::object) {
        in.o_file = as_operand(in.path);
        return true;
    }
    if (in.k == kind::c) {
        if (b.opt.last == last_step::c_text)
            return true;
        in.c_file = as_operand(in.path);
    } else if (!translate(b, in, n))
        return false;
    return b.opt.last == last_step::c_text || compile(b, in, n);
}

// build_environment: the procedures of an environment folder of the user's
// own, compiled and gathered into one archive for the link; n is the number
// of the last input.
static bool build_environment(const build &b, int n)
{
    bool ok = true;
    strings argv = {"ar", "rcs", b.env.archive = b.tmp + "/environment.a"};
    for (input &in : b.env.inputs)
        if (build_one(b, in, ++n))
            argv.push_back(in.o_file);
        else
            ok = false;
    return ok && succeeded(run(argv), argv[0]);
}

// link: all objects, the user's libraries, the environment, the runtime and
// the C library's mathematics into one program.  With -g, the debugger's
// Algol support is linked too where the system has it.
static bool link(const build &b, const std::string &program)
{
    strings argv = cc_command(b, {});
    const char *ldflags = getenv("LDFLAGS");
    if (ldflags)
        for (const std::string &w : words(ldflags))
            argv.push_back(w);
    argv.insert(argv.end(), b.opt.link_opts.begin(), b.opt.link_opts.end());
    argv.insert(argv.end(), {"-o", program});
    for (const input &in : b.opt.inputs)
        argv.push_back(in.o_file);
    std::string gdb_support = b.home.lib_dir + "/algol60-gdb.o";
    if (b.opt.debug && access(gdb_support.c_str(), R_OK) == 0)
        argv.push_back(gdb_support);
    argv.insert(argv.end(), b.opt.lib_dir_opts.begin(), b.opt.lib_dir_opts.end());
    argv.push_back("-L" + b.home.lib_dir);
    argv.insert(argv.end(), b.opt.lib_opts.begin(), b.opt.lib_opts.end());
    if (!b.env.archive.empty())
        argv.push_back(b.env.archive);
    argv.insert(argv.end(), {"-lalgol", "-lm"});
    const char *shown = b.opt.run ? b.opt.run_file.c_str() : program.c_str();
    if (!check_headings(b.opt, b.env, b.tmp)) {
        error("linking `%s' failed", shown);
        return false;
    }
    // The linker's messages are kept, to be told in Algol terms.
    std::string messages = b.tmp + "/link-messages";
    bool ok = succeeded(run(argv, {.err_path = messages}), argv[0]);
    report_link(b.opt, b.env, b.tmp, messages, !ok);
    if (ok)
        return true;
    error("linking `%s' failed", shown);
    return false;
}

// run_program: the -r mode's last step; the program's exit status becomes
// olcc's, and a program killed by a signal gives 128 plus its number, as a
// shell does (an interrupt from the terminal ends olcc by it, see run).
static int run_program(const build &b, const std::string &program)
{
    strings argv = {program};
    argv.insert(argv.end(), b.opt.run_args.begin(), b.opt.run_args.end());
    int status = run(argv);
    if (status == -1)
        return 1;
    if (WIFSIGNALED(status)) {
        // A program whose reader went away ends quietly, as in a shell.
        int sig = WTERMSIG(status);
        if (sig != SIGPIPE)
            error("program `%s' terminated by signal %d (%s)", b.opt.run_file.c_str(), sig, strsignal(sig));
        return 128 + sig;
    }
    return WEXITSTATUS(status);
}

int build_all(options &opt, const places &home, environment &env, const std::string &tmp)
{
    build b{opt, home, env, tmp};
    // Translate and compile every file, so that one run reports the
    // faults of all of them; link only when all succeeded.
    bool ok = true;
    int n = 0;
    for (input &in : opt.inputs)
        if (!build_one(b, in, ++n))
            ok = false;
    bool linked = opt.last == last_step::program;
    if (ok && linked && !env.inputs.empty())
        ok = build_environment(b, n);
    if (!ok || !linked)
        return ok ? 0 : 1;

    // In the temporary folder the program gets a folder of its own, apart
    // from the numbered intermediate files.
    std::string program = opt.out_name;
    if (opt.run) {
        program = tmp + "/run";
        if (!make_dir(program))
            return 1;
        program += "/" + (opt.inputs.back().from_stdin ? std::string("stdin") : base_name(opt.run_file));
    }
    if (!link(b, program))
        return 1;
    return opt.run ? run_program(b, program) : 0;
}

} // namespace olcc
