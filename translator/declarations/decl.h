// Program structure and declarations: the symbol table of blocks and
// identifiers, the top level, declarations, procedure declarations,
// activation records, block entry and exit, procedure bodies.
#pragma once

#include <string>

#include "driver/driver.h"
#include "tree/tree.h"

namespace decl {

using driver::code;

// Kind and type bits of an identifier.  The type bits and F_LABEL have the
// values of expression types.
enum {
    F_REAL = 0x0001,
    F_INT = 0x0002,
    F_BOOL = 0x0004,
    F_LABEL = 0x0008,
    F_ARRAY = 0x0010,
    F_SWITCH = 0x0020,
    F_PROC = 0x0040,
    F_STRING = 0x0080,
    F_BYVAL = 0x0100,
    F_BYNAME = 0x0200,
    F_OWN = 0x0400,
    F_CODE = 0x0800,
    F_BLTIN = 0x1000,
};

// Flag sets.  The flags of a quantity are its type (at most one of the three
// value types) and its kind (the rest).
enum {
    F_TYPE = F_REAL | F_INT | F_BOOL, // the value types
    F_EXPR_TYPE = F_TYPE | F_LABEL,   // the types of expressions
    F_FORMAL = F_BYVAL | F_BYNAME,    // the ways of passing a parameter
};
inline int type_of(int flags) { return flags & F_TYPE; }
inline int kind_of(int flags) { return flags & ~F_TYPE; }

// The kinds of quantity that the second pass meets.
enum {
    K_SIMPLE = 0,                  // local simple variable
    K_OWN = F_OWN,                 // own simple variable
    K_VALUE = F_BYVAL,             // simple parameter by value
    K_NAME = F_BYNAME,             // simple parameter by name
    K_ARRAY = F_ARRAY,             // local array
    K_OWN_ARRAY = F_OWN | F_ARRAY, // own array
    K_VALUE_ARRAY = F_BYVAL | F_ARRAY,
    K_NAME_ARRAY = F_BYNAME | F_ARRAY,
    K_LABEL = F_LABEL,
    K_VALUE_LABEL = F_BYVAL | F_LABEL,
    K_NAME_LABEL = F_BYNAME | F_LABEL,
    K_SWITCH = F_SWITCH,
    K_NAME_SWITCH = F_BYNAME | F_SWITCH,
    K_PROC = F_PROC, // declared procedure, typed or not
    K_NAME_PROC = F_BYNAME | F_PROC,
    K_NAME_STRING = F_BYNAME | F_STRING,
};

struct ident;

struct block {
    int seqn;
    int line;
    ident *proc;
    ident *first, *last;
    block *parent;
    block *next;
    // fixed when the block is made: the answers of proc_level, block_level
    // and proc_block, which every line marker asks for
    int plevel, blevel;
    block *pblock;
};

struct ident {
    char *name;
    int decl_line;
    int decl_column;       // a procedure: where in its line its identifier ends
    driver::place decl_at; // where it is declared, for the warnings of --caret
    int ref_line;
    int flags;
    int dim;            // an array's number of subscripts, a procedure's number of
                        // parameters; -1 while unknown
    int kase;           // a label that a go to may reach from outside its
                        // block: its case in the block's setjmp switch, from 1
    decl::block *block; // the block whose list holds the record
    ident *next;
    ident *shadow; // the record of the same name that this one hides
    bool escapes;  // -O: a function other than its procedure's reaches it
    bool far;      // named otherwise than by a go to statement of its own block
    // -O, a procedure: its function is written (every call in its body is
    // known), and the size of the C text a call of it brings in where the C
    // compiler is told to write it in line, or 0
    bool written;
    int inline_size;
    // -O: the text names the function of a procedure that has a value entry
    // (a call that cannot take the value entry, or the procedure passed)
    bool entry_used;
};

extern block *current, *first_block, *last_block;
extern int in_bound_expr;

// ---- blocks and identifiers ----
// What a look-up is for: a use of the name, or its declaration.
enum class Declare { Reference, Definition };
ident *look_up(const char *name, Declare declare, int line);
// The parser opens a new block (a procedure's when proc is given), at line,
// and closes it: the names it does not declare are then looked up in the
// blocks around it.
void open_block(ident *proc, int line);
void close_block();
// The emitters enter the blocks in the order the parser opened them, each
// showing all its names, and leave them; the text of the entry and exit.
code *enter_block();
code *leave_block();
// The same without text, for the walks over the tree before the emitters':
// the block entered, and the record a name finds there.
block *enter_scope();
void leave_scope();
ident *resolve(const char *name);
int proc_level(const block *b);
int ident_level(const ident *id);
int current_level();
int block_level(const block *b);
block *proc_block(block *b);
block *find_proc_block(const ident *id);
int has_jumps(const block *b);
bool is_jump_target(const ident *id); // a label that a jump may reach from outside its block
// The record a declared procedure or switch is called in: the caller's own
// (which holds the records of all the levels it sees), or with -O that of
// the procedure that declares it (so that a lean function, which has no
// record, needs none), and none for a procedure declared outside the program.
std::string environment(const ident *id);
bool takes_stack(const block *b); // it declares an array that lives on the runtime stack
bool marks_stack(const block *b); // it notes the runtime stack on entry (with -O, where it takes some)
// Whether test holds for a block of procedure block P's own (not of a
// procedure declared inside it).
bool any_own_block(const block *P, bool (*test)(const block *));

// ---- program, declarations, procedures ----
// The end of the first pass: standard identifiers for the names declared
// nowhere, and the warnings of names never used.
void end_of_symbols();
// The emitters of the program (false when it has none, only precompiled
// procedures), of a block or compound statement, and of a procedure
// declaration (its functions handed to the driver).
bool program(const tree::node *n);
code *block_or_compound(const tree::node *n);
void procedure_declaration(const tree::node *n);

// ---- activation records, block entry and exit ----
// A procedure's heading: a declaration, ahead of everything, names both the
// function and, where there is one, the value entry; a definition's heading,
// where its function begins, names the one asked for.
// A declaration names the function alone, or where value_entry is asked for,
// the value entry alone; a standard procedure's declares both.
enum class Heading { Declaration, Definition };
code *prototype(ident *id, Heading heading, bool value_entry = false);
bool has_value_entry(const ident *proc);
// A procedure of the program with a value entry: its function only calls
// that entry, and is written (with its declaration) only where the text
// names it (ident::entry_used), after all the procedures (entry_callers).
bool calls_value_entry(const ident *proc);
void entry_callers();
bool is_value_scalar(const ident *formal); // a simple real, integer or Boolean parameter by value
bool is_pseudo(const ident *id);           // the standard inline or print
code *forward_declarations();
void number_label_cases(); // between the passes, before dsa_structs
code *dsa_structs();
code *line_marker(int line);           // where the translation of a line begins: its mark, and the line stored
int marked_line();                     // the line of the last marker made
code *stack_mark_after_declarations(); // the current block's stack mark for jumps into it and its exit
void dsa_pointers(code *c);            // appends to c, the function being built

// ---- simple variables as C locals (-O) ----
extern bool inline_seen;                      // inline C text may name fields of activation records
bool c_local_candidate(const ident *id);      // named l_<name>_<block> in the text
std::string simple_name(const ident *id);     // its C text: l_x_3, or dsa_0->x_3
void name_variable(code *c, const ident *id); // appends the name and notes it in c's facts
// An array of one to three dimensions declared in a procedure: subscripted
// through a view of it (struct alg_view_n v_<name>_<block>), a C local or a
// field of the record as for simple variables.
bool view_candidate(const ident *id);
// The value of a function designator in the body of its procedure: the
// field retval of the record, or with -O r_<name>_<block> (noted in c's
// facts), a C local of a lean function.
void name_result(code *c, const ident *proc);
extern int functions_made; // C functions that take their environment (thunks, switches, for statements, procedures)
void name_view(code *c, const ident *id);            // appends the view's name and notes it in c's facts
void fill_view(code *c, const ident *id, int level); // the view taken of the array in the record at level
// What the names of the variables a function's text uses mean there: C
// locals (declared in `define'), or macros for the fields of their records
// (in `define', taken back in `undefine').  P is the function's procedure
// block, null for a thunk, a switch or a for statement's function.
struct function_names {
    code *define, *undefine;
};
function_names names_in_function(const code *text, const block *P, bool value_entry = false, bool lean = false);

// make_function: one C function of the translation, handed to the driver:
// the #line mark of Algol line `line' (with -g), its heading up to the
// declarations of its body (`head'), the names of its variables
// (names.define), the body, the text that ends it up to its `}' (`closing'),
// and the names taken back after it (names.undefine).
void make_function(int line, code *head, const function_names &names, code *body, code *closing);

// Recursion guard of the parser: deeply nested input ends the translation
// with a message instead of exhausting the translator's stack.
struct nesting {
    nesting();
    ~nesting();
};

} // namespace decl
