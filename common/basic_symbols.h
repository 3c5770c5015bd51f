// basic_symbols.h: the basic symbols of the reference representation, the
// text that olpran reads and tuvolk writes. Both tools number them alike:
// olpran's scanner yields these codes (its delimiter tokens carry them too),
// tuvolk's readers pass them to its writer.
#pragma once

#include <iterator>
#include <string_view>

namespace algol {

// The codes are fixed, 31 included, which is left unassigned: the converter
// keeps its own codes (a character copied as it is, the closing quote of a
// string) apart, below 0.
enum basic_symbol : int {
    S_EOF,        // the end of the input
    S_LETTER,     // a letter (the letter itself goes with the code)
    S_DIGIT,      // a digit (likewise)
    S_PLUS,       // +
    S_MINUS,      // -
    S_TIMES,      // *
    S_SLASH,      // /
    S_INTDIV,     // %
    S_POWER,      // ^ or **
    S_LESS,       // <
    S_NOTGREATER, // <=
    S_EQUAL,      // =
    S_NOTLESS,    // >=
    S_GREATER,    // >
    S_NOTEQUAL,   // !=
    S_EQUIV,      // ==
    S_IMPL,       // ->
    S_OR,         // |
    S_AND,        // &
    S_NOT,        // !
    S_COMMA,      // ,
    S_POINT,      // . the decimal point
    S_TEN,        // # the ten of an exponent part
    S_COLON,      // :
    S_SEMICOLON,  // ;
    S_ASSIGN,     // :=
    S_LEFT,       // (
    S_RIGHT,      // )
    S_BEGSUB,     // [
    S_ENDSUB,     // ]
    S_QUOTE,      // " that opens a string (its text and closing quote are characters)
    S_UNASSIGNED, // 31: no symbol has this code
    S_ARRAY,      // the word delimiters, each spelled as below
    S_BEGIN,
    S_BOOLEAN, // Boolean, or boolean
    S_CODE,
    S_COMMENT,
    S_DO,
    S_ELSE,
    S_END,
    S_FALSE,
    S_FOR,
    S_GOTO, // go to, or goto
    S_IF,
    S_INTEGER,
    S_LABEL,
    S_OWN,
    S_PROCEDURE,
    S_REAL,
    S_STEP,
    S_STRING,
    S_SWITCH,
    S_THEN,
    S_TRUE,
    S_UNTIL,
    S_VALUE,
    S_WHILE
};
static_assert(S_QUOTE == 30 && S_UNASSIGNED == 31 && S_ARRAY == 32 && S_WHILE == 56);

// The standard spelling of each symbol in the reference representation, as
// tuvolk writes it and as olpran shows a delimiter token; nullptr for the
// symbols that have none (the end of the input, a letter, a digit, code 31).
inline constexpr const char *spelling[] = {
    nullptr,  nullptr,  nullptr, "+",     "-",       "*",     "/",       "%",         "^",    "<",
    "<=",     "=",      ">=",    ">",     "!=",      "==",    "->",      "|",         "&",    "!",
    ",",      ".",      "#",     ":",     ";",       ":=",    "(",       ")",         "[",    "]",
    "\"",     nullptr,  "array", "begin", "Boolean", "code",  "comment", "do",        "else", "end",
    "false",  "for",    "go to", "if",    "integer", "label", "own",     "procedure", "real", "step",
    "string", "switch", "then",  "true",  "until",   "value", "while",
};
static_assert(std::size(spelling) == S_WHILE + 1);
static_assert(std::string_view(spelling[S_PLUS]) == "+" && std::string_view(spelling[S_QUOTE]) == "\"" &&
              spelling[S_UNASSIGNED] == nullptr && std::string_view(spelling[S_ARRAY]) == "array" &&
              std::string_view(spelling[S_GOTO]) == "go to" && std::string_view(spelling[S_WHILE]) == "while");

} // namespace algol
