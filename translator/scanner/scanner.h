// Source lines, basic symbols and tokens of the reference representation.
#pragma once

#include <cstdio>
#include <string>

#include "common/basic_symbols.h"

namespace scanner {

// Basic symbols (common/basic_symbols.h); delimiter tokens carry the same
// codes.
using namespace algol;

// Token codes.
enum { T_UNDEF, T_IDENT, T_INT, T_REAL, T_FALSE, T_TRUE, T_STRING, T_DELIM };

// ---- source lines and basic symbols ----
const int eof_mark = 0x1A; // the character that stands for the end of the file in line_buf
// Character classes (ASCII).
inline bool is_letter(int c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
inline bool is_digit(int c) { return c >= '0' && c <= '9'; }
inline bool is_white(int c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

extern char *line_buf;
extern int line_cap;
extern int pos;
extern int line_num;
extern int sym, sym_char;

void set_input(FILE *in); // the input stream of the run
void rewind_input();      // back to the start for the second pass
void close_input();
std::string peek_input(long n); // up to n characters from the start, not consumed
// A program in another representation of Algol 60 ends the run with one
// message that names the converter that reads it.
void check_representation();
int fetch_line();
int skip_blanks();
void read_symbol();

// ---- tokens ----
struct token {
    int line;
    int code;
    int delim;
    int len;
    char *image;
};

extern struct token token[3]; // previous, current, look-ahead
extern int image_cap;

void init_scanner();
void get_token();
void look_ahead();
int is_declarator();
int param_delim();

inline int t_code() { return token[1].code; }
inline bool t_delim(int s) { return token[1].code == T_DELIM && token[1].delim == s; }
inline const char *t_image() { return token[1].image; }
inline int t_line() { return token[1].line; }
// The look-ahead token is the delimiter s.
inline bool next_delim(int s) { return token[2].code == T_DELIM && token[2].delim == s; }

// The check of an expected delimiter: when the current token is s it is
// taken; otherwise the message, if one is given, is reported and nothing is
// taken.  Tells whether s was there.
bool take(int s, const char *message = nullptr);

// The standard spelling of a delimiter (its token image).
const char *delim_image(int s);

} // namespace scanner
