// The tree between parsing and C.  The parser reads the program once and
// builds its nodes; the emitters walk the nodes and write C.  No node holds
// C text, and no emitter reads a token.
#pragma once

#include <string>
#include <vector>

namespace decl {
struct ident;
}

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
    N_LABELLED,      // labels: a, the labels (N_NAME) in list; line: where a begins (a dummy statement: its
                     // delimiter)
    N_ASSIGN,        // list := ... := a: the left parts in the order of the text, then the assigned expression
    N_DEST_NAME,     // identifier := (a left part that is a variable or procedure identifier): image
    N_GOTO,          // go to a; `lone' when a is an identifier alone
    N_DUMMY,         // the dummy statement
    N_BAD_STATEMENT, // a statement already reported as faulty
    N_IF_STATEMENT,  // if a then b [ else c ]: b and c are N_LABELLED
    N_FOR,           // for image := list do a: list the N_FOR_ELEMENTs, a the N_LABELLED statement; at_middle
                     // after the `:=', line2 the line of `do'
    N_FOR_ELEMENT,   // a, a step b until c (op S_STEP) or a while b (op S_WHILE); at_first, at_middle,
                     // at_last: after a, b and c; line2 the line of `until' or `while'
    N_COMPOUND,      // begin list end: N_LABELLED statements
    N_BLOCK,         // begin list end: the first op of list declarations, then N_LABELLED statements
    // declarations: op the flags of the quantities declared (decl::F_...)
    N_TYPE_DECL,   // names: the identifiers (N_NAME)
    N_ARRAY_DECL,  // list: the N_SEGMENTs
    N_SEGMENT,     // names: the identifiers (N_NAME); list: the bounds (N_ITEM), two for each subscript
    N_SWITCH_DECL, // image := list: the expressions (N_ITEM)
    N_PROC_DECL,   // procedure image ...; a: the body (N_LABELLED), none for `code'
    N_MAIN,        // the program: a, its body (N_LABELLED); line: where it begins
    N_PROGRAM,     // list: the precompiled procedures (N_PROC_DECL) and the program (N_MAIN)
    N_ITEM,        // an expression a of a list: a bound (op a sign before an own array's bound, or 0) or
                   // a switch list element; at_last after it, line2 (a switch list element) the line of the
                   // token after it
};

// The parser notes the scanner's line at the places where a message about
// the node may be given (the translator's messages name the line the
// scanner has reached), so that a message given while the node is emitted
// names the same line as one given while it was read.
struct node {
    node_kind kind;
    int op = 0;
    int line = 0;   // the line of its first token
    int column = 0; // where its first token begins in that line, and ends (bytes from 0)
    int end_column = 0;
    int at_first = 0;  // the scanner's line at its first token
    int at_middle = 0; // at its operator, at `then', or after the look-ahead past an identifier
    int at_last = 0;   // when it has been read
    int at_close = 0;  // N_SUBSCRIPTED, N_CALL: at the `]' or `)' that ends its list
    std::string image;
    node *a = nullptr, *b = nullptr, *c = nullptr;
    std::vector<node *> list;
    std::vector<node *> names; // what a declaration declares
    int line2 = 0;             // a further line: see the kind
    // An actual parameter: it is alone between its delimiters (`,' or `)').
    bool lone = false;
    // The record its identifier names, where it names one (see sema::resolve).
    decl::ident *id = nullptr;

    explicit node(node_kind k) : kind(k) {}
};

node *new_node(node_kind kind);
void free_tree(node *n);

} // namespace tree
