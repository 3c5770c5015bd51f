// words.cpp: the words that stand for symbols, for the readers of both
// representations and for the writer.
#include <cstring>

#include "tuvolk.h"

namespace tuvolk {

struct word_entry {
    const char *word;
    int sym;
    int kinds;
};

// The apostrophe words of the classic representation and the underlined words
// of the publication one are compared in lower case, so "Boolean" is neither. The keywords are the word
// delimiters of the reference representation, plus "go": a free reader joins
// it to a following "to", and the writer must not let an identifier spell it.
static const word_entry words[] = {
    {"/", S_INTDIV, IN_QUOTES},
    {"div", S_INTDIV, IN_QUOTES | OPERATOR | UNDERLINED_WORD},
    {"power", S_POWER, IN_QUOTES | OPERATOR | UNDERLINED_WORD},
    {"pow", S_POWER, IN_QUOTES | OPERATOR},
    {"less", S_LESS, IN_QUOTES | OPERATOR},
    {"notgreater", S_NOTGREATER, IN_QUOTES | OPERATOR},
    {"equal", S_EQUAL, IN_QUOTES | OPERATOR},
    {"notless", S_NOTLESS, IN_QUOTES | OPERATOR},
    {"greater", S_GREATER, IN_QUOTES | OPERATOR},
    {"notequal", S_NOTEQUAL, IN_QUOTES | OPERATOR},
    {"equiv", S_EQUIV, IN_QUOTES | OPERATOR | UNDERLINED_WORD},
    {"impl", S_IMPL, IN_QUOTES | OPERATOR | UNDERLINED_WORD},
    {"or", S_OR, IN_QUOTES | OPERATOR | UNDERLINED_WORD},
    {"and", S_AND, IN_QUOTES | OPERATOR | UNDERLINED_WORD},
    {"not", S_NOT, IN_QUOTES | OPERATOR | UNDERLINED_WORD},
    {"lt", S_LESS, IN_QUOTES},
    {"le", S_NOTGREATER, IN_QUOTES},
    {"eq", S_EQUAL, IN_QUOTES},
    {"ge", S_NOTLESS, IN_QUOTES},
    {"gt", S_GREATER, IN_QUOTES},
    {"ne", S_NOTEQUAL, IN_QUOTES},
    {"10", S_TEN, IN_QUOTES},
    {"array", S_ARRAY, IN_QUOTES | KEYWORD | UNDERLINED_WORD},
    {"begin", S_BEGIN, IN_QUOTES | KEYWORD | UNDERLINED_WORD},
    {"Boolean", S_BOOLEAN, KEYWORD},
    {"boolean", S_BOOLEAN, IN_QUOTES | KEYWORD | UNDERLINED_WORD},
    {"code", S_CODE, IN_QUOTES | KEYWORD | UNDERLINED_WORD},
    {"comment", S_COMMENT, IN_QUOTES | KEYWORD | UNDERLINED_WORD},
    {"do", S_DO, IN_QUOTES | KEYWORD | UNDERLINED_WORD},
    {"else", S_ELSE, IN_QUOTES | KEYWORD | UNDERLINED_WORD},
    {"end", S_END, IN_QUOTES | KEYWORD | UNDERLINED_WORD},
    {"false", S_FALSE, IN_QUOTES | KEYWORD | UNDERLINED_WORD},
    {"for", S_FOR, IN_QUOTES | KEYWORD | UNDERLINED_WORD},
    {"go", S_GOTO, KEYWORD},
    {"goto", S_GOTO, IN_QUOTES | KEYWORD | UNDERLINED_WORD},
    {"if", S_IF, IN_QUOTES | KEYWORD | UNDERLINED_WORD},
    {"integer", S_INTEGER, IN_QUOTES | KEYWORD | UNDERLINED_WORD},
    {"label", S_LABEL, IN_QUOTES | KEYWORD | UNDERLINED_WORD},
    {"own", S_OWN, IN_QUOTES | KEYWORD | UNDERLINED_WORD},
    {"procedure", S_PROCEDURE, IN_QUOTES | KEYWORD | UNDERLINED_WORD},
    {"real", S_REAL, IN_QUOTES | KEYWORD | UNDERLINED_WORD},
    {"step", S_STEP, IN_QUOTES | KEYWORD | UNDERLINED_WORD},
    {"string", S_STRING, IN_QUOTES | KEYWORD | UNDERLINED_WORD},
    {"switch", S_SWITCH, IN_QUOTES | KEYWORD | UNDERLINED_WORD},
    {"then", S_THEN, IN_QUOTES | KEYWORD | UNDERLINED_WORD},
    {"true", S_TRUE, IN_QUOTES | KEYWORD | UNDERLINED_WORD},
    {"until", S_UNTIL, IN_QUOTES | KEYWORD | UNDERLINED_WORD},
    {"value", S_VALUE, IN_QUOTES | KEYWORD | UNDERLINED_WORD},
    {"while", S_WHILE, IN_QUOTES | KEYWORD | UNDERLINED_WORD},
};

int find_word(const char *word, int kinds)
{
    // Most words looked up are identifiers: the first letter settles nearly
    // every comparison.
    for (const word_entry &e : words)
        if ((e.kinds & kinds) && e.word[0] == word[0] && strcmp(e.word, word) == 0)
            return e.sym;
    return -1;
}

} // namespace tuvolk
