// Tokens, comments, the three-token window and parameter delimiters.
#include <cstdarg>
#include <cstring>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "driver/driver.h"
#include "scanner/scanner.h"

namespace scanner {

using namespace driver;

struct token token[3];
int image_cap = 100;
bool reading = false;
bool recovering = false;
place lost_at;

// The scanner's messages that wait for the parser to resync.
struct waiting {
    bool is_error;
    W w;
    place p;
    std::string text;
};
static std::vector<waiting> held;

// The identifiers taken since the parser last began a statement or
// declaration, and those taken in statements and declarations that were in
// error or not.
static std::vector<std::string> region;
static std::set<std::string> used_lost, used_well;
// The names in comments after `end' that most likely swallowed what
// followed a missing `;', with the line of the `end'.
static std::map<std::string, int> swallowed;

static const char *const listing_words[] = {"???", "ident", "int", "real", "false", "true", "string", "delim"};
static_assert(std::size(listing_words) == T_DELIM + 1);

// A delimiter token's image is the symbol's spelling; the end of the input
// shows as "eof", and the codes that no delimiter has as "?".
const char *delim_image(int s)
{
    if (s == S_EOF)
        return "eof";
    return s > S_EOF && s <= S_WHILE && spelling[s] ? spelling[s] : "?";
}

static void set_image(int k, const char *text)
{
    std::strcpy(token[k].image, text);
    token[k].len = (int)std::strlen(text);
}

static void add_char(int k, int c)
{
    if (token[k].len == image_cap) {
        image_cap *= 2;
        for (auto &t : token)
            t.image = static_cast<char *>(my_realloc(t.image, image_cap + 1));
    }
    token[k].image[token[k].len++] = (char)c;
    token[k].image[token[k].len] = '\0';
}

static void copy_token(int to, int from)
{
    token[to].line = token[from].line;
    token[to].column = token[from].column;
    token[to].end_line = token[from].end_line;
    token[to].end_column = token[from].end_column;
    token[to].code = token[from].code;
    token[to].delim = token[from].delim;
    token[to].len = token[from].len;
    std::memcpy(token[to].image, token[from].image, token[from].len + 1);
}

// Whether sym may continue token k: with --caret not after an invalid
// character.
static bool continues(int k) { return !(caret && after_invalid && token[k].len > 0); }

static void add_digits(int k)
{
    while (sym == S_DIGIT && continues(k)) {
        add_char(k, sym_char);
        read_symbol();
    }
}

// The place of token k as far as it is scanned (its first character only
// where it runs over a line end).
static place scanning_place(int k)
{
    const struct token &t = token[k];
    return {t.line, t.column - 1, prev_end_line == t.line ? prev_end_pos : t.column};
}

// Cuts an image to 100 characters; true when it was longer.
static bool cut_image(int k)
{
    if (token[k].len <= 100)
        return false;
    token[k].len = 100;
    token[k].image[100] = '\0';
    return true;
}

static bool is_comment_word(int s) { return s == S_LETTER || s == S_DIGIT || s == S_TRUE || s == S_FALSE; }

// The characters of a string, up to its closing quote; adjacent strings
// separated only by white space join into one token.
static void scan_string(int k)
{
    token[k].code = T_STRING;
    add_char(k, '"');
    for (;;) {
        int c = (unsigned char)line_buf[pos];
        if (c == eof_mark) {
            scan_error(here(), "unexpected eof within string");
            break;
        }
        if (c == '\0' || c == '"') {
            if (c == '\0')
                scan_error(here(), "string incomplete");
            else
                pos++;
            prev_end_line = line_num, prev_end_pos = pos;
            // with --caret an open string ends at its line
            if (!(caret && c == '\0') && skip_blanks() == '"') {
                pos++;
                continue;
            }
            break;
        }
        if (c == '\t' || c == '\v' || c == '\f' || c == '\r') {
            scan_error(here(), "invalid use of control character 0x%02X within string", c);
            pos++;
            continue;
        }
        if (c == '\\') {
            int next = (unsigned char)line_buf[pos + 1];
            if (next == '\0' || next == eof_mark) {
                scan_error(here(), "invalid use of backslash within string");
                pos++;
                continue;
            }
            add_char(k, c);
            add_char(k, next);
            pos += 2;
            continue;
        }
        add_char(k, c);
        pos++;
    }
    add_char(k, '"');
    // the string ends at its closing quote, not at the symbol after it
    int end_line = prev_end_line, end_pos = prev_end_pos;
    read_symbol();
    prev_end_line = end_line, prev_end_pos = end_pos;
}

// A comment after `end' runs up to the next `;', `else' or `end'.
static void skip_end_comment(const struct token &prev)
{
    if (!(prev.code == T_DELIM && prev.delim == S_END) || sym == S_EOF || sym == S_SEMICOLON || sym == S_ELSE ||
        sym == S_END)
        return;
    bool warned = false;
    place start{sym_line, sym_pos, sym_pos + 1}, first_delimiter;
    std::string word;
    std::vector<std::string> words;
    while (sym != S_SEMICOLON && sym != S_ELSE && sym != S_END && sym != S_EOF) {
        if (!warned && !is_comment_word(sym)) {
            first_delimiter = {sym_line, sym_pos, sym_pos + 1};
            scan_warning(W::comment, first_delimiter, "comment sequence following `end' contains delimiter(s)");
            warned = true;
        }
        if (caret && (sym == S_LETTER || (sym == S_DIGIT && !word.empty())))
            word += (char)sym_char;
        else if (!word.empty())
            words.push_back(word), word.clear();
        read_symbol();
    }
    if (!word.empty())
        words.push_back(word);
    if (sym == S_EOF)
        scan_warning(W::comment, start, "comment sequence following `end' terminated by eof");
    // with --caret, a comment with delimiters that runs over a line end most
    // likely follows a missing `;': the note says so, and the names in it
    // are taken for names it swallowed (see in_end_comment)
    if (caret && reading && warned && prev_end_line > prev.end_line) {
        if (!recovering && warning_on(W::comment) && !read_before(first_delimiter))
            note("the comment runs from the `end' on line %d: a `;' may be missing after that `end'", prev.line);
        for (const std::string &w : words)
            swallowed.emplace(w, prev.line);
    }
}

// Comments introduced by `comment' run up to the next `;'.
static void skip_comments(const struct token &prev)
{
    bool warned_start = false;
    while (sym == S_COMMENT) {
        bool after_eof = prev.code == T_DELIM && prev.delim == S_EOF;
        bool allowed = prev.code == T_DELIM && (prev.delim == S_SEMICOLON || prev.delim == S_BEGIN);
        // `comment' is 7 characters
        place start{sym_line, sym_pos, sym_pos + 7};
        if (after_eof) {
            if (!warned_start)
                scan_warning(W::comment, start, "no symbols preceding delimiter `comment'");
            warned_start = true;
        } else if (!allowed)
            scan_error(start, "delimiter `comment' in invalid position");
        for (;;) {
            int c = skip_blanks();
            if (c == eof_mark) {
                scan_error(start, "comment sequence following `comment' terminated by eof");
                break;
            }
            pos++;
            if (c == ';')
                break;
        }
        read_symbol();
    }
}

// identifier: letter { letter | digit }
static void scan_identifier(int k)
{
    struct token &t = token[k];
    t.code = T_IDENT;
    while ((sym == S_LETTER || sym == S_DIGIT) && continues(k)) {
        add_char(k, sym_char);
        read_symbol();
    }
    if (cut_image(k))
        scan_error(scanning_place(k), "identifier `%s...' too long", t.image);
}

// unsigned number: integer [ . digits ] [ # [+|-] digits ] | . digits [...] | # [+|-] digits
// False when the symbols make no number: they are reported and the scan
// starts again after them.
static bool scan_number(int k)
{
    struct token &t = token[k];
    if (sym == S_DIGIT) {
        t.code = T_INT;
        add_digits(k);
        if (sym == S_POINT) {
            t.code = T_REAL;
            add_char(k, '.');
            read_symbol();
            if (sym != S_DIGIT)
                scan_error(place{prev_end_line, prev_end_pos, prev_end_pos + 1}, "real constant `%s' incomplete",
                           t.image);
            add_digits(k);
        }
    } else if (sym == S_POINT) {
        t.code = T_REAL;
        add_char(k, '.');
        read_symbol();
        if (sym != S_DIGIT) {
            scan_error(scanning_place(k), "invalid use of period");
            return false;
        }
        add_digits(k);
    }
    if (sym == S_TEN) {
        bool first = t.len == 0;
        t.code = T_REAL;
        add_char(k, '#');
        read_symbol();
        if (first && sym != S_DIGIT && sym != S_PLUS && sym != S_MINUS) {
            scan_error(scanning_place(k), "invalid use of subscripted ten");
            return false;
        }
        if (sym == S_PLUS || sym == S_MINUS) {
            add_char(k, sym == S_PLUS ? '+' : '-');
            read_symbol();
        }
        if (sym != S_DIGIT)
            scan_error(place{prev_end_line, prev_end_pos, prev_end_pos + 1}, "real constant `%s' incomplete", t.image);
        add_digits(k);
    }
    if (cut_image(k))
        scan_error(scanning_place(k), "constant `%s...' too long", t.image);
    return true;
}

// Scans the token that begins at sym into token[k].  False when the
// symbols make no token: they are reported, and the scan starts again.
static bool scan(int k)
{
    struct token &t = token[k];
    switch (sym) {
    case S_LETTER:
        scan_identifier(k);
        return true;
    case S_DIGIT:
    case S_POINT:
    case S_TEN:
        return scan_number(k);
    case S_QUOTE:
        scan_string(k);
        return true;
    case S_FALSE:
    case S_TRUE:
        t.code = sym == S_FALSE ? T_FALSE : T_TRUE;
        set_image(k, sym == S_FALSE ? "false" : "true");
        read_symbol();
        return true;
    }
    ensure(sym >= 0 && sym <= S_WHILE && sym != S_COMMENT && sym != S_UNASSIGNED, "symbol != symbol");
    t.code = T_DELIM;
    t.delim = sym;
    set_image(k, delim_image(sym));
    read_symbol();
    return true;
}

// Reads token[k], after the comments that precede it; the symbol after it
// is read.
static void read_token(int k)
{
    ensure(k == 1 || (k == 2 && token[2].code == T_UNDEF));
    const struct token &prev = token[k - 1];
    struct token &t = token[k];
    do {
        skip_end_comment(prev);
        skip_comments(prev);
        t.line = line_num, t.code = T_UNDEF, t.delim = 0;
        t.column = sym_pos + 1;
        set_image(k, "");
    } while (!scan(k));
    t.end_line = prev_end_line, t.end_column = prev_end_pos + 1;
    if (debug)
        std::fprintf(out_stream, "%6d: %-6s |%s|\n", t.line, listing_words[t.code], t.image);
}

void init_scanner()
{
    reading = true;
    recovering = false;
    held.clear();
    region.clear();
    swallowed.clear();
    line_num = 0;
    line_buf = static_cast<char *>(my_malloc(line_cap + 1));
    line_buf[0] = '\0';
    fetch_line();
    pos = 0;
    sym = S_EOF;
    sym_char = '?';
    read_symbol();
    for (int k = 0; k < 3; k++) {
        token[k].image = static_cast<char *>(my_malloc(image_cap + 1));
        token[k].line = token[k].end_line = 0;
        token[k].column = token[k].end_column = 1;
        token[k].code = k < 2 ? T_DELIM : T_UNDEF;
        token[k].delim = 0;
        set_image(k, "");
    }
    get_token();
}

void get_token()
{
    copy_token(0, 1);
    if (caret && reading && token[0].code == T_IDENT)
        region.push_back(token[0].image);
    if (token[2].code == T_UNDEF)
        read_token(1);
    else {
        copy_token(1, 2);
        token[2].code = T_UNDEF;
    }
}

void look_ahead()
{
    if (token[2].code == T_UNDEF)
        read_token(2);
}

int is_declarator()
{
    if (t_code() != T_DELIM)
        return 0;
    switch (token[1].delim) {
    case S_ARRAY:
    case S_BOOLEAN:
    case S_INTEGER:
    case S_OWN:
    case S_PROCEDURE:
    case S_REAL:
    case S_SWITCH:
        return 1;
    }
    return 0;
}

// With --caret: the text after the look-ahead token is `:' and `(', as in
// a parameter delimiter.
static bool letter_string_delimiter_follows()
{
    std::string text;
    int line = token[2].end_line, i = token[2].end_column - 1;
    auto next = [&]() -> int {
        for (;;) {
            if (i < (int)text.size() && is_white((unsigned char)text[i]))
                i++;
            else if (i < (int)text.size())
                return (unsigned char)text[i];
            else if (source_line(line + 1, text))
                line++, i = 0;
            else
                return EOF;
        }
    };
    if (!source_line(line, text) || next() != ':' || (i + 1 < (int)text.size() && text[i + 1] == '='))
        return false;
    i++;
    return next() == '(';
}

int param_delim()
{
    if (t_code() != T_DELIM)
        return 0;
    if (t_delim(S_COMMA)) {
        get_token();
        return 1;
    }
    if (!t_delim(S_RIGHT))
        return 0;
    look_ahead();
    if (token[2].code != T_IDENT)
        return 0;
    // with --caret a new line after `)' that begins with a label, not a
    // parameter delimiter, follows a missing `;'
    if (caret && token[2].line > token[1].end_line && !letter_string_delimiter_follows())
        return 0;
    get_token();
    ensure(t_code() == T_IDENT, "t_code == T_IDENT");
    for (const char *p = t_image(); *p; p++)
        if (!((*p >= 'A' && *p <= 'Z') || (*p >= 'a' && *p <= 'z'))) {
            error("invalid letter string in parameter delimiter");
            break;
        }
    get_token();
    take(S_COLON, "missing colon in parameter delimiter");
    take(S_LEFT, "missing left parenthesis in parameter delimiter");
    return 1;
}

static void give(const waiting &m)
{
    if (m.is_error)
        error_at(m.p, "%s", m.text.c_str());
    else
        warning_at(m.w, m.p, "%s", m.text.c_str());
}

static void scan_message(waiting m)
{
    if (caret && reading) {
        if (read_before(m.p))
            return;
        if (recovering) {
            held.push_back(std::move(m));
            return;
        }
    }
    give(m);
}

void scan_error(place p, const char *fmt, ...)
{
    va_list ap;
    va_start(ap, fmt);
    std::string text = driver::vformat(fmt, ap);
    va_end(ap);
    scan_message({true, W::count, p, text});
}

void scan_warning(W w, place p, const char *fmt, ...)
{
    va_list ap;
    va_start(ap, fmt);
    std::string text = driver::vformat(fmt, ap);
    va_end(ap);
    scan_message({false, w, p, text});
}

// Whether place p lies before token t.
static bool before(place p, const struct token &t)
{
    return p.line < t.line || (p.line == t.line && p.begin < t.column - 1);
}

bool declaration_follows()
{
    if (!is_declarator())
        return false;
    look_ahead();
    const struct token &n = token[2];
    bool type = n.code == T_DELIM && (n.delim == S_REAL || n.delim == S_INTEGER || n.delim == S_BOOLEAN);
    bool array = n.code == T_DELIM && n.delim == S_ARRAY;
    if (t_delim(S_OWN))
        return type || array;
    if (t_delim(S_REAL) || t_delim(S_INTEGER) || t_delim(S_BOOLEAN))
        return n.code == T_IDENT || array || (n.code == T_DELIM && n.delim == S_PROCEDURE);
    return n.code == T_IDENT;
}

// Whether the current token begins a statement or declaration, as far as
// the token after it tells: an identifier or a number with what may follow
// it there, a declaration, `begin', and if, for or go to before anything
// but the end of a statement.
static bool begins_statement()
{
    if (t_code() == T_IDENT || t_code() == T_INT) {
        look_ahead();
        return next_delim(S_COLON) ||
               (t_code() == T_IDENT && (next_delim(S_ASSIGN) || next_delim(S_BEGSUB) || next_delim(S_LEFT) ||
                                        next_delim(S_SEMICOLON) || next_delim(S_END) || next_delim(S_ELSE)));
    }
    if (t_delim(S_IF) || t_delim(S_FOR) || t_delim(S_GOTO)) {
        look_ahead();
        return !(next_delim(S_SEMICOLON) || next_delim(S_END) || next_delim(S_ELSE) || next_delim(S_EOF));
    }
    return t_delim(S_BEGIN) || declaration_follows();
}

// The same, and the `;' or `end' of a dummy statement.
static bool may_begin() { return begins_statement() || t_delim(S_SEMICOLON) || t_delim(S_END); }

bool begins_line() { return on_new_line() && begins_statement(); }

static void end_region()
{
    for (const std::string &name : region)
        (recovering ? used_lost : used_well).insert(name);
    region.clear();
}

bool used_only_where_lost(const std::string &name) { return used_lost.count(name) && !used_well.count(name); }

int in_end_comment(const std::string &name)
{
    auto i = swallowed.find(name);
    return i == swallowed.end() ? 0 : i->second;
}

void finish_reading()
{
    end_region();
    reading = recovering = false;
}

void bracket_consequence()
{
    if (caret && reading && err_count > 0 && !recovering && (t_delim(S_END) || t_delim(S_EOF)))
        recovering = true, lost_at = token_place(1);
}

void resync()
{
    end_region();
    if (!recovering || !before(lost_at, token[1]) || !may_begin())
        return;
    recovering = false;
    // the scanner's messages past the error are given now, those before
    // it belong to it
    std::vector<waiting> messages;
    messages.swap(held);
    for (const waiting &m : messages)
        if (!before(m.p, token[1]))
            give(m);
}

bool starts_anew()
{
    if (!on_new_line())
        return false;
    const struct token &p = token[0];
    bool ends = p.code == T_DELIM ? p.delim == S_RIGHT || p.delim == S_ENDSUB || p.delim == S_END : p.code != T_UNDEF;
    return ends && begins_statement();
}

bool cut_before_label()
{
    if (!caret || token[1].code != T_IDENT || token[1].end_line == token[1].line)
        return false;
    look_ahead();
    return next_delim(S_COLON) && cut_at_line_end();
}

bool cut_at_line_end()
{
    struct token &t = token[1];
    std::string text;
    if (!caret || t.code != T_IDENT || t.end_line == t.line || !source_line(t.line, text))
        return false;
    // its letters and digits on its first line
    int n = 0, end = t.column - 1;
    for (int i = t.column - 1; i < (int)text.size(); i++)
        if (is_letter((unsigned char)text[i]) || is_digit((unsigned char)text[i]))
            n++, end = i + 1;
        else if (!is_white((unsigned char)text[i]))
            break;
    if (n == 0 || n >= t.len)
        return false;
    t.len = n;
    t.image[n] = '\0';
    t.end_line = t.line, t.end_column = end + 1;
    token[2].code = T_UNDEF;
    rescan_from(t.line + 1);
    prev_end_line = t.end_line, prev_end_pos = end;
    return true;
}

place token_place(int k)
{
    const struct token &t = token[k];
    return {t.line, t.column - 1, t.end_line == t.line ? t.end_column - 1 : t.column};
}

bool take(int s, const char *message)
{
    if (t_delim(s)) {
        get_token();
        return true;
    }
    if (message)
        driver::error("%s", message);
    return false;
}

} // namespace scanner
