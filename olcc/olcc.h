// olcc.h - what the parts of olcc share: the inputs, the options of the
// command line, the places of the system's parts and the environment, each
// in a structure of its own that the steps are given.
#pragma once

#include <string>
#include <vector>

namespace olcc {

typedef std::vector<std::string> strings;

// The kind of an input file, by its name, the options and its look.
enum class kind { reference, classic, publication, free, c, object };

inline bool is_algol(kind k) { return k <= kind::free; }

struct input {
    std::string path; // as given on the command line ("-" for standard input)
    kind k = kind::reference;
    bool more_free = false; // kind::free with its operators as words (-m)
    bool from_env = false;  // one of the environment's own procedures
    bool from_stdin = false;
    std::string text;           // the text read from standard input
    std::string c_file;         // the C text compiled for it (Algol and C files)
    std::string kept_c;         // with -S or --keep-c: where the C text is kept
    std::string o_file;         // its object file, or the file itself (kind::object)
    bool declares_code = false; // its C text declares a code procedure
};

// Where the build stops: after the C text (-S), after the object files (-c),
// or with the program linked.
enum class last_step { c_text, object, program };

// How Algol files without a telling name are written: -f, -m, -u.
enum class coding { by_name, free, more_free, publication };

// Which translation olpran makes: --literal, --optimize, or as -g says.
enum class translation { as_debug_says, literal, optimized };

// What olcc says of the commands it runs: -v prints them, -### prints them
// and runs none.
enum class echo { none, print, print_only };

struct options {
    std::vector<input> inputs;
    std::string out_name; // -o
    last_step last = last_step::program;
    bool keep_c = false;  // --keep-c: keep the C text and go on
    bool run = false;     // -r
    std::string run_file; // the program file named after -r
    strings run_args;     // arguments for the program run
    coding other = coding::by_name;
    bool ignore_case = false; // -i
    strings convert_opts;     // passed to tuvolk
    strings translate_opts;   // passed to olpran
    translation tr = translation::as_debug_says;
    strings include_opts, lib_dir_opts, lib_opts; // -I, -L, -l
    strings compile_opts, link_opts;              // other C compiler options
    bool debug = false;                           // -g: the debugger shows Algol lines
    std::string env_name;                         // --env, as given
    echo commands = echo::none;
    // olpran's messages: with line, column, source line and caret
    // (-fno-diagnostics-show-caret: as olpran writes them alone), in colour
    // as -fdiagnostics-color says (auto, always or never)
    bool caret = true;
    std::string color = "auto";
};

// Places of the system's parts, found from the place of olcc itself.
struct places {
    std::string bin_dir, include_dir, lib_dir;
    std::string bundled_dir; // the bundled environments' declarations
};

// The environment of --env: the text put in front of every Algol file, what
// olpran is told, and its procedures, linked from one archive: the one built
// with the system for a bundled environment, or one made from the sources of
// a folder of the user's own.
struct environment {
    std::string dir;
    std::string declarations;  // its declarations.alg
    std::string prefix;        // that text as one line
    strings translate_opts;    // olpran's options for it (--x1)
    std::vector<input> inputs; // sources to build, for a folder of one's own
    std::string archive;
};

// ---- messages (tools.cpp) ----
extern const char *invoked_as;
void error(const char *fmt, ...) __attribute__((format(printf, 1, 2)));
[[noreturn]] void fatal(const char *fmt, ...) __attribute__((format(printf, 1, 2)));

// ---- the command line (options.cpp) ----
options read_options(int argc, char **argv);

// ---- files and folders (files.cpp) ----
bool ends_with(const std::string &s, const char *tail);
bool starts_with(const std::string &s, const char *head);
std::string base_name(const std::string &path);
std::string as_operand(const std::string &path);
bool same_file(const std::string &a, const std::string &b);
std::string folder_of(const std::string &path);
bool writable_folder(const std::string &dir);
bool is_folder(const std::string &path);
bool folder_entries(const std::string &dir, strings &names);
bool read_file(const std::string &path, std::string &text);
bool write_file(const std::string &path, const std::string &text);
bool copy_file(const std::string &from, const std::string &to);
bool make_dir(const std::string &dir);
bool mirror_path(std::string &path, std::string &cwd, std::string &copy, const std::string &tmp, int n);

// ---- inputs, outputs and places (plan.cpp) ----
void check_inputs(options &opt);
void plan_outputs(options &opt);
places find_home(const char *argv0);
void check_installation(const options &opt, const places &home, const environment &env);

// ---- environments (environments.cpp) ----
environment load_environment(const options &opt, const places &home);

// ---- the link in Algol terms (link.cpp) ----
// add_headings: appends to the C text of an Algol file the headings of its
// precompiled and code procedures, as symbols that the link compares.
void add_headings(input &in);
// check_headings: false, after a message for each, when a file calls a code
// procedure whose heading another file defines otherwise.
bool check_headings(const options &opt, const environment &env, const std::string &tmp);
// report_link: the linker's messages, kept in a file; after a failed link,
// the undefined and doubly defined procedures by their Algol names and the
// user's files, and the linker's own text for anything else.
void report_link(const options &opt, const environment &env, const std::string &tmp, const std::string &messages,
                 bool failed);

// ---- the steps of a build (steps.cpp) ----
int build_all(options &opt, const places &home, environment &env, const std::string &tmp);

} // namespace olcc
