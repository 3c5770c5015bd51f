// publication.cpp: the publication representation of the Revised Report, in
// UTF-8 (option -u). Keywords are underlined words: every letter followed by
// U+0332 COMBINING LOW LINE, which get_char delivers as one character.
// Operators have their own characters, and some collections write ASCII
// stand-ins for them. Identifiers, numbers and the characters shared with the
// classic representation are read by convert.
#include <cstring>

#include "tuvolk.h"

namespace tuvolk {

// Characters of the publication representation that stand for one symbol.
static const struct {
    int code_point;
    int sym;
} symbols[] = {
    {0x00D7, S_TIMES},      // multiplication sign
    {0x00F7, S_INTDIV},     // division sign
    {0x2191, S_POWER},      // upwards arrow
    {0x2264, S_NOTGREATER}, // less-than or equal to
    {0x2265, S_NOTLESS},    // greater-than or equal to
    {0x2260, S_NOTEQUAL},   // not equal to
    {0x00AC, S_NOT},        // not sign
    {0x2227, S_AND},        // logical and
    {0x2228, S_OR},         // logical or
    {0x2283, S_IMPL},       // superset of
    {0x2261, S_EQUIV},      // identical to
    {0x2254, S_ASSIGN},     // colon equals
    {0x23E8, S_TEN},        // decimal exponent symbol
    {0x2212, S_MINUS},      // minus sign
};

constexpr int LEFT_QUOTE = 0x2018, RIGHT_QUOTE = 0x2019;
constexpr int SUBSCRIPT_ONE = 0x2081, SUBSCRIPT_ZERO = 0x2080;

static void one_char(int sym)
{
    put_sym(sym, 0);
    get_char();
}

static void not_recognized(int ch)
{
    char buf[8];
    if (ch < 0x80)
        error("character `%c' (0x%02X) not recognized", ch, ch);
    else
        error("character `%s' (U+%04X) not recognized", utf8(ch, buf), ch);
    put_sym(S_CHAR, ' ');
}

// underlined word: underlined letter { underlined letter }
// Case does not matter. Go and to may stand apart, with blanks between, which
// are written ahead of the symbol.
static void underlined_word()
{
    constexpr int MAX_WORD = 11;
    char word[MAX_WORD + 1];
    int n = 0;
    int sym;
    for (;;) {
        while (c & UNDERLINED) {
            if (n < MAX_WORD)
                word[n++] = (char)to_lower(c & ~UNDERLINED);
            get_char();
        }
        word[n] = '\0';
        sym = strcmp(word, "go") == 0 ? -1 : find_word(word, UNDERLINED_WORD);
        if (sym >= 0 || strcmp(word, "go") != 0 || c != ' ')
            break;
        while (c == ' ') {
            put_sym(S_CHAR, ' ');
            get_char();
        }
        if (!(c & UNDERLINED))
            break;
    }
    if (sym < 0) {
        error("keyword `%s%s' not recognized", word, n == MAX_WORD ? "..." : "");
        return;
    }
    put_sym(sym, 0);
    if (sym == S_COMMENT)
        copy_comment();
}

// The second character of a stand-in of two ASCII characters, whose first
// has been consumed: the symbol is the one in `syms` at the place of c in
// `seconds`, and c is consumed with it. False if c is none of `seconds`.
static bool stand_in(const char *seconds, const int *syms)
{
    const char *p = c > 0 && c < 0x80 ? strchr(seconds, c) : nullptr;
    if (!p)
        return false;
    one_char(syms[p - seconds]);
    return true;
}

bool publication_symbol()
{
    if (c & UNDERLINED) {
        underlined_word();
        return true;
    }
    switch (c) {
    case '|': {
        // |< and |> are the quotes of a string; |= is not equal, |^ the power.
        static const int syms[] = {S_NOTEQUAL, S_POWER};
        get_char();
        if (c == '<') {
            get_char();
            copy_string('|', '<', '|', '>');
        } else if (c == '>') {
            error("closing string quote `|>' without an opening one");
            get_char();
        } else if (c == 0x2227) {
            // |∧, the overstrike the X1's sources use for the up arrow
            one_char(S_POWER);
        } else if (!stand_in("=^", syms)) {
            put_sym(S_OR, 0);
        }
        return true;
    }
    case '_': {
        static const int syms[] = {S_INTDIV, S_NOTGREATER, S_NOTLESS, S_EQUIV, S_IMPL};
        get_char();
        if (!stand_in(":<>=~", syms))
            not_recognized('_');
        return true;
    }
    case '@':
        one_char(S_TEN);
        return true;
    case LEFT_QUOTE:
        get_char();
        copy_string(LEFT_QUOTE, 0, RIGHT_QUOTE, 0);
        return true;
    case SUBSCRIPT_ONE:
        get_char();
        if (c == SUBSCRIPT_ZERO)
            one_char(S_TEN);
        else
            not_recognized(SUBSCRIPT_ONE);
        return true;
    }
    if (c < 0x80)
        return false;
    for (const auto &s : symbols) {
        if (s.code_point == c) {
            one_char(s.sym);
            return true;
        }
    }
    not_recognized(c);
    get_char();
    return true;
}

} // namespace tuvolk
