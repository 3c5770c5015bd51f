// The link in Algol terms: the headings of the procedures that the files of
// a program define and declare as code, compared before the link, and the
// C linker's complaints about undefined or doubly defined procedures told
// by the procedures' Algol names and the user's files.
//
// Every top-level procedure of an Algol file is the C function NAME_0, and
// the prototypes at the head of the C text that olpran writes tell, in
// their comments, whether the file defines it (a precompiled procedure) or
// only declares it (a code procedure), its type, and the kind, type and
// value or name of each parameter.  Before compiling that text, olcc
// appends to it one local symbol per such procedure whose name holds the
// heading: alg_heading_defines_hyp_0_r_vr_vr for
//
//     real procedure hyp(a, b); value a, b; real a, b; ...
//
// and alg_heading_expects_... for a code procedure.  The symbols are
// constant bytes that nothing refers to: the program does the same with
// them, and an object file made by olcc -c links by hand as before.  At the
// link, olcc reads the symbols of every object file (readelf): an object that
// calls NAME_0 and expects one heading while another defines a different
// one is an error, reported before the linker runs.  A code procedure
// written in C defines no heading, and is not compared.

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <unistd.h>

#include "tools.h"

namespace olcc {

static const char heading_prefix[] = "alg_heading_";

/*----------------------------------------------------------------------------
 * Headings
 *
 * A heading is written as the procedure's type letter and a code for each
 * parameter, joined by '_': the type letters are r (real), i (integer),
 * b (Boolean) and n (no type); a parameter is v (by value) or n (by name)
 * followed by its kind: a type letter for a simple parameter, a and a type
 * letter for an array, p and a type letter for a procedure, l for a label,
 * w for a switch, s for a string.
 *--------------------------------------------------------------------------*/

struct heading {
    std::string name; // the Algol name
    bool defined = false;
    std::string form; // as above: "r_vr_vr"
};

static char type_letter(const std::set<std::string> &words, char none)
{
    return words.count("real") ? 'r' : words.count("integer") ? 'i' : words.count("Boolean") ? 'b' : none;
}

// formal_code: the code of a parameter from the words of its comment in a
// prototype ("by value real", "by name integer array", ...).
static std::string formal_code(const std::set<std::string> &words)
{
    std::string c = words.count("value") ? "v" : "n";
    if (words.count("array"))
        return c + 'a' + type_letter(words, 'r');
    if (words.count("procedure"))
        return c + 'p' + type_letter(words, 'n');
    if (words.count("label"))
        return c + 'l';
    if (words.count("switch"))
        return c + 'w';
    if (words.count("string"))
        return c + 's';
    return c + type_letter(words, 'x');
}

// words_of: the words of a text, split at white space.
static strings words_of(const std::string &text)
{
    strings w;
    size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && isspace((unsigned char)text[i]))
            i++;
        size_t start = i;
        while (i < text.size() && !isspace((unsigned char)text[i]))
            i++;
        if (i > start)
            w.push_back(text.substr(start, i - start));
    }
    return w;
}

static bool is_identifier(const std::string &s)
{
    if (s.empty() || !isalpha((unsigned char)s[0]))
        return false;
    for (unsigned char c : s)
        if (!isalnum(c))
            return false;
    return true;
}

// read_headings: the headings of the precompiled and code procedures in
// the prototypes at the head of C text written by olpran, which end where
// the first structure begins.  Each reads
//
//   extern struct desc NAME_0 /* precompiled|code TYPE procedure */ (void);
//   extern struct desc NAME_0 /* ... */ (struct arg /* p: WORDS */, ...);
//
// with its lines perhaps broken at blanks.
static std::vector<heading> read_headings(const std::string &c_text)
{
    std::vector<heading> found;
    static const char head[] = "extern struct desc ";
    std::string text = c_text.substr(0, c_text.find('{'));
    for (size_t at = text.find(head); at != std::string::npos; at = text.find(head, at + 1)) {
        size_t end = text.find(';', at);
        if (end == std::string::npos)
            break;
        std::string proto = text.substr(at + sizeof head - 1, end - at - (sizeof head - 1));
        size_t open = proto.find("/*"), close = proto.find("*/");
        if (open == std::string::npos || close == std::string::npos || close < open)
            continue;
        strings name = words_of(proto.substr(0, open));
        strings what = words_of(proto.substr(open + 2, close - open - 2));
        if (name.size() != 1 || !ends_with(name[0], "_0") || what.size() != 3 || what[2] != "procedure" ||
            (what[0] != "code" && what[0] != "precompiled"))
            continue;
        heading h;
        h.name = name[0].substr(0, name[0].size() - 2);
        if (!is_identifier(h.name))
            continue;
        h.defined = what[0] == "precompiled";
        h.form = type_letter({what[1]}, 'n');
        // the parameters: the comment of each after the first
        for (size_t p = proto.find("/*", close); p != std::string::npos; p = proto.find("/*", p + 2)) {
            size_t q = proto.find("*/", p);
            if (q == std::string::npos)
                break;
            strings w = words_of(proto.substr(p + 2, q - p - 2));
            if (!w.empty())
                w.erase(w.begin()); // the parameter's name
            h.form += "_" + formal_code(std::set<std::string>(w.begin(), w.end()));
        }
        found.push_back(h);
    }
    return found;
}

