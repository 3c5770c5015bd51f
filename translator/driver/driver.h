// The translator's driver and services: global switches of the run,
// diagnostics and the error allowance, storage, and code text objects.
#pragma once

#include <cstddef>
#include <cstdio>
#include <cstdarg>
#include <string>
#include <utility>
#include <vector>

namespace decl {
struct ident;
}

namespace driver {

// ---- switches of the run (set from the command line) ----
extern int debug;           // -d: token listing and echoed diagnostics in the output
extern int warn;            // warnings printed; -w clears it
extern int time_stamp;      // header carries time and file names; -t clears it
extern int width;           // output line width, 50 to 255
extern int errmax;          // error allowance, 0 means no limit
extern int line_directives; // -g: #line directives lead the C text back to Algol lines
extern int optimize;        // -O: faster C text of the same meaning
extern int x1_rules;        // --x1: the X1's real operands of % and its FLOT(n, x)
// --declarations FILE: line 1 of the input begins with the text of FILE, its
// line ends made blanks (an environment's declarations, put there by olcc)
extern std::string declarations_file;
extern int err_count; // errors reported so far, never reset
extern std::string in_file, out_file;
extern FILE *out_stream;
extern int first_pass, second_pass;

// ---- diagnostics ----
// Where a procedure is declared, for messages: "line N", or, for one of the
// environment's declarations at the head of line 1, "line N of `FILE'".
std::string declaration_place(int line, int column);
// The text of a message: fmt with its arguments.
std::string vformat(const char *fmt, va_list ap);
void error(const char *fmt, ...) __attribute__((format(printf, 1, 2)));
// The warnings, each with its name for -Wname and -Wno-name (and shown
// with --caret); the unused ones are given by default only with --caret.
enum class W {
    missing_newline,         // missing-newline: at the end of the file
    comment,                 // comment: a comment after `end' that holds delimiters or runs to the end,
                             // `comment' with no symbol before it
    pseudo_procedure,        // pseudo-procedure: inline or print used
    semicolon_after_program, // semicolon-after-program
    dummy_statement,         // dummy-statement: an unlabelled dummy statement
    unused_variable,         // unused-variable
    unused_procedure,        // unused-procedure
    unused_label,            // unused-label
    unused_parameter,        // unused-parameter: a value parameter
    unassigned,              // unassigned: a simple variable that may be read before any assignment
    count
};
// -Wname (on) or -Wno-name (off); false for a name that is no warning's
bool set_warning(const char *name, bool on);
bool warning_on(W w);
void warning(W w, const char *fmt, ...) __attribute__((format(printf, 2, 3)));

// --caret: each message reads FILE:LINE:COLUMN: error: TEXT (or warning:),
// followed by the source line and a caret under the place.  error and
// warning choose the place from the message: something missing just after
// the previous token, anything else at the current token (in the second
// pass, on the line a writer set).  A message whose place is none of those
// names it with error_at or warning_at.
extern int caret;
enum class Color { Auto, Always, Never };
extern Color color; // -fdiagnostics-color=WHEN, with --caret
// A place in the source: bytes [begin, end) of line `line' (offsets from 0).
struct place {
    int line = 0;
    int begin = 0, end = 0;
};
enum class At {
    current,        // the current token
    previous,       // the token before it
    after_previous, // just after the token before it: something is missing
    nowhere,        // the whole run, no place in the source
};
// The place that the writer of a tree reports on in the second pass (set
// with the line by stmt::at, cleared with line 0 when the writer is done):
// while it is set, error and warning use it in place of a guess from the
// text and the line.
void at_place(place p);
void error_at(At at, const char *fmt, ...) __attribute__((format(printf, 2, 3)));
void error_at(place p, const char *fmt, ...) __attribute__((format(printf, 2, 3)));
void warning_at(W w, place p, const char *fmt, ...) __attribute__((format(printf, 3, 4)));
// Whether a place lies in the environment's declarations at the head of
// line 1 (--declarations)
bool in_declarations(place p);
// With --caret, a hint after the last message, at its place (gcc's note:);
// nothing in the plain layout.
void note(const char *fmt, ...) __attribute__((format(printf, 1, 2)));
[[noreturn]] void internal_error(const char *text, const char *file, int line);

// A check that a correct translator never fails: ensure(cond) reports the
// text of cond and its place (the translator's source file and line);
// ensure(cond, "text") reports the text given, where the message must read
// otherwise than the C++ spelling.
#define ensure(cond, ...) \
    ((cond) ? (void)0     \
            : driver::internal_error(driver::check_text(#cond __VA_OPT__(, ) __VA_ARGS__), __FILE__, __LINE__))
inline const char *check_text(const char *cond) { return cond; }
inline const char *check_text(const char *, const char *text) { return text; }

// ---- storage ----
[[noreturn]] void out_of_storage();
void *my_malloc(long size);
void *my_realloc(void *ptr, long size);
void my_free(void *ptr);
char *my_strdup(const char *s);

// ---- code text objects ----
// A segment holds the text of one or more appends, NUL-terminated; appends
// fill the last segment of an object up to its capacity, so text is stored
// with little more than its own size.
struct segment {
    char *text;
    segment *next;
    int len = 0, cap = 0;
};

struct code {
    int lval = 0;
    int type = 0;
    segment *head = nullptr, *tail = nullptr;
    // Facts about the text that later decisions need:
    bool calls = false;                    // it calls a procedure, a thunk or a switch (and so sets global_dsa)
    bool constant = false;                 // it is a number, perhaps signed; any later text operation clears it
    double value = 0;                      // the number, where constant
    const decl::ident *assigned = nullptr; // a left part: the variable it stores into
    // A number, logical value or simple variable, or + - * and signs on them:
    // no call and no fault, so it may be evaluated earlier than written.  Set
    // where the parser makes such text; any later text operation clears it.
    bool plain = false;
    // -O: the simple variables it names as C locals may be (see locals.cpp)
    std::vector<const decl::ident *> refs;
    // -O: the procedures declared in the program that it calls by their own
    // names (not through a formal procedure)
    std::vector<const decl::ident *> callees;
    // -O: the simple variables it assigns (left parts, controlled variables)
    std::vector<const decl::ident *> stores;
    // -O: the numbers k of the labels _gamma_k and _omega_k it defines
    // (gamma as k, omega as -k)
    std::vector<int> c_labels;
    // -O: the temporaries _t_k it uses, as (k, type): an operand evaluated
    // before the next one (see expressions.cpp)
    std::vector<std::pair<int, int>> temps;
};
using expr = code;

code *new_code();
void append(code *c, const char *fmt, ...) __attribute__((format(printf, 2, 3)));
void prepend(code *c, const char *fmt, ...) __attribute__((format(printf, 2, 3)));
void append_text(code *c, const char *text); // text of any length, in pieces that fit a segment
void catenate(code *c, code *c2);
void free_code(code *c);
code *copy_code(const code *c); // a new object with the same text and facts

// ---- the run ----
int run(int argc, char **argv);
// The driver owns the output file and writes it in this order: the head;
// prototypes, forward declarations and activation-record structures, made
// between the passes; every function and file-scope definition of the
// second pass, handed over through emit as soon as it is complete (so inner
// functions precede the functions that use them); the startup function and
// the trailer.
void emit(code *c); // appends c to the output and releases it
// Appends c to the functions written after the records and before every
// translated function, where the C text carries no #line directive.
void emit_ahead(code *c);
void write_layout(FILE *out, const code *c, int width);
// With -g, marks in c the place where the translation of Algol line `line'
// begins; the layout turns it into a #line directive.  The mark is a control
// character that no other text holds.
const char line_mark_char = '\x01';
void line_mark(code *c, int line);

} // namespace driver
