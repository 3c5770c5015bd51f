// Environments.
//
// An environment is a folder: declarations.alg holds the headings of the
// procedures that a machine's programs use without declaring them, as
// top-level code procedure declarations; its other .alg files hold
// precompiled procedures, and its .c files code procedures in C; a file
// translator-options may ask olpran for the machine's own rules (--x1).
// The headings, joined into one line, go in front of the first line of every
// Algol file, so that they act as a block around the program and every line
// keeps its number; olpran is told where that line comes from, so that its
// messages about an environment's procedure name the declaration itself.
// The procedures are linked from an archive, so that a procedure of the
// user's own of the same name takes their place.  A bundled environment's
// archive is built with the system (lib/algol60/NAME.a); a folder of the
// user's own is compiled into one at every build.

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include "olcc.h"

namespace olcc {

// The options of olpran that an environment may ask for.
static const char *const environment_options[] = {"--x1"};

// unknown_environment: the names of the bundled environments, for the
// message about a name that is none of them.
[[noreturn]] static void unknown_environment(const std::string &name, const places &home)
{
    strings names;
    std::string list;
    if (folder_entries(home.bundled_dir, names))
        for (const std::string &n : names)
            if (is_folder(home.bundled_dir + "/" + n))
                list += (list.empty() ? "" : ", ") + n;
    if (list.empty())
        error("unknown environment `%s'; no environments are bundled", name.c_str());
    else
        error("unknown environment `%s'; the bundled environments are: %s", name.c_str(), list.c_str());
    fatal("a folder of your own is named with a slash, as in --env ./%s", name.c_str());
}

// translator_options: the words of the folder's translator-options, each one
// that olcc knows.
static strings translator_options(const std::string &dir)
{
    std::string path = dir + "/translator-options", text;
    strings words;
    if (access(path.c_str(), F_OK) != 0)
        return words;
    if (!read_file(path, text))
        exit(1);
    std::string w;
    for (size_t i = 0; i <= text.size(); i++) {
        if (i < text.size() && !strchr(" \t\r\n", text[i])) {
            w += text[i];
            continue;
        }
        if (w.empty())
            continue;
        bool known = false;
        for (const char *o : environment_options)
            known |= w == o;
        if (!known)
            fatal("environment `%s': unknown translator option `%s' in translator-options", dir.c_str(), w.c_str());
        words.push_back(w);
        w.clear();
    }
    return words;
}

environment load_environment(const options &opt, const places &home)
{
    environment env;
    if (opt.env_name.empty())
        return env;
    const std::string &name = opt.env_name;
    bool bundled = name.find('/') == std::string::npos;
    if (bundled) {
        env.dir = home.bundled_dir + "/" + name;
        if (!is_folder(env.dir))
            unknown_environment(name, home);
    } else {
        env.dir = name;
        struct stat st;
        if (stat(env.dir.c_str(), &st) != 0)
            fatal("unable to open environment `%s' - %s", env.dir.c_str(), strerror(errno));
        if (!S_ISDIR(st.st_mode))
            fatal("environment `%s' is not a folder", env.dir.c_str());
    }

    strings names;
    if (!folder_entries(env.dir, names))
        fatal("unable to read environment `%s' - %s", env.dir.c_str(), strerror(errno));
    if (!std::binary_search(names.begin(), names.end(), "declarations.alg"))
        fatal("environment `%s' has no declarations.alg", env.dir.c_str());
    // Messages name the declarations by a path that holds wherever olpran
    // runs.
    env.declarations = env.dir + "/declarations.alg";
    std::string text;
    if (!read_file(env.declarations, text))
        exit(1);
    char full[PATH_MAX];
    if (realpath(env.declarations.c_str(), full))
        env.declarations = full;

    // One line, ending with a semicolon, then a blank before the program;
    // every character keeps its place, which olpran counts on.
    for (char &c : text)
        if (c == '\n' || c == '\r')
            c = ' ';
    size_t end = text.find_last_not_of(" \t\f\v");
    text.erase(end == std::string::npos ? 0 : end + 1);
    if (!text.empty())
        env.prefix = text + (text.back() == ';' ? " " : "; ");
    env.translate_opts = translator_options(env.dir);

    // A bundled environment built with the system comes as its archive.
    if (bundled) {
        env.archive = home.lib_dir + "/algol60/" + name + ".a";
        if (access(env.archive.c_str(), F_OK) == 0)
            return env;
        env.archive.clear();
    }
    for (const std::string &n : names) {
        input in;
        in.path = env.dir + "/" + n;
        in.from_env = true;
        bool known = ends_with(n, ".alg") || ends_with(n, ".c");
        in.k = ends_with(n, ".alg") ? kind::reference : kind::c;
        if (known && n != "declarations.alg" && !is_folder(in.path))
            env.inputs.push_back(in);
    }
    return env;
}

} // namespace olcc
