// Recognition of the representation.
//
// The extension names the representation that an Algol file should hold
// (or -f, -m or -u); its head, the first 4096 bytes that the converter
// looks at too, may plainly show another one.  Only plain signs count: a
// letter followed by U+0332 COMBINING LOW LINE (an underlined keyword), a
// program that begins with a keyword between apostrophes, with a keyword as
// a plain word or with one in capitals, and, when the beginning shows none
// of these, 'end' between apostrophes or the symbols of the publication form
// outside strings.

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "recognize.h"

namespace olcc {

enum class looks { unknown, classic, publication, plain, capitals };

struct look {
    looks kind;
    int line;         // where the sign stands
    std::string sign; // the keyword or the symbol
};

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

static std::string lower(std::string w)
{
    for (char &c : w)
        c = (char)tolower((unsigned char)c);
    return w;
}

// look_at: which representation a head plainly shows.
static look look_at(const std::string &head)
{
    auto line_at = [&](size_t i) { return 1 + (int)std::count(head.begin(), head.begin() + i, '\n'); };

    for (size_t i = 1; i + 1 < head.size(); i++)
        if ((unsigned char)head[i] == 0xCC && (unsigned char)head[i + 1] == 0xB2 && is_letter(head[i - 1]))
            return {looks::publication, line_at(i), "underlined keyword"};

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
            return {looks::classic, line_at(start), word};
    } else {
        for (; i < head.size() && is_letter(head[i]); i++)
            word += head[i];
        bool ends = i < head.size() && is_blank(head[i]);
        if (ends && opening_keyword(word))
            return {looks::plain, line_at(start), word};
        if (ends && word.size() > 1 &&
            std::all_of(word.begin(), word.end(), [](char c) { return c >= 'A' && c <= 'Z'; }) &&
            opening_keyword(lower(word)))
            return {looks::capitals, line_at(start), word};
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
            return {looks::classic, line_at(i), "end"};
        for (const char *sym : publication_symbols)
            if (head.compare(i, strlen(sym), sym) == 0)
                return {looks::publication, line_at(i), sym};
    }
    return {looks::unknown, 1, ""};
}

static std::string head_of(const input &in)
{
    if (in.from_stdin)
        return in.text.substr(0, head_size);
    std::string head(head_size, '\0');
    FILE *f = fopen(in.path.c_str(), "rb");
    if (!f)
        return "";
    head.resize(fread(head.data(), 1, head_size, f));
    fclose(f);
    return head;
}

static std::string describe(const look &lk)
{
    std::string line = std::to_string(lk.line);
    switch (lk.kind) {
    case looks::publication:
        return "the publication representation (" + lk.sign + " on line " + line + ")";
    case looks::classic:
        return "the classic representation (keyword " + lk.sign + " between apostrophes on line " + line + ")";
    case looks::capitals:
        return "a free representation with its keywords in capitals (" + lk.sign + " on line " + line + ")";
    default:
        return "the reference representation or a free one (keyword `" + lk.sign + "' as a plain word on line " + line +
               ")";
    }
}

bool recognize(input &in, coding other, bool ignore_case)
{
    if (!is_algol(in.k))
        return true;
    look lk = look_at(head_of(in));
    std::string stem = in.path;
    size_t dot = stem.find_last_of('.'), slash = stem.find_last_of('/');
    if (dot != std::string::npos && (slash == std::string::npos || dot > slash + 1))
        stem.erase(dot);
    bool named = in.k == kind::reference || in.k == kind::classic; // by .alg or .a60
    bool free_option = other == coding::free || other == coding::more_free;
    std::string remedy;

    if (named && lk.kind == looks::publication)
        in.k = kind::publication;
    else if (named && lk.kind == looks::classic)
        in.k = kind::classic;
    else if (named && free_option)
        in.k = kind::free;
    else if (named && other == coding::publication && lk.kind != looks::plain && lk.kind != looks::capitals)
        in.k = kind::publication;
    else if (named && other == coding::by_name && ignore_case)
        // -i asks the converter for small letters, whatever the name says
        in.k = kind::free;
    else if (named && other == coding::by_name && lk.kind == looks::capitals)
        remedy = "use -f -i, or -m -i when its operators are written as words too";
    else if (in.k == kind::classic && lk.kind == looks::plain)
        remedy = "name it `" + stem + ".alg' for the reference representation, or use -f or -m for a free one";
    else if (in.k == kind::publication && lk.kind == looks::plain)
        remedy =
            "name it `" + stem + ".alg' for the reference representation, or use -f or -m instead of -u for a free one";
    else if (in.k == kind::publication && lk.kind == looks::capitals)
        remedy = "use -f -i or -m -i instead of -u";
    else if (in.k == kind::free && lk.kind == looks::classic)
        remedy = "name it `" + stem + ".a60'";
    else if (in.k == kind::free && lk.kind == looks::publication)
        remedy = "use -u instead of -f or -m";
    if (in.k == kind::free && lk.kind == looks::capitals && !ignore_case && remedy.empty())
        remedy = "add -i, so that its keywords are read in small letters";
    if (in.k == kind::free)
        in.more_free = other == coding::more_free;
    if (remedy.empty())
        return true;
    error("`%s' looks like %s; %s", in.path.c_str(), describe(lk).c_str(), remedy.c_str());
    return false;
}

} // namespace olcc
