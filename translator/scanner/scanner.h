// Source lines, basic symbols and tokens of the reference representation.
#pragma once

#include <cstdio>
#include <string>

#include "common/basic_symbols.h"
#include "driver/driver.h"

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
// Where the symbol sym begins (its line and byte offset in line_buf), and
// where the symbol read before it ends: the end of the token just scanned.
extern int sym_line, sym_pos;
extern int prev_end_line, prev_end_pos;

void set_input(FILE *in); // the input stream of the run
void close_input();
std::string peek_input(long n); // up to n characters from the start, not consumed
// A program in another representation of Algol 60 ends the run with one
// message that names the converter that reads it.
void check_representation();
int fetch_line();
int skip_blanks();
void read_symbol();
// The place of the character at pos in the current line (for messages of
// the scanner); at the end of the input, just after the last line.
driver::place here();
// The text of source line n as the scanner reads it (control characters
// made blanks), where it is known: with --caret the whole input is kept.
bool source_line(int n, std::string &text);

// ---- tokens ----
// A token's place: it begins in `line' at byte `column' (from 1) and ends
// in `end_line' just before byte `end_column'.  Identifiers and strings may
// run over several lines.
struct token {
    int line;
    int column;
    int end_line;
    int end_column;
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
// The place of token k (0 previous, 1 current, 2 look-ahead), for messages:
// its first character only where it runs over a line end.
driver::place token_place(int k);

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
