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
// An invalid character stood just before the symbol sym: with --caret the
// symbol continues no token (i $ 3 is not the identifier i3).
extern bool after_invalid;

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

// ---- recovery after an error (--caret) ----
// While the program is read (`reading', from init_scanner until the parser
// is done), the first error of a statement or declaration sets
// `recovering' and notes its place: what follows is taken for a
// consequence of that error, and the diagnostics neither show nor count it,
// until the parser takes up a new statement or declaration (resync).  The
// scanner's errors count too.  Without --caret nothing sets them.
extern bool reading;
extern bool recovering;
extern driver::place lost_at;
// The parser begins a statement or declaration at the current token: the
// error is left behind where it lies before that token and the token may
// begin one (an identifier, a label, a declarator, begin, if, for, go to,
// or the `;' or `end' after a dummy statement).
void resync();
// The parser has read the whole program: recovery ends.
void finish_reading();
// With --caret, after an error: a message at `end' or at the end of the
// input is most likely about brackets that no longer match because of it,
// and is taken for a consequence.
void bracket_consequence();
// The name was read only in statements and declarations that were in
// error (with --caret): that it is not declared is most likely a
// consequence of those errors.
bool used_only_where_lost(const std::string &name);
// With --caret: the line of the `end' whose comment, which held delimiters
// and ran over a line end, holds the name; 0 for none.
int in_end_comment(const std::string &name);
// The current token stands on a later line than the end of the token
// before it.
inline bool on_new_line() { return token[1].line > token[0].end_line; }
// After an error: the current token begins a new line after a token that
// may end a statement or declaration, and begins one itself: where the
// parser most likely finds its footing again, a `;' missing before it.
bool starts_anew();
// The current token is a declarator followed by what a declaration holds
// after it (a name; a type, array or procedure as the declarator allows).
bool declaration_follows();
// The current token begins a new line and a statement or declaration.
bool begins_line();
// With --caret: the current token, an identifier that runs over a line end
// (Algol ignores line ends inside identifiers), is cut at the end of its
// first line, and the scan starts again on the next line.  False, and
// nothing done, for any other token or without --caret.
bool cut_at_line_end();
// The same where a `:' follows the identifier (go to l <newline> m: ...):
// a label after a missing `;'.
bool cut_before_label();
// With --caret: restarts the scan at the beginning of line n (the whole
// input is kept).  The scanner's messages are not given again: a message
// at a place read before that (read_before) has been given already.
void rescan_from(int n);
bool read_before(driver::place p);
// The scanner's messages.  The scanner reads ahead of the parser, so with
// --caret a message given while recovering waits: it is given when the
// parser resyncs at a token before its place, and dropped when the parser
// resyncs past it.
void scan_error(driver::place p, const char *fmt, ...) __attribute__((format(printf, 2, 3)));
void scan_warning(driver::W w, driver::place p, const char *fmt, ...) __attribute__((format(printf, 3, 4)));

} // namespace scanner
