// Diagnostics (the plain layout and that of --caret), the error allowance
// and storage.
#include <algorithm>
#include <cerrno>
#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>
#include <vector>

#include "common/warnings.h"
#include "driver/driver.h"
#include "scanner/scanner.h"

namespace driver {

int err_count = 0;

// The environment's declarations that olcc put at the head of line 1, read
// once, when a message first needs them.
static const std::string &declarations_text()
{
    static std::string text;
    static bool read = false;
    if (!declarations_file.empty() && !read) {
        read = true;
        if (FILE *f = std::fopen(declarations_file.c_str(), "rb")) {
            char buf[4096];
            for (size_t n; (n = std::fread(buf, 1, sizeof buf, f)) > 0;)
                text.append(buf, n);
            std::fclose(f);
        }
    }
    return text;
}

static bool is_line_end(const std::string &text, size_t i)
{
    return text[i] == '\n' || (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n'));
}

std::string declaration_place(int line, int column)
{
    const std::string &text = line == 1 ? declarations_text() : std::string();
    if (line != 1 || column < 0 || (size_t)column >= text.size())
        return "line " + std::to_string(line);
    // olcc made each line end a blank, so the column is an offset in the file
    int n = 1;
    for (int i = 0; i < column; i++)
        if (is_line_end(text, i))
            n++;
    return "line " + std::to_string(n) + " of `" + declarations_file + "'";
}

// ---- the layout of --caret ----

int caret = 0;
Color color = Color::Auto;

// The escape sequences of the colours, as the C compiler writes them.
static const char locus_color[] = "01", error_color[] = "01;31", warning_color[] = "01;35", note_color[] = "01;36";

static bool use_color()
{
    static int on = -1;
    if (on < 0) {
        const char *no = std::getenv("NO_COLOR"), *term = std::getenv("TERM");
        on = color == Color::Always ||
             (color == Color::Auto && !(no && *no) && term && std::strcmp(term, "dumb") != 0 && isatty(2));
    }
    return on;
}

static std::string paint(const char *sgr, const std::string &text)
{
    if (!use_color() || text.empty())
        return text;
    return std::string("\33[") + sgr + "m\33[K" + text + "\33[m\33[K";
}

// A message's place as it is shown: the file and line, the source line with
// tabs expanded, and the columns (from 1) of the place on it.
struct shown {
    std::string file;
    int line = 0;
    bool has_text = false;
    std::string text;
    int column = 1, end_column = 2;
};

// The columns of a line as the C compiler counts them: a tab reaches the
// next multiple of 8, a UTF-8 character takes one column, and a place past
// the end of the line one column a byte.
static std::string expand(const std::string &text, int begin, int end, int *column, int *end_column)
{
    std::string r;
    int col = 0;
    for (int i = 0;; i++) {
        if (i == begin)
            *column = col + 1;
        if (i == end)
            *end_column = col + 1;
        if (i >= (int)text.size() && i >= end)
            break;
        if (i >= (int)text.size()) {
            col++;
            continue;
        }
        unsigned char c = text[i];
        if (c == '\t') {
            do
                r += ' ';
            while (++col % 8);
        } else {
            r += (char)c;
            if ((c & 0xC0) != 0x80)
                col++;
        }
    }
    return r;
}

static shown show(place p)
{
    shown s;
    s.file = in_file;
    s.line = p.line;
    std::string text;
    if (!scanner::source_line(p.line, text))
        return s;
    // line 1 may begin with the environment's declarations: a place in them
    // is shown in their own file, a place after them in the user's line 1
    const std::string &decls = p.line == 1 ? declarations_text() : std::string();
    int skip = (int)std::min(decls.size(), text.size());
    if (p.line == 1 && skip > 0) {
        if (p.begin < skip) {
            int n = 1;
            size_t from = 0;
            for (int i = 0; i < p.begin; i++)
                if (is_line_end(decls, i))
                    n++, from = i + 1 + (decls[i] == '\r' && decls[i + 1] == '\n');
            size_t to = from;
            while (to < decls.size() && decls[to] != '\n' && decls[to] != '\r')
                to++;
            s.file = declarations_file;
            s.line = n;
            text = decls.substr(from, to - from);
            p.begin -= (int)from, p.end -= (int)from;
        } else {
            text.erase(0, skip);
            p.begin -= skip, p.end -= skip;
        }
    }
    // the place covers whole UTF-8 characters
    auto continues = [&](int i) { return i > 0 && i < (int)text.size() && (text[i] & 0xC0) == 0x80; };
    while (continues(p.begin))
        p.begin--;
    if (p.end <= p.begin)
        p.end = p.begin + 1;
    while (continues(p.end))
        p.end++;
    s.has_text = true;
    s.text = expand(text, p.begin, p.end, &s.column, &s.end_column);
    return s;
}

static std::string caret_layout(const char *kind, const char *kind_color, const std::string &text, place p)
{
    std::string r;
    if (p.line < 1) {
        r = paint(locus_color, in_file + ":") + " " + paint(kind_color, std::string(kind) + ": ") + text + "\n";
        return r;
    }
    shown s = show(p);
    std::string locus = s.file + ":" + std::to_string(s.line) + ":";
    if (s.has_text)
        locus += std::to_string(s.column) + ":";
    r = paint(locus_color, locus) + " " + paint(kind_color, std::string(kind) + ": ") + text + "\n";
    if (!s.has_text)
        return r;
    std::string number = std::to_string(s.line);
    if (number.size() < 5)
        number.insert(0, 5 - number.size(), ' ');
    int first = s.column - 1, n = std::max(1, s.end_column - s.column);
    int len = (int)s.text.size();
    // the source line with the place in colour, then the caret under it
    r += number + " | ";
    if (first < len) {
        int m = std::min(n, len - first);
        r += s.text.substr(0, first) + paint(kind_color, s.text.substr(first, m)) + s.text.substr(first + m);
    } else
        r += s.text;
    r += "\n" + std::string(number.size(), ' ') + " | " + std::string(first, ' ') +
         paint(kind_color, "^" + std::string(n - 1, '~')) + "\n";
    return r;
}

// ---- where a message points ----

static bool is_word_char(int c) { return scanner::is_letter(c) || scanner::is_digit(c); }

static place place_of(At at)
{
    switch (at) {
    case At::current:
        return scanner::token_place(1);
    case At::previous:
        return scanner::token_place(0);
    case At::after_previous: {
        const struct scanner::token &t = scanner::token[0];
        // an identifier that runs over a line end most likely lacks what
        // should have ended it on its first line (integer i <newline> x)
        std::string text;
        if (t.code == scanner::T_IDENT && t.end_line != t.line && scanner::source_line(t.line, text)) {
            int e = t.column - 1;
            for (int i = e; i < (int)text.size() &&
                            (is_word_char((unsigned char)text[i]) || scanner::is_white((unsigned char)text[i]));
                 i++)
                if (is_word_char((unsigned char)text[i]))
                    e = i + 1;
            return {t.line, e, e + 1};
        }
        return {t.end_line, t.end_column - 1, t.end_column};
    }
    case At::nowhere:
        break;
    }
    return {};
}

static place writer_place;

void at_place(place p) { writer_place = p; }

// The texts a message quotes: `x' or 'x'.
static std::vector<std::string> quotes(const std::string &text)
{
    std::vector<std::string> r;
    for (size_t i = 0; i < text.size(); i++) {
        if (text[i] != '`' && !(text[i] == '\'' && (i == 0 || text[i - 1] == ' ')))
            continue;
        size_t e = text.find('\'', i + 1);
        if (e == std::string::npos)
            break;
        if (e > i + 1)
            r.push_back(text.substr(i + 1, e - i - 1));
        i = e;
    }
    return r;
}

// Where `word' stands in a line, as a whole word where it is a name or a
// number.
static size_t find_word(const std::string &text, const std::string &word)
{
    bool name = is_word_char((unsigned char)word[0]);
    for (size_t i = text.find(word); i != std::string::npos; i = text.find(word, i + 1)) {
        size_t e = i + word.size();
        if (!name || ((i == 0 || !is_word_char((unsigned char)text[i - 1])) &&
                      (e == text.size() || !is_word_char((unsigned char)text[e]))))
            return i;
    }
    return std::string::npos;
}

// The text of source line `line' after the environment's declarations
// that may head line 1, and the offset at which that text begins.
static bool user_line(int line, std::string &text, int *skip)
{
    if (!scanner::source_line(line, text))
        return false;
    *skip = line == 1 ? (int)std::min(declarations_text().size(), text.size()) : 0;
    text.erase(0, *skip);
    return true;
}

// Where the first of the words stands on line `line', or else on one of
// the few lines before it (the scanner may have read on past the
// construct); failing that, where the text of line `line' begins.
static place find_on_line(int line, const std::vector<std::string> &words)
{
    const int look_back = 3;
    std::string text;
    int skip;
    for (int n = line; n >= 1 && n >= line - look_back; n--) {
        if (!user_line(n, text, &skip))
            continue;
        for (const std::string &w : words)
            if (size_t i = find_word(text, w); i != std::string::npos)
                return {n, skip + (int)i, skip + (int)(i + w.size())};
    }
    if (!user_line(line, text, &skip))
        return {line, 0, 1};
    size_t i = 0;
    while (i < text.size() && scanner::is_white((unsigned char)text[i]))
        i++;
    return {line, skip + (int)i, skip + (int)i + 1};
}

// The first line that holds `word', from line 1 on; nowhere when none does.
static place find_in_source(const std::string &word)
{
    std::string text;
    int skip;
    for (int line = 1; user_line(line, text, &skip); line++)
        if (size_t i = find_word(text, word); i != std::string::npos)
            return {line, skip + (int)i, skip + (int)(i + word.size())};
    return {};
}

static bool starts(const std::string &text, const char *prefix) { return text.rfind(prefix, 0) == 0; }

// The place of a message given with error or warning, read from its text.
static place place_of(const std::string &text)
{
    // the end of a pass or of the run
    if (text.find("detected on the") != std::string::npos || starts(text, "too many errors detected"))
        return {};
    // an undeclared identifier is shown at its first use, the line the
    // message names
    std::vector<std::string> names = quotes(text);
    if (text.find("' not declared (see line ") != std::string::npos) {
        int line = std::atoi(text.c_str() + text.rfind(' ') + 1);
        return find_on_line(line, names);
    }
    // a pseudo procedure is named once, at the end of the first pass: the
    // message is shown at its first use
    if (starts(text, "pseudo procedure `") && !names.empty())
        return find_in_source(names[0]);
    // the second pass gives its messages about constructs already read, on
    // the line set for them: at the place set with it, or else at what the
    // message quotes, where that stands on the line
    if (second_pass && writer_place.line > 0)
        return writer_place;
    if (second_pass)
        return find_on_line(scanner::line_num, names);
    if (starts(text, "missing "))
        return place_of(At::after_previous);
    return place_of(At::current);
}

std::string vformat(const char *fmt, va_list ap)
{
    va_list copy;
    va_copy(copy, ap);
    int n = std::vsnprintf(nullptr, 0, fmt, copy);
    va_end(copy);
    std::string text(n > 0 ? n : 0, '\0');
    std::vsnprintf(text.data(), text.size() + 1, fmt, ap);
    return text;
}

enum class Kind { error, warning };

// One message: without --caret in the plain layout at the scanner's line,
// with it at its place (the one given, or else the one its text tells).
// The place of the last message of --caret, for the notes that follow it.
static place last_place;

static void report_text(Kind kind, const place *p, const std::string &text)
{
    const char *plain = kind == Kind::error ? "" : "warning: ";
    if (caret) {
        place where = p ? *p : place_of(text);
        last_place = where;
        std::string r = kind == Kind::error ? caret_layout("error", error_color, text, where)
                                            : caret_layout("warning", warning_color, text, where);
        std::fputs(r.c_str(), stderr);
    } else
        std::fprintf(stderr, "%s:%d: %s%s\n", in_file.c_str(), scanner::line_num, plain, text.c_str());
    if (debug && first_pass && out_stream)
        std::fprintf(out_stream, ">>%s:%d: %s%s\n", in_file.c_str(), scanner::line_num, plain, text.c_str());
}

static void report(Kind kind, const place *p, const char *fmt, va_list ap) { report_text(kind, p, vformat(fmt, ap)); }

// ---- follow-on messages (--caret) ----

// Whether the last message was left out: then so are its notes.
static bool dropped = false;

// With --caret, while the program is read: a message that follows the first
// error of a statement or declaration is a consequence of it (see
// scanner::recovering).
static bool follow_on() { return caret && first_pass && scanner::reading && scanner::recovering; }

static void count_error()
{
    err_count++;
    if (err_count == errmax) {
        error("too many errors detected; translation terminated");
        std::exit(1);
    }
}

// An error given: counted, and what follows it in its statement or
// declaration is taken for its consequences.
static void given()
{
    dropped = false;
    count_error();
    if (caret && first_pass && scanner::reading)
        scanner::recovering = true, scanner::lost_at = last_place;
}

void error(const char *fmt, ...)
{
    if ((dropped = follow_on()))
        return;
    va_list ap;
    va_start(ap, fmt);
    report(Kind::error, nullptr, fmt, ap);
    va_end(ap);
    given();
}

void error_at(place p, const char *fmt, ...)
{
    if ((dropped = follow_on()))
        return;
    va_list ap;
    va_start(ap, fmt);
    report(Kind::error, &p, fmt, ap);
    va_end(ap);
    given();
}

void error_at(At at, const char *fmt, ...)
{
    if ((dropped = follow_on()))
        return;
    place p = place_of(at);
    va_list ap;
    va_start(ap, fmt);
    report(Kind::error, &p, fmt, ap);
    va_end(ap);
    given();
}

// ---- the warnings by name ----

using common::warning_names;
static_assert(sizeof warning_names / sizeof *warning_names == (size_t)W::count);
// 0: as the default, 1: on, -1: off
static int warning_set[(int)W::count];

bool set_warning(const char *name, bool on)
{
    for (int i = 0; i < (int)W::count; i++)
        if (std::strcmp(name, warning_names[i]) == 0) {
            warning_set[i] = on ? 1 : -1;
            return true;
        }
    return false;
}

bool warning_on(W w)
{
    if (!warn)
        return false;
    if (int set = warning_set[(int)w])
        return set > 0;
    return w < W::unused_variable || caret;
}

// The text of a warning: with --caret, its name after it, as gcc shows it
static std::string named(W w, const char *fmt, va_list ap)
{
    std::string text = vformat(fmt, ap);
    if (caret)
        text += std::string(" [-W") + warning_names[(int)w] + "]";
    return text;
}

void warning(W w, const char *fmt, ...)
{
    if (!first_pass || !warning_on(w))
        return;
    if ((dropped = follow_on()))
        return;
    va_list ap;
    va_start(ap, fmt);
    std::string text = named(w, fmt, ap);
    va_end(ap);
    report_text(Kind::warning, nullptr, text);
}

void warning_at(W w, place p, const char *fmt, ...)
{
    if (!first_pass || !warning_on(w))
        return;
    if ((dropped = follow_on()))
        return;
    va_list ap;
    va_start(ap, fmt);
    std::string text = named(w, fmt, ap);
    va_end(ap);
    report_text(Kind::warning, &p, text);
}

bool in_declarations(place p) { return p.line == 1 && p.begin < (int)declarations_text().size(); }

void note(const char *fmt, ...)
{
    if (!caret || dropped || last_place.line < 1)
        return;
    va_list ap;
    va_start(ap, fmt);
    std::string text = vformat(fmt, ap);
    va_end(ap);
    shown s = show(last_place);
    std::string locus = s.file + ":" + std::to_string(s.line) + ":";
    if (s.has_text)
        locus += std::to_string(s.column) + ":";
    std::string r = paint(locus_color, locus) + " " + paint(note_color, "note: ") + text + "\n";
    std::fputs(r.c_str(), stderr);
}

// The file of a check is named from the translator's folder on
// (statements/calls.cpp), wherever the sources were built.
static const char *source_name(const char *file)
{
    const char *name = file;
    for (const char *p = file; (p = std::strstr(p, "translator/")); p++)
        name = p + std::strlen("translator/");
    return name;
}

void internal_error(const char *text, const char *file, int line)
{
    file = source_name(file);
    std::fprintf(stderr, "Internal translator error: %s, file %s, line %d\n", text, file, line);
    std::fprintf(stderr, "Please report this problem, with the input that caused it, to <algol60-bugs@example.org>.\n");
    std::exit(1);
}

void out_of_storage()
{
    std::fputs("Main storage requested not available\n", stderr);
    std::exit(1);
}

void *my_malloc(long size)
{
    ensure(size > 0);
    void *p = std::malloc(size);
    if (!p)
        out_of_storage();
    return p;
}

void *my_realloc(void *ptr, long size)
{
    ensure(ptr != NULL && size > 0);
    void *p = std::realloc(ptr, size);
    if (!p)
        out_of_storage();
    return p;
}

void my_free(void *ptr)
{
    ensure(ptr != NULL);
    std::free(ptr);
}

char *my_strdup(const char *s)
{
    long n = std::strlen(s) + 1;
    char *p = static_cast<char *>(my_malloc(n));
    std::memcpy(p, s, n);
    return p;
}

} // namespace driver
