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

// The apostrophe words of the classic representation are compared in lower
// case, so "Boolean" is no apostrophe word. The keywords are the word
// delimiters of the reference representation, plus "go": a free reader joins
// it to a following "to", and the writer must not let an identifier spell it.
static const word_entry words[] = {
    {"/", S_INTDIV, IN_QUOTES},
    {"div", S_INTDIV, IN_QUOTES | OPERATOR},
    {"power", S_POWER, IN_QUOTES | OPERATOR},
    {"pow", S_POWER, IN_QUOTES | OPERATOR},
    {"less", S_LESS, IN_QUOTES | OPERATOR},
    {"notgreater", S_NOTGREATER, IN_QUOTES | OPERATOR},
    {"equal", S_EQUAL, IN_QUOTES | OPERATOR},
    {"notless", S_NOTLESS, IN_QUOTES | OPERATOR},
    {"greater", S_GREATER, IN_QUOTES | OPERATOR},
    {"notequal", S_NOTEQUAL, IN_QUOTES | OPERATOR},
    {"equiv", S_EQUIV, IN_QUOTES | OPERATOR},
    {"impl", S_IMPL, IN_QUOTES | OPERATOR},
    {"or", S_OR, IN_QUOTES | OPERATOR},
    {"and", S_AND, IN_QUOTES | OPERATOR},
    {"not", S_NOT, IN_QUOTES | OPERATOR},
    {"10", S_TEN, IN_QUOTES},
    {"array", S_ARRAY, IN_QUOTES | KEYWORD},
    {"begin", S_BEGIN, IN_QUOTES | KEYWORD},
    {"Boolean", S_BOOLEAN, KEYWORD},
    {"boolean", S_BOOLEAN, IN_QUOTES | KEYWORD},
    {"code", S_CODE, IN_QUOTES | KEYWORD},
    {"comment", S_COMMENT, IN_QUOTES | KEYWORD},
    {"do", S_DO, IN_QUOTES | KEYWORD},
    {"else", S_ELSE, IN_QUOTES | KEYWORD},
    {"end", S_END, IN_QUOTES | KEYWORD},
    {"false", S_FALSE, IN_QUOTES | KEYWORD},
    {"for", S_FOR, IN_QUOTES | KEYWORD},
    {"go", S_GOTO, KEYWORD},
    {"goto", S_GOTO, IN_QUOTES | KEYWORD},
    {"if", S_IF, IN_QUOTES | KEYWORD},
    {"integer", S_INTEGER, IN_QUOTES | KEYWORD},
    {"label", S_LABEL, IN_QUOTES | KEYWORD},
    {"own", S_OWN, IN_QUOTES | KEYWORD},
    {"procedure", S_PROCEDURE, IN_QUOTES | KEYWORD},
    {"real", S_REAL, IN_QUOTES | KEYWORD},
    {"step", S_STEP, IN_QUOTES | KEYWORD},
    {"string", S_STRING, IN_QUOTES | KEYWORD},
    {"switch", S_SWITCH, IN_QUOTES | KEYWORD},
    {"then", S_THEN, IN_QUOTES | KEYWORD},
    {"true", S_TRUE, IN_QUOTES | KEYWORD},
    {"until", S_UNTIL, IN_QUOTES | KEYWORD},
    {"value", S_VALUE, IN_QUOTES | KEYWORD},
    {"while", S_WHILE, IN_QUOTES | KEYWORD},
};

int find_word(const char *word, int kinds) {
  // Most words looked up are identifiers: the first letter settles nearly
  // every comparison.
  for (const word_entry &e : words)
    if ((e.kinds & kinds) && e.word[0] == word[0] && strcmp(e.word, word) == 0) return e.sym;
  return -1;
}

}  // namespace tuvolk
