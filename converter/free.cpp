// free.cpp: words of the free representations, where keywords (and with -m
// operators) are plain words set off by blanks or other characters.
#include "tuvolk.h"

namespace tuvolk {

// Passes a run of letters and digits as one identifier, lower-cased with -i.
static void pass_identifier(const char *kept, int n)
{
    for (int i = 0; i < n; i++)
        put_sym(is_digit(kept[i]) ? S_DIGIT : S_LETTER, kept[i]);
    while (is_alnum(c)) {
        if (ignore_case)
            c = to_lower(c);
        put_sym(is_digit(c) ? S_DIGIT : S_LETTER, c);
        get_char();
    }
}

// word: letter { letter | digit }
// A keyword, an operator word (with -m) or an identifier. No keyword is longer
// than 10 characters, so only that many are kept; "go" followed by blanks and
// "to" is one keyword.
void free_word()
{
    constexpr int MAX_WORD = 10;
    char word[MAX_WORD + 1];
    int n = 0;
    for (;;) {
        while (is_alnum(c)) {
            if (n == MAX_WORD)
                return pass_identifier(word, n);
            if (ignore_case)
                c = to_lower(c);
            word[n++] = (char)c;
            get_char();
        }
        word[n] = '\0';
        if (n != 2 || word[0] != 'g' || word[1] != 'o')
            break;
        // "go": blanks may stand before "to"; they are written ahead of the
        // symbol. Tabs and line ends do not join the two words.
        if (c != ' ')
            return pass_identifier(word, n);
        while (c == ' ') {
            put_sym(S_CHAR, ' ');
            get_char();
        }
        if (!is_alnum(c))
            return pass_identifier(word, n);
    }
    int sym = find_word(word, more_free ? OPERATOR | KEYWORD : KEYWORD);
    if (sym < 0)
        return pass_identifier(word, n);
    put_sym(sym, 0);
    if (sym == S_COMMENT)
        copy_comment();
}

} // namespace tuvolk