static std::string symbol_of(const heading &h)
{
    return heading_prefix + std::string(h.defined ? "defines_" : "expects_") + h.name + "_0_" + h.form;
}

// heading_of_symbol: the heading a symbol made by symbol_of holds; false
// for any other symbol.
static bool heading_of_symbol(const std::string &sym, heading &h)
{
    if (!starts_with(sym, heading_prefix))
        return false;
    std::string rest = sym.substr(sizeof heading_prefix - 1);
    if (starts_with(rest, "defines_"))
        h.defined = true;
    else if (starts_with(rest, "expects_"))
        h.defined = false;
    else
        return false;
    rest.erase(0, 8);
    size_t mark = rest.find("_0_");
    if (mark == std::string::npos)
        return false;
    h.name = rest.substr(0, mark);
    h.form = rest.substr(mark + 3);
    return is_identifier(h.name) && !h.form.empty();
}

static const char *type_words(char t) { return t == 'r' ? "real" : t == 'i' ? "integer" : t == 'b' ? "Boolean" : ""; }

// described: a heading as the user reads it, by types alone (the names of
// the parameters may differ between two files and still match):
// "real procedure hyp(value real, integer array)".
static std::string described(const heading &h)
{
    strings parts;
    size_t i = 0, j;
    do {
        j = h.form.find('_', i);
        parts.push_back(h.form.substr(i, j == std::string::npos ? j : j - i));
        i = j + 1;
    } while (j != std::string::npos);
    std::string type = type_words(parts[0][0]);
    std::string d = (type.empty() ? "" : type + " ") + "procedure " + h.name;
    for (size_t k = 1; k < parts.size(); k++) {
        const std::string &c = parts[k];
        std::string f = c[0] == 'v' ? "value " : "";
        char kind = c.size() > 1 ? c[1] : 'x';
        char t = c.size() > 2 ? c[2] : 'n';
        std::string tw = type_words(kind == 'a' || kind == 'p' ? t : kind);
        if (kind == 'a')
            f += tw + " array";
        else if (kind == 'p')
            f += (tw.empty() ? "" : tw + " ") + "procedure";
        else if (kind == 'l')
            f += "label";
        else if (kind == 'w')
            f += "switch";
        else if (kind == 's')
            f += "string";
        else
            f += tw.empty() ? "unknown" : tw;
        d += (k == 1 ? "(" : ", ") + f;
    }
    return parts.size() > 1 ? d + ")" : d;
}

// difference: where two headings differ, the first one's file being
// "here" in the message that tells it.
static std::string difference(const heading &here, const heading &there)
{
    auto count = [](const heading &h) {
        size_t n = std::count(h.form.begin(), h.form.end(), '_');
        return std::to_string(n) + (n == 1 ? " parameter" : " parameters");
    };
    if (count(here) != count(there))
        return count(here) + " here, " + count(there) + " there";
    if (here.form[0] != there.form[0])
        return "the type of the procedure differs";
    size_t i = 0, k = 0;
    while (here.form[i] == there.form[i]) {
        if (here.form[i] == '_')
            k++;
        i++;
    }
    size_t at = here.form.rfind('_', i) + 1;
    std::string a = here.form.substr(at, here.form.find('_', at) - at);
    std::string b = there.form.substr(at, there.form.find('_', at) - at);
    std::string n = "parameter " + std::to_string(k);
    if (!a.empty() && !b.empty() && a[0] != b[0] && a.substr(1) == b.substr(1))
        return n + (a[0] == 'v' ? " by value here, by name there" : " by name here, by value there");
    return n + " differs";
}

