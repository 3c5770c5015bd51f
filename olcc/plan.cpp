// Before anything is built: the inputs checked, the outputs named and
// checked, and the places of the system's parts found.

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

#include "recognize.h"

#ifndef OLCC_REL_LIBDIR
#define OLCC_REL_LIBDIR "../lib"
#endif
#ifndef OLCC_REL_INCLUDEDIR
#define OLCC_REL_INCLUDEDIR "../include"
#endif
#ifndef OLCC_REL_DATADIR
#define OLCC_REL_DATADIR "../share"
#endif

namespace olcc {

// kind_by_name: the kind of an input file by its extension, or by -f, -m or
// -u for other names; false when neither tells.
static bool kind_by_name(const std::string &path, coding other, kind &k)
{
    if (ends_with(path, ".alg"))
        k = kind::reference;
    else if (ends_with(path, ".a60"))
        k = kind::classic;
    else if (ends_with(path, ".c"))
        k = kind::c;
    else if (ends_with(path, ".o") || ends_with(path, ".a") || ends_with(path, ".so"))
        k = kind::object;
    else if (other == coding::by_name)
        return false;
    else
        k = other == coding::publication ? kind::publication : kind::free;
    return true;
}

// read_stdin: the program on standard input, read whole before anything
// runs (the program of -r then finds its input at an end).
static bool read_stdin(input &in)
{
    char buf[8192];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, stdin)) > 0)
        in.text.append(buf, n);
    if (ferror(stdin)) {
        error("read error on standard input - %s", strerror(errno));
        return false;
    }
    return true;
}

void check_inputs(options &opt)
{
    bool bad = false;
    for (input &in : opt.inputs) {
        struct stat st;
        if (in.from_stdin) {
            // an Algol file by -f, -m or -u, else by its look
            in.k = opt.other == coding::by_name       ? kind::reference
                   : opt.other == coding::publication ? kind::publication
                                                      : kind::free;
            if (!read_stdin(in) || !recognize(in, opt.other, opt.ignore_case))
                bad = true;
        } else if (stat(in.path.c_str(), &st) != 0 || access(in.path.c_str(), R_OK) != 0) {
            error("unable to open input file `%s' - %s", in.path.c_str(), strerror(errno));
            bad = true;
        } else if (S_ISDIR(st.st_mode)) {
            error("input file `%s' is a folder", in.path.c_str());
            bad = true;
        } else if (!kind_by_name(in.path, opt.other, in.k)) {
            error("unknown type of input file `%s'; use .alg, .a60, .c, .o or .a, "
                  "or -f or -m for the free representations and -u for the "
                  "publication one",
                  in.path.c_str());
            bad = true;
        } else if (!recognize(in, opt.other, opt.ignore_case))
            bad = true;
    }
    if (bad)
        exit(1);
}

// output_base: the name of an input without folder and extension, which
// its outputs take ("stdin" for standard input).
static std::string output_base(const input &in) { return in.from_stdin ? "stdin" : base_name(in.path); }

// check_output: an output must never replace one of the inputs or another
// output of the same run, and its folder must take it: that is said before
// anything is built, not by a tool that fails halfway.
static void check_output(const options &opt, const std::string &out, strings &taken)
{
    if (!writable_folder(folder_of(out)))
        fatal("unable to write output file `%s' - %s", out.c_str(), strerror(errno));
    for (const input &in : opt.inputs)
        if (!in.from_stdin && same_file(out, in.path))
            fatal("output file `%s' would replace input file `%s'", out.c_str(), in.path.c_str());
    for (const std::string &t : taken)
        if (same_file(out, t))
            fatal("output file `%s' would be written twice", out.c_str());
    taken.push_back(out);
}

