// Programs written in another representation of Algol 60.  Read as the
// reference representation they would give an error for nearly every
// character, so the start of the input is examined first, and a program that
// plainly is in another representation gets one message that names it and
// the converter that reads it.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "driver/driver.h"
#include "scanner/scanner.h"

namespace scanner {

using namespace driver;

namespace {

// The start of the input, with a cursor that counts lines.
struct text {
    std::string s;
    size_t i = 0;
    int line = 1;
    int at(size_t k) const { return k < s.size() ? (unsigned char)s[k] : -1; }
    void skip_white()
    {
        for (; i < s.size(); i++) {
            if (s[i] == '\n' || (s[i] == '\r' && at(i + 1) != '\n'))
                line++;
            else if (!is_white((unsigned char)s[i]))
                return;
        }
    }
};

// Letter followed by the combining low line U+0332 (UTF-8 CC B2): an
// underlined letter, as word delimiters are printed in publications.
bool underlined(const text &t, size_t k) { return is_letter(t.at(k)) && t.at(k + 1) == 0xCC && t.at(k + 2) == 0xB2; }

// Words that begin a program or a precompiled procedure.
const char *const first_words[] = {"begin", "comment", "procedure", "real", "integer", "boolean"};

bool is_first_word(const std::string &w)
{
    for (const char *f : first_words)
        if (strcasecmp(w.c_str(), f) == 0)
            return true;
    return false;
}

enum kind { REFERENCE, CLASSIC, PUBLICATION, FREE };

// The representation that the first symbol after any labels shows.  Only
// starts that no program in the reference representation can have count:
// an apostrophe, an underlined letter, or a word delimiter in capitals.
kind classify(text &t)
{
    for (;;) {
        t.skip_white();
        int c = t.at(t.i);
        if (c == '\'') {
            size_t k = t.i + 1;
            std::string w;
            while (is_letter(t.at(k)) || t.at(k) == ' ')
                if (t.at(k++) != ' ')
                    w += (char)t.at(k - 1);
            return t.at(k) == '\'' && is_first_word(w) ? CLASSIC : REFERENCE;
        }
        if (underlined(t, t.i))
            return PUBLICATION;
        if (!is_letter(c))
            return REFERENCE;
        size_t k = t.i;
        std::string w;
        while (is_letter(t.at(k)) || is_digit(t.at(k)))
            w += (char)t.at(k++);
        size_t after = k;
        while (t.at(after) == ' ' || t.at(after) == '\t')
            after++;
        if (t.at(after) == ':' && t.at(after + 1) != '=') {
            t.i = after + 1; // a label: look at what follows it
            continue;
        }
        bool capitals = true;
        for (char ch : w)
            capitals = capitals && ch >= 'A' && ch <= 'Z';
        return capitals && is_first_word(w) ? FREE : REFERENCE;
    }
}

} // namespace

void check_representation()
{
    text t;
    t.s = peek_input(1 << 12);
    const char *message = nullptr;
    switch (classify(t)) {
    case REFERENCE:
        return;
    case CLASSIC:
        message = "the input is in the classic representation, with word delimiters between apostrophes "
                  "('BEGIN'); convert it first with `tuvolk'";
        break;
    case PUBLICATION:
        message = "the input is in the publication representation, with underlined word delimiters; "
                  "convert it first with `tuvolk -u'";
        break;
    case FREE:
        message = "the input is in a free representation, with word delimiters in capitals (BEGIN); "
                  "convert it first with `tuvolk -f'";
        break;
    }
    std::fprintf(stderr, "%s:%d: %s\n", in_file.c_str(), t.line, message);
    std::exit(1);
}

} // namespace scanner