void add_headings(input &in)
{
    std::string text;
    if (!read_file(in.c_file, text))
        return;
    std::vector<heading> found = read_headings(text);
    if (found.empty())
        return;
    for (const heading &h : found)
        in.declares_code = in.declares_code || !h.defined;
    std::string tail = "\n/* The headings of the procedures this file defines or declares as code,\n"
                       "   which olcc compares at the link: constants that nothing uses. */\n"
                       "#ifdef __GNUC__\n";
    for (const heading &h : found)
        tail += "static const char " + symbol_of(h) + "[1] __attribute__((used)) = \"\";\n";
    tail += "#endif\n";
    FILE *f = fopen(in.c_file.c_str(), "a");
    if (!f)
        return;
    fputs(tail.c_str(), f);
    fclose(f);
}

/*----------------------------------------------------------------------------
 * The symbols of the object files
 *--------------------------------------------------------------------------*/

// What one object file (or member of an archive) holds for the link.
struct object_symbols {
    std::string shown; // the user's name for it: the source file, or the
                       // object file or archive member given
    bool algol = false;
    std::vector<heading> headings;
    std::set<std::string> defines, uses;
};

// An object file of the link and the name the user knows it by.
struct linked_object {
    std::string path, shown;
    bool algol;
};

static std::vector<linked_object> objects_of(const options &opt, const environment &env)
{
    std::vector<linked_object> objs;
    auto add = [&](const input &in) {
        if (ends_with(in.o_file, ".so"))
            return;
        objs.push_back({in.o_file, in.from_stdin ? "<stdin>" : in.path, is_algol(in.k)});
    };
    for (const input &in : opt.inputs)
        add(in);
    for (const input &in : env.inputs)
        add(in);
    // A library of -l, where the linker takes it as an archive: the first
    // folder of -L that holds it, if its shared library is not there.
    for (const std::string &l : opt.lib_opts) {
        std::string name = l.substr(2);
        strings files =
            starts_with(name, ":") ? strings{name.substr(1)} : strings{"lib" + name + ".so", "lib" + name + ".a"};
        for (const std::string &dir_opt : opt.lib_dir_opts) {
            std::string dir = dir_opt.substr(2), found;
            for (const std::string &f : files)
                if (found.empty() && access((dir + "/" + f).c_str(), R_OK) == 0)
                    found = dir + "/" + f;
            if (found.empty())
                continue;
            if (ends_with(found, ".a"))
                objs.push_back({found, found, false});
            break;
        }
    }
    return objs;
}

static bool wanted_symbol(const std::string &s)
{
    return starts_with(s, heading_prefix) || ends_with(s, "_0") || ends_with(s, "_0_v") || s == "main";
}

// read_symbols: the symbols of every object of the link, by readelf (nm
// would load the linker's plugins first, which takes several times as
// long).  An object that readelf cannot read (or a missing readelf) gives
// none: the check then knows less, and the linker still has the last word.
static std::vector<object_symbols> read_symbols(const std::vector<linked_object> &objs, const std::string &tmp)
{
    std::vector<object_symbols> all;
    std::string listing = tmp + "/symbols", messages = tmp + "/readelf-messages";
    for (const linked_object &o : objs) {
        run_place where{.err_path = messages, .out_path = listing, .quiet = true};
        int status = run({"readelf", "-sW", o.path}, where);
        std::string text;
        if (dry_run() || status == -1 || !read_file(listing, text))
            continue;
        // The symbols of an object file, or of each member of an archive
        // after its line "File: PATH(MEMBER)"; each symbol reads
        // "NUM: VALUE SIZE TYPE BIND VIS NDX NAME", NDX UND where undefined.
        size_t m = 0; // the entry of all that gets the symbols, once there is one
        bool started = false;
        size_t pos = 0;
        while (pos < text.size()) {
            size_t nl = text.find('\n', pos);
            std::string line = text.substr(pos, nl == std::string::npos ? nl : nl - pos);
            pos = nl == std::string::npos ? text.size() : nl + 1;
            std::string file = "File: " + o.path + "(";
            if (starts_with(line, file.c_str()) && ends_with(line, ")")) {
                std::string member = line.substr(file.size(), line.size() - file.size() - 1);
                all.push_back({o.shown + "(" + member + ")", o.algol, {}, {}, {}});
                m = all.size() - 1;
                started = true;
                continue;
            }
            strings w = words_of(line);
            if (w.size() < 8 || !ends_with(w[0], ":") || !wanted_symbol(w.back()))
                continue;
            if (!started) {
                all.push_back({o.shown, o.algol, {}, {}, {}});
                m = all.size() - 1;
                started = true;
            }
            heading h;
            if (heading_of_symbol(w.back(), h))
                all[m].headings.push_back(h);
            else if (w[6] == "UND")
                all[m].uses.insert(w.back());
            else if (w[4] == "GLOBAL" || w[4] == "WEAK")
                all[m].defines.insert(w.back());
        }
    }
    return all;
}

