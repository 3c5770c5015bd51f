// recognize.cpp: a look at the head of the input before anything is
// converted. A program given in another representation than the one chosen
// would bring an error for nearly every character, or none at all and a
// wrong result; when the head plainly shows another representation, the run
// ends with one message that names it and the option to use.
#include <cstring>

#include "tuvolk.h"

namespace tuvolk {

// Where the head has a letter followed by U+0332 COMBINING LOW LINE: the
// line, or 0 when it has none.
static int underlined_letter_line()
{
    int line = 1;
    for (int i = 0; i < head_len; i++) {
        if (head[i] == '\n')
            line++;
        if (i > 0 && i + 1 < head_len && head[i] == 0xCC && head[i + 1] == 0xB2 && is_letter(head[i - 1]))
            return line;
    }
    return 0;
}

// The first symbol of the head: a plain word of letters, or a word between
// apostrophes (blanks inside do not count), lower-cased in `word`. Returns 'w'
// for a plain word followed by white space, '\'' for an apostrophe word and 0
// otherwise; *line is the line where it stands.
static int first_symbol(char *word, int size, int *line)
{
    int i = 0;
    *line = 1;
    if (head_len >= 3 && memcmp(head, "\xEF\xBB\xBF", 3) == 0)
        i = 3; // a byte order mark
    for (; i < head_len && is_space(head[i]); i++)
        if (head[i] == '\n')
            (*line)++;
    int n = 0;
    if (i < head_len && head[i] == '\'') {
        for (i++; i < head_len && head[i] != '\''; i++) {
            if (is_space(head[i]))
                continue;
            if (!is_letter(head[i]) || n == size - 1)
                return 0;
            word[n++] = (char)to_lower(head[i]);
        }
        word[n] = '\0';
        return i < head_len && n > 0 ? '\'' : 0;
    }
    for (; i < head_len && is_letter(head[i]); i++) {
        if (n == size - 1)
            return 0;
        word[n++] = (char)head[i];
    }
    word[n] = '\0';
    return n > 0 && i < head_len && is_space(head[i]) ? 'w' : 0;
}

// A plain word that a program in the reference representation or a free one
// begins with: no program in the classic or the publication representation
// begins with an identifier spelled like this followed by a blank.
static bool opening_keyword(const char *word)
{
    static const char *const words[] = {"begin", "comment", "procedure", "real", "integer", "Boolean", "boolean"};
    for (const char *w : words)
        if (strcmp(w, word) == 0)
            return true;
    return false;
}

// Whether the head holds the word end between apostrophes, in any case.
static bool apostrophe_end()
{
    for (int i = 0; i + 4 < head_len; i++)
        if (head[i] == '\'' && to_lower(head[i + 1]) == 'e' && to_lower(head[i + 2]) == 'n' &&
            to_lower(head[i + 3]) == 'd' && head[i + 4] == '\'')
            return true;
    return false;
}

void publication_given(int line)
{
    wrong_representation(line,
                         "the input looks like the publication representation (underlined keywords); use tuvolk -u");
}

void recognize()
{
    head_len = (int)fread(head, 1, HEAD_SIZE, in_fp);
    // A read error shows up again, and is reported, when get_char reads on.
    clearerr(in_fp);
    int line = underlined_letter_line();
    if (!unicode && line > 0)
        publication_given(line);
    char word[16];
    int kind = first_symbol(word, sizeof word, &line);
    if (!free_coding && kind == 'w' && opening_keyword(word))
        wrong_representation(line,
                             "the input looks like the reference representation or a free one (keyword `%s' as a plain "
                             "word); give it to olpran as it is, or use tuvolk -f",
                             word);
    if (free_coding && kind == '\'' && find_word(word, IN_QUOTES) >= S_ARRAY && apostrophe_end())
        wrong_representation(line,
                             "the input looks like the classic representation (keywords between apostrophes); use "
                             "tuvolk -c or no option");
}

} // namespace tuvolk
