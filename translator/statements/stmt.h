// Expressions and statements: type rules and C text of expressions,
// variables, calls and actual parameters, assignments, labels, go to,
// conditional and for statements, the pseudo procedures.
#pragma once

#include "declarations/decl.h"
#include "scanner/scanner.h"
#include "tree/tree.h"

namespace stmt {

using decl::ident;
using driver::code;
using driver::expr;

extern int thunk_count, label_count, sigma_count;
int new_label();         // bumps label_count
extern int algol_labels; // the Algol labels written so far
// _gamma_k: or _omega_k: (kind "gamma" or "omega"), noted in c's facts
void define_label(code *c, const char *kind, int k, const char *comment = "");

// -O: subscripts checked before a loop (see for.cpp).  The mask of the
// subscripts of `array' (n expressions) that the innermost for statement
// being parsed checks before its loop, and in *k its number (for the macro
// ALG_SAFE_k).  A text that becomes a function of its own is parsed under a
// barrier, and so is the statement of a for statement that keeps its
// checks: no subscript in it is checked before a loop.
int checked_before_loop(const ident *array, const expr *const *subs, int n, int *k);
struct loop_barrier {
    loop_barrier();
    ~loop_barrier();
};

// The writers of the tree: the C text of an expression and of the
// condition of an if clause, with the messages about their types.
expr *emit_expression(const tree::node *n);
expr *emit_if_clause(const tree::node *c);
// Messages about a node name the scanner's line where the node was read.
void at(int line);
// -O: e evaluated first: "_t_k = e, " appended to before (which notes the
// new temporary _t_k in its facts, code::temps), and e made the temporary
void keep_in_temporary(code *before, expr *&e);
void coerce_to_real(expr *e);
void coerce_to_int(expr *e);

// variables
code *call_thunk(const ident *id);
expr *load_variable(const ident *id);
code *store_variable(const ident *id, expr *e);
// identifier, subscripted variable, switch designator or function designator
expr *emit_variable(const tree::node *n);

// calls
// Where a call stands: a statement may call a typeless procedure.
enum class Call { Designator, Statement };
expr *emit_call(const tree::node *n, Call where);
// A plain actual parameter for a simple formal by value, evaluated by the
// caller of a value entry: its text, its line, and whether it is a constant
// (whose thunk, if it needs one after all, names no variable).
struct value_actual {
    expr *e = nullptr;
    int line = 0;
    bool constant = false;
};
// actual parameter n for formal (none: of the pseudo procedure print)
code *emit_actual(const tree::node *n, const ident *formal, value_actual *value = nullptr);

// statements: an N_LABELLED statement, the statement itself
code *labelled(const tree::node *n);
code *statement(const tree::node *n);
code *assignment(const tree::node *n);
code *for_statement(const tree::node *n);
code *pseudo_procedure(const tree::node *call);

} // namespace stmt
