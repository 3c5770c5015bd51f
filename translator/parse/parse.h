// The parser: tokens into the tree.  It reads the program once (the first
// pass), reports the syntax errors and builds the symbol table; it writes no
// C.
#pragma once

#include "tree/tree.h"

namespace parse {

// expression: if clause simple Boolean else expression | simple Boolean
tree::node *expression();
// if clause: if expression then; the node is the condition
tree::node *if_clause();
// actual parameter: string | expression | array, switch or procedure identifier
tree::node *actual_parameter();
// function designator or procedure statement, the current token being its
// procedure identifier (the look-ahead already read)
tree::node *procedure_call();

// assignment statement: left part { left part } expression
tree::node *assignment();
// go to statement: go to designational expression
tree::node *go_to();
// labels: { label : } statement; the statement of a program must be a
// block or a compound statement
enum class Body { Statement, Program };
tree::node *labelled_statement(Body body = Body::Statement);
// block or compound statement: begin ... end
tree::node *block_or_compound();

// program: { precompiled procedure ; } [ program ] ... (the whole input)
tree::node *program();
// declaration: the declarator and what it declares
tree::node *declaration();

// After an error in a declaration: up to the next `;' or the end of the file.
void skip_to_semicolon();

} // namespace parse
