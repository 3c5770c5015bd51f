// A tool of the build: the names that the C text of a translated program
// sees through algol.h and that an Algol identifier (letters and digits)
// could spell, written as a list of C strings.
//
//   c_names MACROS HEADER c_names.inc
//
// MACROS is the output of `cc -dM -E algol.h`, HEADER that of `cc -E
// algol.h`.  The names are: every macro's name, and the names in its body
// that are not its parameters; and in the header, what is declared at file
// scope (functions, variables, typedef names), every tag of a structure,
// union or enumeration, the members of structures and unions and the
// constants of enumerations.  A C local of the translated text named so
// could hide one of them, and a macro named so would replace it.
#include <cctype>
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

bool algol_name(const std::string &s)
{
    if (s.empty() || !std::isalpha((unsigned char)s[0]))
        return false;
    for (char c : s)
        if (!std::isalnum((unsigned char)c))
            return false;
    return true;
}

// The tokens of C text: identifiers, and single characters otherwise
// (numbers and strings are skipped).
std::vector<std::string> tokens(const std::string &text)
{
    std::vector<std::string> v;
    for (size_t i = 0; i < text.size();) {
        unsigned char c = text[i];
        if (std::isalpha(c) || c == '_') {
            size_t j = i;
            while (j < text.size() && (std::isalnum((unsigned char)text[j]) || text[j] == '_'))
                j++;
            v.push_back(text.substr(i, j - i));
            i = j;
        } else if (std::isdigit(c)) {
            while (i < text.size() && (std::isalnum((unsigned char)text[i]) || text[i] == '.'))
                i++;
        } else if (c == '"' || c == '\'') {
            size_t j = i + 1;
            while (j < text.size() && text[j] != (char)c)
                j += text[j] == '\\' ? 2 : 1;
            i = j + 1;
        } else if (std::isspace(c)) {
            i++;
        } else {
            v.push_back(std::string(1, (char)c));
            i++;
        }
    }
    return v;
}

void macros(std::istream &in, std::set<std::string> &names)
{
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind("#define ", 0) != 0)
            continue;
        std::vector<std::string> t = tokens(line.substr(8));
        if (t.empty())
            continue;
        names.insert(t[0]);
        std::set<std::string> params;
        size_t k = 1;
        if (t.size() > 1 && t[1] == "(" && line[8 + t[0].size()] == '(') {
            for (k = 2; k < t.size() && t[k] != ")"; k++)
                params.insert(t[k]);
            k++;
        }
        for (; k < t.size(); k++)
            if (!params.count(t[k]))
                names.insert(t[k]);
    }
}

void header(std::istream &in, std::set<std::string> &names)
{
    std::ostringstream text;
    std::string line;
    while (std::getline(in, line))
        if (line.empty() || line[0] != '#') // line markers
            text << line << '\n';
    std::vector<std::string> t = tokens(text.str());
    // the braces open: true for the body of a structure, union or enumeration
    std::vector<bool> bodies;
    int parens = 0;
    auto keyword = [&](size_t k) { return t[k] == "struct" || t[k] == "union" || t[k] == "enum"; };
    for (size_t k = 0; k < t.size(); k++) {
        const std::string &s = t[k];
        const std::string next = k + 1 < t.size() ? t[k + 1] : "";
        if (keyword(k)) {
            if (!next.empty() && next != "{")
                names.insert(next);
        } else if (s == "{") {
            bool body = (k >= 1 && keyword(k - 1)) || (k >= 2 && keyword(k - 2));
            bodies.push_back(body);
        } else if (s == "}") {
            if (!bodies.empty())
                bodies.pop_back();
        } else if (s == "(") {
            parens++;
        } else if (s == ")") {
            parens--;
        } else if (parens == 0 && (bodies.empty() || bodies.back())) {
            // at file scope or in a structure's body: a declared name is
            // followed by one of these
            if (next == ";" || next == "," || next == "[" || next == ":" || next == "=" || next == "(" || next == "}")
                names.insert(s);
        }
    }
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 4) {
        std::cerr << "usage: c_names MACROS HEADER OUTPUT\n";
        return 2;
    }
    std::set<std::string> names;
    std::ifstream m(argv[1]), h(argv[2]);
    if (!m || !h) {
        std::cerr << "c_names: cannot read " << (m ? argv[2] : argv[1]) << "\n";
        return 1;
    }
    macros(m, names);
    header(h, names);
    std::ofstream out(argv[3]);
    for (const std::string &s : names)
        if (algol_name(s))
            out << '"' << s << "\",\n";
    out.close();
    if (!out) {
        std::cerr << "c_names: cannot write " << argv[3] << "\n";
        return 1;
    }
    return 0;
}