void plan_outputs(options &opt)
{
    strings taken;
    bool c_text = opt.last == last_step::c_text;
    int written = 0;
    for (const input &in : opt.inputs)
        if (c_text ? is_algol(in.k) : in.k != kind::object)
            written++;
    if (!opt.out_name.empty() && opt.last != last_step::program && written != 1)
        fatal("option `-o' with `%s' needs exactly one file to %s", c_text ? "-S" : "-c",
              c_text ? "translate" : "compile");

    for (input &in : opt.inputs) {
        bool algol = is_algol(in.k);
        if (c_text && algol) {
            in.kept_c = as_operand(opt.out_name.empty() ? output_base(in) + ".c" : opt.out_name);
            check_output(opt, in.kept_c, taken);
        } else if (opt.keep_c && algol) {
            in.kept_c = as_operand(output_base(in) + ".c");
            check_output(opt, in.kept_c, taken);
        }
        if (opt.last == last_step::object && in.k != kind::object) {
            in.o_file = opt.out_name.empty() ? output_base(in) + ".o" : opt.out_name;
            check_output(opt, in.o_file, taken);
        }
        if (opt.last != last_step::program && (c_text ? !algol : in.k == kind::object))
            error("warning: `%s' not used because nothing is %s", in.path.c_str(), c_text ? "compiled" : "linked");
    }
    if (opt.last == last_step::program && !opt.run) {
        if (opt.out_name.empty())
            opt.out_name = "a.out";
        check_output(opt, opt.out_name, taken);
    }
}

places find_home(const char *argv0)
{
    places home;
    char buf[PATH_MAX];
    ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
    if (n > 0)
        buf[n] = '\0';
    else if (!strchr(argv0, '/') || !realpath(argv0, buf))
        fatal("unable to find the folder of this program");
    home.bin_dir = buf;
    home.bin_dir.erase(home.bin_dir.find_last_of('/'));
    if (home.bin_dir.empty())
        home.bin_dir = "/";

    // The build tree always uses ../include and ../lib; an installation
    // the folders relative to bin that it was configured with.
    home.include_dir = home.bin_dir + "/../include";
    home.lib_dir = home.bin_dir + "/../lib";
    if (access((home.include_dir + "/algol.h").c_str(), F_OK) != 0)
        home.include_dir = home.bin_dir + "/" + OLCC_REL_INCLUDEDIR;
    if (access((home.lib_dir + "/libalgol.a").c_str(), F_OK) != 0)
        home.lib_dir = home.bin_dir + "/" + OLCC_REL_LIBDIR;
    home.bundled_dir = home.bin_dir + "/../share/algol60/environments";
    if (access(home.bundled_dir.c_str(), F_OK) != 0)
        home.bundled_dir = home.bin_dir + "/" + OLCC_REL_DATADIR + "/algol60/environments";
    return home;
}

// need: a part of the system that this run uses must be there.
static void need(const std::string &path, const char *what, int mode)
{
    if (access(path.c_str(), mode) != 0)
        fatal("%s `%s' not found - %s", what, path.c_str(), strerror(errno));
}

void check_installation(const options &opt, const places &home, const environment &env)
{
    bool algol = false, converted = false, compiled = false, linked = opt.last == last_step::program;
    for (const input &in : opt.inputs) {
        algol |= is_algol(in.k);
        converted |= in.k != kind::reference && is_algol(in.k);
        compiled |= in.k != kind::object && opt.last != last_step::c_text;
    }
    if (linked)
        for (const input &in : env.inputs) {
            algol |= in.k == kind::reference;
            compiled = true;
        }
    if (algol)
        need(home.bin_dir + "/olpran", "translator", X_OK);
    if (converted)
        need(home.bin_dir + "/tuvolk", "converter", X_OK);
    if (compiled)
        need(home.include_dir + "/algol.h", "runtime header", R_OK);
    if (linked) {
        need(home.lib_dir + "/libalgol.a", "runtime library", R_OK);
        if (!env.archive.empty() && env.inputs.empty())
            need(env.archive, "environment library", R_OK);
    }
}

} // namespace olcc
