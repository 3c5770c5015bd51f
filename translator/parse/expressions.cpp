// Expressions into the tree: arithmetic, Boolean and designational
// expressions, variables, function designators and actual parameters.
// Every name is noted in the symbol table as it is read; types and the
// messages about them come when the tree is emitted.
#include "parse/parse.h"

#include "declarations/decl.h"
#include "scanner/scanner.h"

namespace parse {

using namespace driver;
using namespace scanner;
using tree::new_node;
using tree::node;

// A node that begins at the current token.
static node *begin_node(tree::node_kind kind)
{
    node *n = new_node(kind);
    driver::place p = token_place(1);
    n->line = t_line();
    n->column = p.begin, n->end_column = p.end;
    n->at_first = line_num;
    return n;
}

// Ends a node: the scanner's line once it has been read.
static node *end_node(node *n)
{
    n->at_last = line_num;
    return n;
}

// An operator node with its left operand, at the operator.
static node *operator_node(tree::node_kind kind, node *a)
{
    node *n = new_node(kind);
    n->op = token[1].delim;
    n->line = a->line;
    n->column = a->column, n->end_column = a->end_column;
    n->at_first = a->at_first;
    n->at_middle = line_num;
    n->a = a;
    return n;
}

// A name is noted as used where it is read.
static decl::ident *use_name() { return decl::look_up(t_image(), decl::Declare::Reference, t_line()); }

static node *primary();

// factor: primary { ^ primary }
static node *factor()
{
    node *r = primary();
    while (t_delim(S_POWER)) {
        r = operator_node(tree::N_ARITH, r);
        get_token();
        r->b = primary();
        end_node(r);
    }
    return r;
}

// term: factor { (* | / | %) factor }
static node *term()
{
    node *r = factor();
    while (t_delim(S_TIMES) || t_delim(S_SLASH) || t_delim(S_INTDIV)) {
        r = operator_node(tree::N_ARITH, r);
        get_token();
        r->b = factor();
        end_node(r);
    }
    return r;
}

// simple arithmetic expression: [ + | - ] term { (+ | -) term }
static node *simple_arith()
{
    node *r;
    if (t_delim(S_PLUS) || t_delim(S_MINUS)) {
        r = begin_node(tree::N_SIGN);
        r->op = token[1].delim;
        get_token();
        r->a = term();
        end_node(r);
    } else
        r = term();
    while (t_delim(S_PLUS) || t_delim(S_MINUS)) {
        r = operator_node(tree::N_ARITH, r);
        get_token();
        r->b = term();
        end_node(r);
    }
    return r;
}

static bool relational(int delim) { return delim >= S_LESS && delim <= S_NOTEQUAL; }

// relation: simple arithmetic expression [ relational operator simple arithmetic expression ]
static node *relation()
{
    node *r = simple_arith();
    for (bool first = true; t_code() == T_DELIM && relational(token[1].delim); first = false) {
        if (!first)
            error("invalid use of relational operator");
        r = operator_node(tree::N_RELATION, r);
        get_token();
        r->b = simple_arith();
        end_node(r);
    }
    return r;
}

// Boolean secondary: [ ! ] relation
static node *bool_secondary()
{
    if (!t_delim(S_NOT))
        return relation();
    node *r = begin_node(tree::N_NOT);
    get_token();
    r->a = relation();
    return end_node(r);
}

// One level of Boolean operators: operand { op operand }.
static node *bool_level(node *(*operand)(), int delim)
{
    node *r = operand();
    while (t_delim(delim)) {
        r = operator_node(tree::N_LOGIC, r);
        get_token();
        r->b = operand();
        end_node(r);
    }
    return r;
}

// Boolean factor: Boolean secondary { & Boolean secondary }
static node *bool_factor() { return bool_level(bool_secondary, S_AND); }
// Boolean term: Boolean factor { | Boolean factor }
static node *bool_term() { return bool_level(bool_factor, S_OR); }
// implication: Boolean term { -> Boolean term }
static node *implication() { return bool_level(bool_term, S_IMPL); }
// simple Boolean: implication { == implication }
static node *simple_bool() { return bool_level(implication, S_EQUIV); }

// if clause: if expression then
node *if_clause()
{
    ensure(t_delim(S_IF));
    get_token();
    node *c = expression();
    if (!t_delim(S_THEN))
        error("missing `then' delimiter");
    if (t_delim(S_THEN))
        get_token();
    return c;
}

// expression: if clause simple Boolean else expression | simple Boolean
node *expression()
{
    decl::nesting guard;
    if (!t_delim(S_IF))
        return simple_bool();
    node *r = begin_node(tree::N_IF);
    r->a = if_clause();
    r->b = simple_bool();
    take(S_ELSE, "missing `else' delimiter");
    r->c = expression();
    return end_node(r);
}

// subscripted variable: array identifier [ subscript { , subscript } ]
// The current token is the identifier, with `[' after it.
static node *subscripted_variable(node *r, decl::ident *id)
{
    r->kind = tree::N_SUBSCRIPTED;
    get_token();
    ensure(t_delim(S_BEGSUB));
    int n = 0;
    for (;;) {
        if (n == 9) {
            error("number of subscripts exceeds allowable maximum");
            n = 1;
        } else
            n++;
        get_token();
        r->list.push_back(expression());
        if (t_delim(S_COMMA))
            continue;
        if (!t_delim(S_ENDSUB))
            error("missing right parenthesis in subscripted variable");
        break;
    }
    if (id && id->dim == -1)
        id->dim = n;
    r->at_close = line_num;
    if (t_delim(S_ENDSUB))
        get_token();
    return end_node(r);
}

// ( actual parameter { parameter delimiter actual parameter } ), up to the `)'
static void actual_parameter_list(node *call)
{
    get_token();
    for (;;) {
        call->list.push_back(actual_parameter());
        if (!param_delim())
            break;
    }
    if (!t_delim(S_RIGHT))
        error("missing right parenthesis after actual parameter list");
}

// function designator, procedure statement:
//   procedure identifier [ ( actual parameter { parameter delimiter actual parameter } ) ]
node *procedure_call()
{
    ensure(t_code() == T_IDENT, "t_code == T_IDENT");
    node *r = begin_node(tree::N_CALL);
    r->image = t_image();
    r->at_middle = line_num;
    decl::ident *id = use_name();
    get_token();
    bool called = t_delim(S_LEFT);
    if (called)
        actual_parameter_list(r);
    if (id && id->dim == -1)
        id->dim = (int)r->list.size();
    r->at_close = line_num;
    if (called && t_delim(S_RIGHT))
        get_token();
    return end_node(r);
}

// variable, function designator or switch designator: an identifier and
// what follows it
static node *variable()
{
    cut_before_label();
    int at_name = line_num;
    decl::ident *id = use_name();
    look_ahead();
    node *r;
    if (next_delim(S_BEGSUB)) {
        r = begin_node(tree::N_NAME);
        r->image = t_image();
        r->at_first = at_name;
        r->at_middle = line_num;
        return subscripted_variable(r, id);
    }
    if (next_delim(S_LEFT)) {
        r = procedure_call();
        r->at_first = at_name;
        return r;
    }
    r = begin_node(tree::N_NAME);
    r->image = t_image();
    r->at_first = at_name;
    r->at_middle = line_num;
    if (id)
        id->far = true; // a label named here is reached through longjmp
    get_token();
    return end_node(r);
}

// primary: unsigned number | logical value | variable | function designator
//        | switch designator | label | ( expression )
static node *primary()
{
    node *r;
    switch (t_code()) {
    case T_INT:
    case T_REAL:
        r = begin_node(t_code() == T_INT ? tree::N_INT : tree::N_REAL);
        r->image = t_image();
        get_token();
        return end_node(r);
    case T_TRUE:
    case T_FALSE:
        r = begin_node(tree::N_LOGICAL);
        r->op = t_code() == T_TRUE ? S_TRUE : S_FALSE;
        get_token();
        return end_node(r);
    case T_STRING:
        error("invalid use of string as expression operand");
        r = begin_node(tree::N_BAD);
        get_token();
        return end_node(r);
    case T_DELIM:
        if (t_delim(S_LEFT)) {
            r = begin_node(tree::N_PARENS);
            get_token();
            r->a = expression();
            take(S_RIGHT, "missing right parenthesis after expression");
            return end_node(r);
        }
        error("invalid use of delimiter `%s' as expression operand", t_image());
        r = begin_node(tree::N_BAD);
        // with --caret the delimiter is left to what it may end or go on
        // with (an operand missing before `;', `)', `then', ...)
        if (!caret)
            get_token();
        return end_node(r);
    case T_IDENT:
        return variable();
    }
    ensure(false, "t_code != t_code");
}

// actual parameter: string | expression | array, switch or procedure identifier
node *actual_parameter()
{
    if (t_code() == T_STRING) {
        node *r = begin_node(tree::N_STRING);
        r->image = t_image();
        get_token();
        return end_node(r);
    }
    look_ahead();
    bool lone = next_delim(S_COMMA) || next_delim(S_RIGHT);
    node *r = expression();
    r->lone = lone;
    return r;
}

} // namespace parse
