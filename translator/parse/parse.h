// The parser: tokens into the tree.  It reports syntax errors and, in the
// first pass, builds the symbol table; it writes no C.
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

} // namespace parse
