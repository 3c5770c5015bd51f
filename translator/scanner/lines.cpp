// Source lines and basic symbols: the input is read one line at a time,
// stray control characters are replaced, and the next basic symbol is
// recognised at the next significant character.
#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include <vector>

#include "driver/driver.h"
#include "scanner/scanner.h"

namespace scanner {

using namespace driver;

// fetch_line keeps the current line in line_buf, NUL-terminated. When the line fills line_cap
// characters it doubles line_cap and reallocates line_cap + 1 bytes, so the terminator always
// fits. pos indexes the next unread character.
char *line_buf = nullptr;
int line_cap = 100;
int pos = 0;
int line_num = 0;
// sym is the code of the basic symbol last read; sym_char keeps the letter or digit itself when
// sym is S_LETTER or S_DIGIT.
int sym = S_EOF, sym_char = '?';
// Where sym begins; at the end of the input sym_pos is the length of the last line, so the place
// falls just after its text.
int sym_line = 0, sym_pos = 0;
// Where scanning stood when read_symbol was entered, i.e. just past the symbol before the current
// one.
int prev_end_line = 0, prev_end_pos = 0;
// Set when read_symbol reported and skipped an invalid character before finding the current
// symbol.
bool after_invalid = false;

// The input.  A regular file is read twice from the stream; anything that
// cannot be rewound (a pipe, a terminal) is read whole into memory first, so
// that both passes see the same text, and so is every input with --caret,
// whose messages show source lines.
static FILE *in_stream = nullptr;
// When in_text is non-null, next_char reads from it at in_pos instead of from in_stream.
static char *in_text = nullptr;
static long in_size = 0, in_pos = 0;
// Where each line begins in in_text (line n at line_starts[n - 1]), for the
// source lines of messages, and the length of the last line read.
static std::vector<long> line_starts;
// Used by here() and read_symbol to place the end of input after the last line's text.
static int last_length = 0;
// The last line read so far: a line read again after rescan_from gives
// its messages no second time.
static int furthest_line = 0;

// Reports the input file and the system's reason, then ends the process with status 1.
[[noreturn]] static void read_error()
{
    std::fprintf(stderr, "Read error on `%s' - %s\n", in_file.c_str(), std::strerror(errno));
    std::exit(1);
}

// A regular file without --caret is left in the stream, in_text stays null. Otherwise all of it is
// read now, doubling from 64 KiB: 100000 bytes fill 65536, the full buffer grows to 131072, the
// next read adds 34464, and a read of 0 ends the loop.
void set_input(FILE *in)
{
    in_stream = in;
    struct stat st;
    if (!caret && fstat(fileno(in), &st) == 0 && S_ISREG(st.st_mode))
        return;
    long cap = 1 << 16;
    in_text = static_cast<char *>(my_malloc(cap));
    for (;;) {
        if (in_size == cap) {
            cap *= 2;
            in_text = static_cast<char *>(my_realloc(in_text, cap));
        }
        size_t n = std::fread(in_text + in_size, 1, cap - in_size, in);
        in_size += n;
        if (n == 0) {
            if (std::ferror(in))
                read_error();
            break;
        }
    }
}

// The first n bytes without consuming them: from memory they are copied, from the stream they are
// read and the stream is rewound to its start; a shorter input gives a shorter string.
std::string peek_input(long n)
{
    if (in_text)
        return std::string(in_text, in_size < n ? in_size : n);
    std::string s(n, '\0');
    size_t got = std::fread(s.data(), 1, n, in_stream);
    if (std::ferror(in_stream))
        read_error();
    std::rewind(in_stream);
    s.resize(got);
    return s;
}

// stdin is not closed.
void close_input()
{
    if (in_stream != stdin)
        std::fclose(in_stream);
    if (in_text)
        my_free(in_text);
    in_text = nullptr;
}

// Returns a byte as an unsigned value or EOF; a read error on the stream ends the process instead
// of looking like the end.
static inline int next_char()
{
    if (in_text)
        return in_pos < in_size ? (unsigned char)in_text[in_pos++] : EOF;
    int c = getc_unlocked(in_stream);
    if (c == EOF && std::ferror(in_stream))
        read_error();
    return c;
}

// Puts back the character just read.
static inline void unread_char(int c)
{
    // Nothing was consumed at EOF, so nothing is put back.
    if (c == EOF)
        return;
    if (in_text)
        in_pos--;
    else
        ungetc(c, in_stream);
}

// Notes where line line_num + 1, read from `start', begins.
static void note_line_start(long start)
{
    // Only appended when line_num equals the count of noted lines, so rereading after rescan_from
    // notes no line twice; index line_num holds line line_num + 1.
    if (in_text && line_starts.size() == (size_t)line_num)
        line_starts.push_back(start);
}

// Returns 1 only at the end of input with no characters read, leaving line_buf empty; otherwise 0
// with one more line counted.
int fetch_line()
{
    int n = 0;
    long start = in_pos;
    for (;;) {
        int c = next_char();
        // Noted only once a character exists, so nothing after the last newline gets an entry.
        if (c != EOF)
            note_line_start(start);
        if (c == EOF) {
            if (n == 0) {
                line_buf[0] = '\0';
                return 1;
            }
            line_num++;
            last_length = n;
            // The furthest_line test keeps a rescanned last line from warning again.
            if (line_num > furthest_line)
                scan_warning(W::missing_newline, place{line_num, n, n + 1}, "missing final newline");
            furthest_line = std::max(furthest_line, line_num);
            line_buf[n] = '\0';
            return 0;
        }
        // a line ends with a newline, a carriage return, or both
        if (c == '\r') {
            int next = next_char();
            if (next != '\n')
                unread_char(next);
            c = '\n';
        }
        if (c == '\n') {
            line_buf[n] = '\0';
            line_num++;
            last_length = n;
            furthest_line = std::max(furthest_line, line_num);
            return 0;
        }
        // The line is not counted until it ends, so line_num is raised just for the message, which
        // then names the line being read at column n. The character becomes a blank so scanning
        // can go on.
        if ((c < 0x20 && !is_white(c)) || c == 0x7F) {
            line_num++;
            if (line_num > furthest_line)
                scan_error(place{line_num, n, n + 1}, "invalid control character 0x%02X", c);
            line_num--;
            c = ' ';
        }
        // Checked before storing, so at n == line_cap the buffer grows first.
        if (n == line_cap) {
            line_cap *= 2;
            line_buf = static_cast<char *>(my_realloc(line_buf, line_cap + 1));
        }
        line_buf[n++] = (char)c;
    }
}

// At the end mark the place is just after the last line's text, not column 0.
place here()
{
    if (line_buf[pos] == (char)eof_mark)
        return {line_num, last_length, last_length + 1};
    return {line_num, pos, pos + 1};
}

// How far the scan had come before it last started again: the scanner's
// messages before that place have been given once.
static int mark_line = 0, mark_pos = 0;

// Requires the input in memory and line n already noted. Records the furthest place scanned, moves
// to line n's start with line_num n - 1 so that the next fetch_line counts it as n, and empties
// line_buf so the first symbol comes from there.
void rescan_from(int n)
{
    ensure(in_text && n >= 1 && (size_t)n <= line_starts.size());
    if (line_num > mark_line || (line_num == mark_line && pos > mark_pos))
        mark_line = line_num, mark_pos = pos;
    in_pos = line_starts[n - 1];
    line_num = n - 1;
    line_buf[0] = '\0';
    pos = 0;
    read_symbol();
}

// True only while reading and for a place before the furthest scan, i.e. a message already given
// once.
bool read_before(place p) { return reading && (p.line < mark_line || (p.line == mark_line && p.begin < mark_pos)); }

// The line text without its end, control characters made blanks as fetch_line does; false when the
// input is not in memory or n is out of range.
bool source_line(int n, std::string &text)
{
    if (!in_text || n < 1 || (size_t)n > line_starts.size())
        return false;
    text.clear();
    for (long i = line_starts[n - 1]; i < in_size && in_text[i] != '\n' && in_text[i] != '\r'; i++) {
        int c = (unsigned char)in_text[i];
        text += (c < 0x20 && !is_white(c)) || c == 0x7F ? ' ' : (char)c;
    }
    return true;
}

// Returns the next significant character without consuming it, fetching lines as each runs out. At
// the end of input the end mark is left in line_buf, so the end is seen again without another
// read.
int skip_blanks()
{
    for (;;) {
        int c = (unsigned char)line_buf[pos];
        if (c == '\0') {
            if (fetch_line()) {
                line_buf[0] = (char)eof_mark;
                line_buf[1] = '\0';
            }
            pos = 0;
        } else if (is_white(c))
            pos++;
        else
            return c;
    }
}

// Word delimiters, tried at a letter that does not continue a word.
static const struct {
    const char *spelling;
    int code;
} words[] = {
    {"array", S_ARRAY},     {"begin", S_BEGIN},     {"Boolean", S_BOOLEAN}, {"boolean", S_BOOLEAN},
    {"code", S_CODE},       {"comment", S_COMMENT}, {"do", S_DO},           {"else", S_ELSE},
    {"end", S_END},         {"false", S_FALSE},     {"for", S_FOR},         {"goto", S_GOTO},
    {"go to", S_GOTO},      {"go  to", S_GOTO},     {"go   to", S_GOTO},    {"if", S_IF},
    {"integer", S_INTEGER}, {"label", S_LABEL},     {"own", S_OWN},         {"procedure", S_PROCEDURE},
    {"real", S_REAL},       {"step", S_STEP},       {"string", S_STRING},   {"switch", S_SWITCH},
    {"then", S_THEN},       {"true", S_TRUE},       {"until", S_UNTIL},     {"value", S_VALUE},
    {"while", S_WHILE},
};

// A word must not be followed by a letter or digit: "dox" is not "do". "go to" is accepted with
// one to three blanks. On no match pos is unchanged and -1 returned.
static int match_word()
{
    const char *p = line_buf + pos;
    for (const auto &w : words) {
        if (w.spelling[0] != *p)
            continue;
        size_t n = std::strlen(w.spelling);
        if (std::strncmp(p, w.spelling, n) == 0 && !is_letter((unsigned char)p[n]) && !is_digit((unsigned char)p[n])) {
            pos += (int)n;
            return w.code;
        }
    }
    return -1;
}

// Identifiers and numbers come out one character at a time as S_LETTER or S_DIGIT; invalid
// characters are reported, skipped and scanning continues.
void read_symbol()
{
    prev_end_line = line_num, prev_end_pos = pos;
    after_invalid = false;
    for (;;) {
        int c = skip_blanks();
        sym_line = line_num, sym_pos = c == eof_mark ? last_length : pos;
        if (is_letter(c)) {
            // Word delimiters are tried only at a word's start, so in "xif" the "if" stays
            // letters.
            int prev = pos > 0 ? (unsigned char)line_buf[pos - 1] : ' ';
            if (!is_letter(prev) && !is_digit(prev)) {
                int code = match_word();
                if (code >= 0) {
                    sym = code;
                    return;
                }
            }
            sym = S_LETTER, sym_char = c, pos++;
            return;
        }
        if (is_digit(c)) {
            sym = S_DIGIT, sym_char = c, pos++;
            return;
        }
        if (c == eof_mark) {
            sym = S_EOF;
            return;
        }
        // line_buf[pos] is not the terminator here, so pos + 1 is at most the NUL.
        int next = (unsigned char)line_buf[pos + 1];
        int two = -1, one = -1;
        switch (c) {
        case '+':
            one = S_PLUS;
            break;
        case '-':
            one = S_MINUS;
            two = next == '>' ? S_IMPL : -1;
            break;
        case '*':
            one = S_TIMES;
            two = next == '*' ? S_POWER : -1;
            break;
        case '/':
            one = S_SLASH;
            break;
        case '%':
            one = S_INTDIV;
            break;
        case '^':
            one = S_POWER;
            break;
        case '<':
            one = S_LESS;
            two = next == '=' ? S_NOTGREATER : -1;
            break;
        case '=':
            one = S_EQUAL;
            two = next == '=' ? S_EQUIV : -1;
            break;
        case '>':
            one = S_GREATER;
            two = next == '=' ? S_NOTLESS : -1;
            break;
        case '!':
            one = S_NOT;
            two = next == '=' ? S_NOTEQUAL : -1;
            break;
        case '|':
            one = S_OR;
            break;
        case '&':
            one = S_AND;
            break;
        case ',':
            one = S_COMMA;
            break;
        case '.':
            one = S_POINT;
            break;
        case '#':
            one = S_TEN;
            break;
        case ':':
            one = S_COLON;
            two = next == '=' ? S_ASSIGN : -1;
            break;
        case ';':
            one = S_SEMICOLON;
            break;
        case '(':
            one = S_LEFT;
            break;
        case ')':
            one = S_RIGHT;
            break;
        case '[':
            one = S_BEGSUB;
            break;
        case ']':
            one = S_ENDSUB;
            break;
        case '"':
            one = S_QUOTE;
            break;
        }
        // Two-character symbols win: ":=" is S_ASSIGN, not a colon then an equals sign.
        if (two >= 0) {
            sym = two, pos += 2;
            return;
        }
        if (one >= 0) {
            sym = one, pos += 1;
            return;
        }
        scan_error(here(), "invalid character `%c'", c);
        after_invalid = true;
        pos++;
    }
}

} // namespace scanner
