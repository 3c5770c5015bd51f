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

#include <cstdio>
#include <string>

#include "common/representation.h"
#include "recognize.h"

namespace olcc {

using algol::look;
using algol::look_at;
using algol::looks;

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