/*----------------------------------------------------------------------------
 * The check before the link
 *--------------------------------------------------------------------------*/

static bool calls(const object_symbols &o, const std::string &name)
{
    return o.uses.count(name + "_0") || o.uses.count(name + "_0_v");
}

bool check_headings(const options &opt, const environment &env, const std::string &tmp)
{
    // Only a file that declares a code procedure can be at odds with
    // another: one translated now, or an object file or library made
    // before.
    bool any = !opt.lib_opts.empty();
    for (const input &in : opt.inputs)
        any = any || in.declares_code || in.k == kind::object;
    for (const input &in : env.inputs)
        any = any || in.declares_code;
    if (!any || dry_run())
        return true;
    std::vector<linked_object> objs = objects_of(opt, env);
    std::vector<object_symbols> all = read_symbols(objs, tmp);

    struct place {
        const object_symbols *obj;
        const heading *h;
    };
    std::map<std::string, std::vector<place>> defined, expected;
    strings names;
    for (const object_symbols &o : all)
        for (const heading &h : o.headings) {
            if (!defined.count(h.name) && !expected.count(h.name))
                names.push_back(h.name);
            if (h.defined)
                defined[h.name].push_back({&o, &h});
            else if (calls(o, h.name))
                expected[h.name].push_back({&o, &h});
        }
    bool ok = true;
    for (const std::string &name : names) {
        const std::vector<place> &defs = defined[name], &exps = expected[name];
        if (!defs.empty()) {
            for (const place &e : exps)
                for (const place &d : defs)
                    if (e.h->form != d.h->form) {
                        error("%s: code procedure `%s' is declared as `%s', but %s defines it as `%s' (%s)",
                              e.obj->shown.c_str(), name.c_str(), described(*e.h).c_str(), d.obj->shown.c_str(),
                              described(*d.h).c_str(), difference(*e.h, *d.h).c_str());
                        ok = false;
                    }
            continue;
        }
        // Written in C or nowhere: the files that declare it must at least
        // agree with each other.
        for (const place &e : exps)
            if (e.h->form != exps[0].h->form) {
                error("%s: code procedure `%s' is declared as `%s', but %s declares it as `%s' (%s)",
                      e.obj->shown.c_str(), name.c_str(), described(*e.h).c_str(), exps[0].obj->shown.c_str(),
                      described(*exps[0].h).c_str(), difference(*e.h, *exps[0].h).c_str());
                ok = false;
            }
    }
    return ok;
}

/*----------------------------------------------------------------------------
 * A failed link
 *--------------------------------------------------------------------------*/

// symbol_after: the symbol that follows a phrase in a linker's line, within
// whatever quotes the linker puts around it; empty when the line has none.
static std::string symbol_after(const std::string &line, const char *phrase)
{
    size_t at = line.find(phrase);
    if (at == std::string::npos)
        return "";
    std::string rest = line.substr(at + strlen(phrase));
    // GNU ld and gold quote the symbol and may go on ("...; a.o: first
    // defined here"); lld and mold end the line with it, and mold may name
    // files before it ("duplicate symbol: a.o: b.o: sym").
    size_t colon = rest.rfind(": ");
    if (ends_with(phrase, ": ") && colon != std::string::npos)
        rest.erase(0, colon + 2);
    std::string sym;
    for (unsigned char c : rest)
        if (isalnum(c) || c == '_' || c == '.' || c == '$')
            sym += (char)c;
        else if (!sym.empty())
            break;
    return sym;
}

// algol_name: the Algol name of the C function of a top-level procedure
// (NAME_0, or its value entry NAME_0_v); empty for any other symbol.
static std::string algol_name(const std::string &sym)
{
    std::string name = ends_with(sym, "_0")     ? sym.substr(0, sym.size() - 2)
                       : ends_with(sym, "_0_v") ? sym.substr(0, sym.size() - 4)
                                                : "";
    return is_identifier(name) ? name : "";
}

static std::string listed(const strings &files)
{
    std::string s;
    for (size_t i = 0; i < files.size(); i++)
        s += (i == 0 ? "" : i + 1 == files.size() ? " and " : ", ") + files[i];
    return s;
}

