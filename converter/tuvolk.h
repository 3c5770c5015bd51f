// tuvolk.h: what the parts of the converter share.
//
// tuvolk reads an Algol 60 program in the classic representation (keywords
// between apostrophes), in a free representation (keywords as plain words) or
// in the publication representation (UTF-8, underlined keywords) and writes it
// in the reference representation that olpran reads. It is one pass over the
// input, one character at a time:
//
//   driver.cpp       command line, streams, get_char, diagnostics, put_str
//   recognize.cpp    the look at the head of the input that tells a program
//                    given in another representation than the one chosen
//   classic.cpp      convert: the reader of the classic representation, and
//                    everything the other representations share with it
//   free.cpp         free_word: words of the free representations
//   publication.cpp  the symbols of the publication representation
//   writer.cpp       put_sym: the symbol writer, the only producer of output
//   words.cpp        the table of words that stand for symbols
#pragma once

#include <cstdio>

#include "common/basic_symbols.h"

namespace tuvolk {

// Symbol codes passed from the readers to put_sym: the basic symbols of the
// reference representation (common/basic_symbols.h), and below them the
// converter's own codes.
using namespace algol;
enum {
    S_CHAR = -1,    // a character copied as it is (white space, comment, string)
    S_UNQUOTE = -2, // the double quote that closes a string (S_QUOTE opens it)
};

// The value of c once the input is exhausted (the byte value of Ctrl-Z). An
// input byte 0x1A is a control character and is replaced by get_char, so the
// code cannot be confused with input.
constexpr int END_OF_INPUT = 0x1A;

// With -u, c holds a Unicode code point. A letter followed by U+0332
// COMBINING LOW LINE (an underlined letter, part of a keyword) arrives as one
// character: the letter with this bit added.
constexpr int UNDERLINED = 0x1000000;
constexpr int LOW_LINE = 0x332;

// Options, set from the command line.
extern int free_coding; // -f, -m: keywords are plain words
extern int more_free;   // -m: operators may be words too
extern int ignore_case; // -i: letters of program text to lower case
extern int old_sc;      // -s: ".," is a semicolon
extern int old_ten;     // -t: a lone apostrophe before a sign or digit is the ten
extern int unicode;     // -u: the publication representation, in UTF-8

extern const char *in_file, *out_file;
extern FILE *in_fp, *out_fp;

extern int c;          // the current input character, or END_OF_INPUT
extern int line_count; // newlines read so far
extern int err_count;  // diagnostics reported so far
extern int last_char;  // the last character written, 0 before any

// Character classes of the "C" locale, on byte values 0 to 255. Bytes 0x80
// to 0xFF belong to none of them.
inline bool is_letter(int ch) { return (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z'); }
inline bool is_digit(int ch) { return ch >= '0' && ch <= '9'; }
inline bool is_alnum(int ch) { return is_letter(ch) || is_digit(ch); }
inline bool is_space(int ch) { return ch == ' ' || (ch >= '\t' && ch <= '\r'); }
inline bool is_control(int ch) { return (ch >= 0 && ch < 0x20) || ch == 0x7F; }
inline bool is_punct(int ch) { return ch > 0x20 && ch < 0x7F && !is_alnum(ch); }
inline int to_lower(int ch) { return ch >= 'A' && ch <= 'Z' ? ch - 'A' + 'a' : ch; }

// driver.cpp
void get_char();
void error(const char *fmt, ...) __attribute__((format(printf, 1, 2)));
// A warning names its own line; it does not count as a diagnostic.
void warning(int line, const char *fmt, ...) __attribute__((format(printf, 2, 3)));
// The end of a run on input in another representation than the one chosen.
[[noreturn]] void wrong_representation(int line, const char *fmt, ...) __attribute__((format(printf, 2, 3)));
// The UTF-8 form of a code point (of an underlined letter: the letter and
// U+0332) in buf, which holds 8 characters; returns buf.
const char *utf8(int ch, char *buf);
[[noreturn]] void internal_error(const char *text, const char *file, int line);
void put_str(const char *str);

// A consistency check of the converter's own logic. The message names the
// failed condition (CHECK_AS where it is reported in other words than the
// code's) and the place of the check.
#define CHECK_AS(cond, text) ((cond) ? (void)0 : ::tuvolk::internal_error(text, "tuvolk", __LINE__))
#define CHECK(cond)          CHECK_AS(cond, #cond)
#define UNREACHABLE(text)    ::tuvolk::internal_error(text, "tuvolk", __LINE__)

// recognize.cpp: reads the head of the input into `head`, from which
// get_char then takes its first bytes, and stops the run when the head plainly
// is in another representation.
constexpr int HEAD_SIZE = 4096;
extern unsigned char head[HEAD_SIZE];
extern int head_len;
void recognize();
// An underlined letter in the input read as classic or free: the input is in
// the publication representation.
[[noreturn]] void publication_given(int line);

// classic.cpp
void convert();
void copy_spaces(int flag);
void copy_comment();
// Passes one character of a comment or string, in UTF-8 if it is no ASCII.
void pass_char(int ch);
// string: opening quote { character | string } closing quote. The quotes are
// one or two characters: `open` and `close`, each followed by `open2` and
// `close2` when those are not 0.
void copy_string(int open, int open2, int close, int close2);

// publication.cpp: with -u, the symbols that are not ASCII, the underlined
// keywords and the ASCII stand-ins. Returns false, having read nothing, when
// c is none of them.
bool publication_symbol();

// free.cpp
void free_word();

// writer.cpp
void put_sym(int sym, int ch);

// words.cpp: words that stand for symbols. A word may be written between
// apostrophes (IN_QUOTES), stand as an operator word in the free
// representation with -m (OPERATOR), or be a word delimiter of the reference
// representation and so a keyword of the free ones (KEYWORD).
// UNDERLINED_WORD: an underlined word of the publication representation.
enum { IN_QUOTES = 1, OPERATOR = 2, KEYWORD = 4, UNDERLINED_WORD = 8 };
// The symbol that `word` stands for among the words of the kinds in `kinds`,
// or -1 when it is none of them. Case matters.
int find_word(const char *word, int kinds);

} // namespace tuvolk
