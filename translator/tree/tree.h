// The tree between parsing and C.  The parser reads tokens and builds
// nodes; the emitters walk the nodes and write C.  No node holds C text,
// and no emitter reads a token.
//
// Expressions (with the variables, function designators and actual
// parameters in them) assignment and go to statements are parsed into this tree;
// other statements and declarations are still translated as they are read,
// and ask for the tree of such a construct where they meet one.
#pragma once

#include <string>
#include <vector>

namespace tree {

// The kinds of node.  Each comment says what the node holds besides its
// lines: `op' is a basic symbol (scanner::S_...), `a', `b', `c' operands,
// `list' a list of nodes, `image' the text of a token.
enum node_kind {
    // operands
    N_INT,         // unsigned integer: image
    N_REAL,        // unsigned real number: image
    N_LOGICAL,     // true or false: op is S_TRUE or S_FALSE
    N_STRING,      // string (an actual parameter, or an operand after an error): image
    N_BAD,         // an operand already reported as faulty
    N_NAME,        // identifier alone: a simple variable, label, formal, or a procedure without parameters
    N_SUBSCRIPTED, // identifier [ list ]: a subscripted variable or a switch designator
    N_CALL,        // identifier ( list ): a function designator or procedure statement;
                   // the list is empty for a procedure statement without parameters
    N_PARENS,      // ( a )
    // operators: op the operator's basic symbol
    N_SIGN,     // + a or - a (the sign of a simple arithmetic expression)
    N_ARITH,    // a op b for + - * / % ^
    N_RELATION, // a op b for < <= = >= > !=
    N_NOT,      // ! a
    N_LOGIC,    // a op b for & | -> ==
    N_IF,       // if a then b else c
    // statements
    N_ASSIGN,    // list := ... := a: the left parts in the order of the text, then the assigned expression
    N_DEST_NAME, // identifier := (a left part that is a variable or procedure identifier): image
    N_GOTO,      // go to a; `lone' when a is an identifier alone
};

// The parser notes the scanner's line at the places where a message about
// the node may be given (the translator's messages name the line the
// scanner has reached), so that a message given while the node is emitted
// names the same line as one given while it was read.
struct node {
    node_kind kind;
    int op = 0;
    int line = 0;      // the line of its first token
    int at_first = 0;  // the scanner's line at its first token
    int at_middle = 0; // at its operator, at `then', or after the look-ahead past an identifier
    int at_last = 0;   // when it has been read
    int at_close = 0;  // N_SUBSCRIPTED, N_CALL: at the `]' or `)' that ends its list
    std::string image;
    node *a = nullptr, *b = nullptr, *c = nullptr;
    std::vector<node *> list;
    // An actual parameter: it is alone between its delimiters (`,' or `)').
    bool lone = false;

    explicit node(node_kind k) : kind(k) {}
};

node *new_node(node_kind kind);
void free_tree(node *n);

} // namespace tree