// explain_undefined: messages for a symbol that the linker found nowhere;
// false when its users are not all known.
static bool explain_undefined(const std::string &sym, const std::vector<object_symbols> &all)
{
    if (sym == "main") {
        bool algol = false, program = false;
        for (const object_symbols &o : all) {
            algol = algol || o.algol;
            program = program || o.defines.count("main_program_0");
        }
        if (!algol || program)
            return false;
        error("no file given holds a program, only precompiled procedures (option -c compiles them alone)");
        return true;
    }
    std::string name = algol_name(sym);
    if (name.empty())
        return false;
    bool explained = false;
    for (const object_symbols &o : all) {
        if (!o.uses.count(sym))
            continue;
        bool declared = false;
        for (const heading &h : o.headings)
            declared = declared || (h.name == name && !h.defined);
        if (!declared && !o.algol)
            return false;
        error("%s: procedure `%s' is %s but no file given defines it", o.shown.c_str(), name.c_str(),
              declared ? "declared as code" : "used");
        explained = true;
    }
    return explained;
}

// explain_twice: the message for a symbol defined more than once; false
// when fewer than two of its definitions are known.
static bool explain_twice(const std::string &sym, const std::vector<object_symbols> &all)
{
    bool program = sym == "main" || sym == "main_program_0";
    std::string name = program ? "" : algol_name(sym);
    if (!program && name.empty())
        return false;
    strings files;
    for (const object_symbols &o : all)
        if (o.defines.count(program ? "main" : sym))
            files.push_back(o.shown);
    if (files.size() < 2)
        return false;
    if (program)
        error("more than one file holds a program: %s", listed(files).c_str());
    else
        error("procedure `%s' is defined in more than one file: %s", name.c_str(), listed(files).c_str());
    return true;
}

// with_user_names: the linker's text with the temporary files made for an
// input named by the input itself.
static std::string with_user_names(std::string text, const options &opt, const environment &env, const std::string &tmp)
{
    std::vector<const input *> ins;
    for (const input &in : opt.inputs)
        ins.push_back(&in);
    for (const input &in : env.inputs)
        ins.push_back(&in);
    for (const input *in : ins) {
        std::string shown = in->from_stdin ? "<stdin>" : in->path;
        for (const std::string &made : {in->o_file, in->c_file})
            if (starts_with(made, (tmp + "/").c_str()))
                for (size_t at = text.find(made); at != std::string::npos; at = text.find(made, at + shown.size()))
                    text.replace(at, made.size(), shown);
    }
    return text;
}

void report_link(const options &opt, const environment &env, const std::string &tmp, const std::string &messages,
                 bool failed)
{
    std::string text;
    if (dry_run() || access(messages.c_str(), F_OK) != 0 || !read_file(messages, text))
        return;
    std::string shown = with_user_names(text, opt, env, tmp);
    if (!failed) {
        fputs(shown.c_str(), stderr);
        return;
    }
    // The symbols the linker complains of, each once and in its order.
    strings undefined, twice;
    size_t pos = 0;
    while (pos < text.size()) {
        size_t nl = text.find('\n', pos);
        std::string line = text.substr(pos, nl == std::string::npos ? nl : nl - pos);
        pos = nl == std::string::npos ? text.size() : nl + 1;
        for (const char *phrase : {"undefined reference to ", "undefined symbol: "}) {
            std::string sym = symbol_after(line, phrase);
            if (!sym.empty() && std::find(undefined.begin(), undefined.end(), sym) == undefined.end())
                undefined.push_back(sym);
        }
        for (const char *phrase : {"multiple definition of ", "duplicate symbol: "}) {
            std::string sym = symbol_after(line, phrase);
            if (!sym.empty() && std::find(twice.begin(), twice.end(), sym) == twice.end())
                twice.push_back(sym);
        }
    }
    bool explained = !undefined.empty() || !twice.empty();
    if (explained) {
        std::vector<object_symbols> all = read_symbols(objects_of(opt, env), tmp);
        // main and main_program_0 come twice together: one message
        if (std::find(twice.begin(), twice.end(), "main") != twice.end())
            std::erase(twice, std::string("main_program_0"));
        for (const std::string &sym : undefined)
            explained = explain_undefined(sym, all) && explained;
        for (const std::string &sym : twice)
            explained = explain_twice(sym, all) && explained;
    }
    // What is not told in Algol terms is told in the linker's.
    if (!explained || showing_commands())
        fputs(shown.c_str(), stderr);
}

} // namespace olcc
