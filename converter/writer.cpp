// writer.cpp: the symbol writer. Every symbol the readers recognise comes
// here, in input order, and leaves as text of the reference representation.
// The writer gathers identifiers and numbers, keeps apart symbols that would
// run together into another one, and knows whether it is in program text, a
// comment or a string.
#include <cstring>
#include <iterator>

#include "tuvolk.h"

namespace tuvolk {

constexpr int MAX_LEN = 999; // letters and digits of one identifier or number

static int status; // 0 program text, 1 comment, 2 string
static char cur_buf[MAX_LEN + 1];
static int cur_len;
// Whether the identifier or number being gathered continues one whose first
// MAX_LEN characters were written already, because the buffer was full.
static bool continued;

// Before a keyword, a blank whenever the last character written is a letter
// or digit: the keyword would otherwise join an identifier or number.
static const char alnum[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

// Each symbol is written in program text with its standard spelling
// (algol::spelling). After some last characters written it needs a blank so
// as not to read as another symbol: "* *" is no power, "< =" no "<=", "- >"
// no "->" and "= =" no "==".
static const char *const blank_after[] = {
    "",    "",      "",    "",    "",    "*",     "",    "",    "",    "",    // S_EOF to S_LESS
    "",    "<=>!:", "-",   "-",   "",    "<=>!:", "",    "",    "",    "",    // S_NOTGREATER to S_NOT
    "",    "",      "",    "",    "",    "",      "",    "",    "",    "",    // S_COMMA to S_ENDSUB
    "\"",                                                                     // S_QUOTE: two strings in a row stay two
    "",                                                                       // 31, no symbol
    alnum, alnum,   alnum, alnum, alnum, alnum,   alnum, alnum, alnum, alnum, // S_ARRAY to S_FOR
    alnum, alnum,   alnum, alnum, alnum, alnum,   alnum, alnum, alnum, alnum, // S_GOTO to S_SWITCH
    alnum, alnum,   alnum, alnum, alnum,                                      // S_THEN to S_WHILE
};
static_assert(std::size(blank_after) == std::size(spelling));

static void put_char(int ch)
{
    char s[2] = {(char)ch, '\0'};
    put_str(s);
}

// With -u, identifiers that spell a keyword of the output are reported, the
// first time each is seen; only then are their names gathered. Blanks and
// line ends inside an identifier do not count, so the name is gathered across
// them: `name` holds its first letters and digits, `name_len` counts them all,
// and `shown` is the name as it is written, its parts set apart by one blank.
constexpr int MAX_NAME = 10; // longer than every keyword
static char name[MAX_NAME + 1], shown[2 * MAX_NAME + 1];
static int name_len, shown_len, name_line;
static bool name_open; // white space only since the last part of the name
static bool warned[S_WHILE + 1];

static void add_to_name(int ch)
{
    if (!name_open && cur_len == 0) {
        name_len = shown_len = 0;
        name_line = line_count + 1;
    }
    if (name_len < MAX_NAME) {
        if (name_open && cur_len == 0)
            shown[shown_len++] = ' ';
        name[name_len] = (char)ch;
        shown[shown_len++] = (char)ch;
    }
    name_len++;
    name_open = false;
}

// The identifier has ended: the symbol that follows is no white space.
static void end_of_name()
{
    name_open = false;
    if (name_len > MAX_NAME || !is_letter(name[0]))
        return;
    name[name_len] = '\0';
    int sym = find_word(name, KEYWORD);
    if (sym < 0 || warned[sym])
        return;
    warned[sym] = true;
    // Written in one piece, it has been broken up before its last character.
    if (shown_len == name_len) {
        shown[shown_len] = shown[shown_len - 1];
        shown[shown_len - 1] = ' ';
        shown_len++;
    }
    shown[shown_len] = '\0';
    warning(name_line, "identifier `%s' is a keyword of the reference representation; written as `%s'", name, shown);
}

// Writes the gathered identifier or number. One that spells a keyword of the
// output gets a blank before its last character ("end" becomes "en d"), which
// the translator ignores inside identifiers.
static void flush_identifier()
{
    if (!continued && find_word(cur_buf, KEYWORD) >= 0) {
        CHECK(cur_len < MAX_LEN);
        cur_buf[cur_len] = cur_buf[cur_len - 1];
        cur_buf[cur_len - 1] = ' ';
        cur_buf[++cur_len] = '\0';
    }
    if (is_letter(last_char) && !continued)
        put_str(" ");
    put_str(cur_buf);
    cur_len = 0;
    cur_buf[0] = '\0';
    continued = false;
    name_open = unicode;
}

// An identifier or number longer than the buffer is written in pieces; none
// but the first is preceded by a blank, and none can spell a keyword.
static void add_to_identifier(int ch)
{
    if (cur_len == MAX_LEN) {
        flush_identifier();
        continued = true;
    }
    if (unicode)
        add_to_name(ch);
    cur_buf[cur_len++] = (char)ch;
    cur_buf[cur_len] = '\0';
}

static void program_text(int sym, int ch)
{
    if (sym != S_LETTER && sym != S_DIGIT && cur_len > 0)
        flush_identifier();
    if (name_open && sym != S_CHAR && sym != S_LETTER && sym != S_DIGIT)
        end_of_name();
    switch (sym) {
    case S_CHAR:
        CHECK_AS(is_space(ch), "isspace(c)");
        put_char(ch);
        break;
    case S_EOF:
        if (last_char != '\n')
            put_str("\n");
        break;
    case S_LETTER:
        CHECK_AS(is_letter(ch), "isalpha(c)");
        add_to_identifier(ch);
        break;
    case S_DIGIT:
        CHECK_AS(is_digit(ch), "isdigit(c)");
        add_to_identifier(ch);
        break;
    default:
        if (sym < S_PLUS || sym > S_WHILE || sym == S_UNASSIGNED)
            UNREACHABLE("sym != sym");
        if (last_char != 0 && strchr(blank_after[sym], last_char))
            put_str(" ");
        put_str(spelling[sym]);
        if (sym == S_COMMENT)
            status = 1;
        if (sym == S_QUOTE)
            status = 2;
    }
}

void put_sym(int sym, int ch)
{
    switch (status) {
    case 0:
        program_text(sym, ch);
        break;
    case 1: // comment text, copied up to its semicolon
    case 2: // string text, copied up to its closing quote
        if (sym == S_CHAR) {
            if (status == 1)
                CHECK_AS(ch != ';', "c != ';'");
            put_char(ch);
        } else if (status == 1 ? sym == S_SEMICOLON : sym == S_UNQUOTE) {
            put_str(status == 1 ? ";" : "\"");
            status = 0;
        } else {
            UNREACHABLE("sym != sym");
        }
        break;
    default:
        UNREACHABLE("status != status");
    }
}

} // namespace tuvolk
