// The translator's driver and services: global switches of the run,
// diagnostics and the error allowance, storage, and code text objects.
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>

namespace driver {

// ---- switches of the run (set from the command line) ----
extern int debug;       // -d: token listing and echoed diagnostics in the output
extern int warn;        // warnings printed; -w clears it
extern int time_stamp;  // header carries time and file names; -t clears it
extern int width;       // output line width, 50 to 255
extern int errmax;      // error allowance, 0 means no limit
extern int line_directives;   // -g: #line directives lead the C text back to Algol lines
extern int err_count;   // errors reported so far, never reset
extern std::string in_file, out_file;
extern FILE *out_stream;
extern int first_pass, second_pass;

// ---- diagnostics ----
void error(const char *fmt, ...) __attribute__((format(printf, 1, 2)));
void warning(const char *fmt, ...) __attribute__((format(printf, 1, 2)));
[[noreturn]] void internal_error(const char *text, const char *file, int line);

// A check that a correct translator never fails.  The text of the check is
// what the user sees, so callers whose required text differs from the C++
// spelling use ensure_text.
#define ensure(cond) ((cond) ? (void)0 : driver::internal_error(#cond, "olpran", __LINE__))
#define ensure_text(cond, text) ((cond) ? (void)0 : driver::internal_error(text, "olpran", __LINE__))

// ---- storage ----
[[noreturn]] void out_of_storage();
void *my_malloc(long size);
void *my_realloc(void *ptr, long size);
void my_free(void *ptr);
char *my_strdup(const char *s);

// ---- code text objects ----
// A segment holds the text of one or more appends, NUL-terminated; appends
// fill the last segment of an object up to its capacity, so text is stored
// with little more than its own size.  A segment that holds a place handed
// out by code_place is fixed: its text never moves or grows again.
struct segment {
    char *text;
    segment *next;
    int len = 0, cap = 0;
    bool fixed = false;
};

struct code {
    int lval = 0;
    int type = 0;
    segment *head = nullptr, *tail = nullptr;
    int mark = 0;   // where the text of the last append begins in tail
};
using expr = code;

extern code *out_code;

code *new_code();
void append(code *c, const char *fmt, ...) __attribute__((format(printf, 2, 3)));
void prepend(code *c, const char *fmt, ...) __attribute__((format(printf, 2, 3)));
void append_text(code *c, const char *text);   // text of any length, in pieces that fit a segment
void catenate(code *c, code *c2);
void free_code(code *c);
code *copy_code(const code *c);   // a new object with the same text, type and lval
bool code_contains(const code *c, const char *text);
// Does the text hold a call (of a procedure, a thunk or a switch)?  Every
// call sets global_dsa first.
inline bool has_call(const code *c) { return code_contains(c, "global_dsa"); }
// The first character ch in the text of the last append to c (second pass),
// or null: the place of a field that is filled in once its value is known.
char *code_place(code *c, char ch);

// ---- the run ----
int run(int argc, char **argv);
void write_layout(FILE *out, const code *c, int width);
// With -g, marks in c the place where the translation of Algol line `line'
// begins; the layout turns it into a #line directive.  The mark is a control
// character that no other text holds.
const char line_mark_char = '\x01';
void line_mark(code *c, int line);

} // namespace driver
