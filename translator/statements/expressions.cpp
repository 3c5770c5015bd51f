// Expressions: one parser for arithmetic, Boolean and designational
// expressions that computes the type of every subexpression, checks it, and
// writes C text with the runtime's functions where C has no equal operator.
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

#include "parse/parse.h"
#include "scanner/scanner.h"
#include "statements/stmt.h"

namespace stmt {

using namespace driver;
using namespace scanner;
using namespace decl;
using tree::node;

static bool arithmetic(const expr *e) { return e->type == F_REAL || e->type == F_INT; }

void coerce_to_real(expr *e)
{
    if (e->type == F_INT) {
        bool plain = e->plain;
        prepend(e, "int2real(");
        append(e, ")");
        e->plain = plain;
        e->type = F_REAL;
        e->lval = 0;
    }
}

void coerce_to_int(expr *e)
{
    if (e->type == F_REAL) {
        prepend(e, "real2int(");
        append(e, ")");
        e->type = F_INT;
        e->lval = 0;
    }
}

// Both operands become real when either is.
static void balance(expr *a, expr *b)
{
    if (a->type == F_REAL || b->type == F_REAL) {
        coerce_to_real(a);
        coerce_to_real(b);
    }
}

static void join(expr *r, const char *op, expr *s)
{
    append(r, "%s", op);
    catenate(r, s);
}

static void call(expr *r, const char *func, expr *s)
{
    prepend(r, "%s(", func);
    append(r, ", ");
    catenate(r, s);
    append(r, ")");
}

// The checked operation func_at(r, s, line)
static void checked(expr *r, const char *func, expr *s, int line)
{
    prepend(r, "%s_at(", func);
    append(r, ", ");
    catenate(r, s);
    append(r, ", %d)", line);
}

// With -O an integer + - * % and sign change is a call of its checked
// operation in algol.h, whose fault is a call of the library with its line,
// so that each keeps an address of its own.  The line is written as a
// number, not by a macro: a call within the operands then keeps its own
// line in the C compiler's tables.
static bool checked_int(const expr *e) { return optimize && e->type == F_INT; }

// With -O the operands of an operation are evaluated from left to right, as
// in the literal translation: where either calls (a procedure may change
// what the other reads), the left one is first kept in a temporary _t_k of
// the function, and the operation reads that.  left_first makes that text,
// "(_t_k = r, ", and leaves r the temporary; it gives null where the order
// cannot matter.  after puts it before the operation.
static int temp_count = 0;

void keep_in_temporary(code *before, expr *&e)
{
    int k = ++temp_count, type = e->type;
    append(before, "_t_%d = ", k);
    catenate(before, e);
    append(before, ", ");
    before->temps.push_back({k, type});
    e = new_code();
    append(e, "_t_%d", k);
    e->type = type;
}

static code *left_first(expr *&r, const expr *s)
{
    if (!optimize || !(r->calls || s->calls) || r->constant || s->constant)
        return nullptr;
    code *first = new_code();
    append(first, "(");
    keep_in_temporary(first, r);
    return first;
}

static expr *after(code *first, expr *r)
{
    if (!first)
        return r;
    int type = r->type;
    catenate(first, r);
    append(first, ")");
    first->type = type;
    first->lval = 0;
    return first;
}

// The scanner's line where the parser was when it read the place of the
// node that a message is about: messages name that line, as they did when
// the text was written while it was read.
void at(int line) { line_num = line; }

// factor: primary { ^ primary }
static expr *power(const node *n)
{
    expr *r = emit_expression(n->a);
    at(n->at_middle);
    if (!arithmetic(r)) {
        error("operand preceding `^' is not of arithmetic type");
        r->type = F_INT;
    }
    expr *s = emit_expression(n->b);
    at(n->at_last);
    if (!arithmetic(s)) {
        error("operand following `^' is not of arithmetic type");
        s->type = F_INT;
    }
    r->lval = 0;
    if (s->type == F_REAL)
        coerce_to_real(r);
    code *first = left_first(r, s);
    if (s->type == F_REAL)
        call(r, "expr", s);
    else if (r->type == F_REAL && optimize && s->constant && s->value == 2) {
        // x ^ 2 is x * x, faults included (an overflow traps alike)
        prepend(r, "alg_square(");
        append(r, ")");
        free_code(s);
    } else if (r->type == F_REAL)
        call(r, "expn", s);
    else
        call(r, "expi", s);
    return after(first, r);
}

// The X1's % of real operands: sign(a / b) * entier(abs(a / b)), the
// quotient cut toward zero (alg_real_idiv in algol.h).
static void real_intdiv(expr *r, expr *s)
{
    coerce_to_real(r);
    coerce_to_real(s);
    call(r, "alg_real_idiv", s);
    r->type = F_INT;
}

// term: factor { (* | / | %) factor }
static expr *multiplication(const node *n)
{
    int op = n->op;
    expr *r = emit_expression(n->a);
    at(n->at_middle);
    if (!arithmetic(r)) {
        error("operand preceding `*', `/', or `%%' is not of arithmetic type");
        r->type = F_INT;
    } else if (op == S_INTDIV && r->type != F_INT && !x1_rules) {
        error("operand preceding `%%' is not of integer type");
        r->type = F_INT;
    }
    expr *s = emit_expression(n->b);
    at(n->at_last);
    if (!arithmetic(s)) {
        error("operand following `*', `/', or `%%' is not of arithmetic type");
        s->type = F_INT;
    } else if (op == S_INTDIV && s->type != F_INT && !x1_rules) {
        error("operand following `%%' is not of integer type");
        s->type = F_INT;
    }
    r->lval = 0;
    if (op == S_TIMES)
        balance(r, s);
    else if (op == S_SLASH) {
        coerce_to_real(r);
        coerce_to_real(s);
    }
    bool plain = op == S_TIMES && r->plain && s->plain;
    code *first = left_first(r, s);
    if (op == S_TIMES) {
        if (checked_int(r))
            checked(r, "alg_imul", s, n->line);
        else
            join(r, " * ", s);
        r->plain = plain;
    } else if (op == S_SLASH)
        join(r, " / ", s);
    else if (r->type != F_INT || s->type != F_INT)
        real_intdiv(r, s);
    else if (checked_int(r))
        checked(r, "alg_idiv", s, n->line);
    else
        join(r, " / ", s);
    return after(first, r);
}

// simple arithmetic expression: [ + | - ] term { (+ | -) term }
// The sign before the first term:
static expr *sign(const node *n)
{
    const char *sign = n->op == S_PLUS ? "+" : "-";
    expr *r = emit_expression(n->a);
    at(n->at_last);
    if (!arithmetic(r)) {
        error("operand following unary `+' or `-' is not of arithmetic type");
        r->type = F_INT;
    }
    r->lval = 0;
    bool number = r->constant, plain = r->plain;
    if (*sign == '-' && !number && checked_int(r)) {
        prepend(r, "alg_ineg_at(");
        append(r, ", %d)", n->line);
    } else
        prepend(r, "%s", sign);
    r->constant = number; // a signed number
    if (*sign == '-')
        r->value = -r->value;
    r->plain = plain;
    return r;
}

// and an adding operator between terms:
static expr *addition(const node *n)
{
    const char *op = n->op == S_PLUS ? " + " : " - ";
    expr *r = emit_expression(n->a);
    at(n->at_middle);
    if (!arithmetic(r)) {
        error("operand preceding `+' or `-' is not of arithmetic type");
        r->type = F_INT;
    }
    expr *s = emit_expression(n->b);
    at(n->at_last);
    if (!arithmetic(s)) {
        error("operand following `+' or `-' is not of arithmetic type");
        s->type = F_INT;
    }
    r->lval = 0;
    balance(r, s);
    bool plain = r->plain && s->plain;
    code *first = left_first(r, s);
    if (checked_int(r))
        checked(r, op[1] == '+' ? "alg_iadd" : "alg_isub", s, n->line);
    else
        join(r, op, s);
    r->plain = plain;
    return after(first, r);
}

// A relational operator: the runtime's function of the literal text, and
// the C operator that -O writes (for two integers or two reals).
struct relation_op {
    int delim;
    const char *func, *op;
};

static const relation_op *relation_of(int delim)
{
    static const relation_op ops[] = {
        {S_LESS, "less", " < "},        {S_NOTGREATER, "notgreater", " <= "}, {S_EQUAL, "equal", " == "},
        {S_NOTLESS, "notless", " >= "}, {S_GREATER, "greater", " > "},        {S_NOTEQUAL, "notequal", " != "},
    };
    for (const auto &o : ops)
        if (o.delim == delim)
            return &o;
    return nullptr;
}

// relation: simple arithmetic expression [ relational operator simple arithmetic expression ]
static expr *relation(const node *n)
{
    const relation_op *rel = relation_of(n->op);
    expr *r = emit_expression(n->a);
    at(n->at_middle);
    if (!arithmetic(r)) {
        error("operand preceding relational operator is not of arithmetic type");
        r->type = F_INT;
    }
    expr *s = emit_expression(n->b);
    at(n->at_last);
    if (!arithmetic(s)) {
        error("operand following relational operator is not of arithmetic type");
        s->type = F_INT;
    }
    balance(r, s);
    code *first = left_first(r, s);
    if (optimize) {
        prepend(r, "(");
        join(r, rel->op, s);
        append(r, ")");
    } else
        call(r, rel->func, s);
    r->type = F_BOOL;
    r->lval = 0;
    return after(first, r);
}

// Boolean secondary: [ ! ] relation
static expr *negation(const node *n)
{
    expr *r = emit_expression(n->a);
    at(n->at_last);
    if (r->type != F_BOOL) {
        error("operand following `!' is not of Boolean type");
        r->type = F_BOOL;
    }
    r->lval = 0;
    prepend(r, "not(");
    append(r, ")");
    return r;
}

// Boolean factor, Boolean term, implication, simple Boolean: one level of
// Boolean operators, operand { op operand }, written func(a, b).
static expr *logic(const node *n)
{
    const char *op = delim_image(n->op);
    const char *func = n->op == S_AND ? "and" : n->op == S_OR ? "or" : n->op == S_IMPL ? "impl" : "equiv";
    expr *r = emit_expression(n->a);
    at(n->at_middle);
    if (r->type != F_BOOL) {
        error("operand preceding `%s' is not of Boolean type", op);
        r->type = F_BOOL;
    }
    expr *s = emit_expression(n->b);
    at(n->at_last);
    if (s->type != F_BOOL) {
        error("operand following `%s' is not of Boolean type", op);
        s->type = F_BOOL;
    }
    r->lval = 0;
    call(r, func, s);
    return r;
}

// if clause: if expression then; the condition c
expr *emit_if_clause(const node *c)
{
    expr *e = emit_expression(c);
    at(c->at_last);
    if (e->type != F_BOOL)
        error("expression following `if' is not of Boolean type");
    return e;
}

// expression: if clause simple Boolean else expression
static expr *conditional(const node *n)
{
    expr *c = emit_if_clause(n->a);
    expr *a = emit_expression(n->b);
    expr *b = emit_expression(n->c);
    at(n->at_last);
    if (a->type == F_INT && b->type == F_REAL)
        coerce_to_real(a);
    else if (a->type == F_REAL && b->type == F_INT)
        coerce_to_real(b);
    if (a->type != b->type)
        error("expressions before and after 'else' incompatible");
    c->type = a->type;
    c->lval = 0;
    prepend(c, "((");
    append(c, ") ? (");
    catenate(c, a);
    append(c, ") : (");
    catenate(c, b);
    append(c, "))");
    return c;
}

// The C text of an unsigned real number: no leading zeros (C would read them
// as octal), e for the ten, and a mantissa before a lone exponent part.
static std::string real_text(const char *image)
{
    std::string s = image;
    size_t zeros = s.find_first_not_of('0');
    s.erase(0, zeros);
    if (s[0] == '#' && zeros > 0)
        s.insert(0, "0");
    size_t ten = s.find('#');
    if (ten != std::string::npos)
        s[ten] = 'e';
    if (s[0] == 'e')
        s.insert(0, "1");
    return s;
}

// An unsigned number.
static expr *number(const node *n)
{
    expr *r = new_code();
    if (n->kind == tree::N_INT) {
        const char *p = n->image.c_str();
        while (p[0] == '0' && p[1] != '\0')
            p++;
        // integers are C ints: a larger constant would silently wrap
        at(n->at_first);
        if (std::strlen(p) > 10 || (std::strlen(p) == 10 && std::strcmp(p, "2147483647") > 0))
            error("integer constant `%s' exceeds maxint", n->image.c_str());
        append(r, "%s", p);
        r->type = F_INT;
        r->constant = true;
        r->value = std::strtod(p, nullptr);
        r->plain = true;
        return r;
    }
    std::string text = real_text(n->image.c_str());
    // reals are C doubles: a larger constant would silently be infinite
    at(n->at_first);
    if (std::isinf(std::strtod(text.c_str(), nullptr)))
        error("real constant `%s' exceeds maxreal", n->image.c_str());
    append(r, "%s", text.c_str());
    r->type = F_REAL;
    r->constant = true;
    r->value = std::strtod(text.c_str(), nullptr);
    r->plain = true;
    return r;
}

// ( expression )
static expr *parenthesized(const node *n)
{
    expr *r = emit_expression(n->a);
    r->lval = 0;
    bool plain = r->plain;
    prepend(r, "(");
    append(r, ")");
    r->plain = plain;
    return r;
}

expr *emit_expression(const node *n)
{
    switch (n->kind) {
    case tree::N_INT:
    case tree::N_REAL:
        return number(n);
    case tree::N_LOGICAL: {
        expr *r = new_code();
        append(r, "%s", n->op == S_TRUE ? "true" : "false");
        r->type = F_BOOL;
        r->plain = true;
        return r;
    }
    case tree::N_STRING:
    case tree::N_BAD:
        return new_code(); // reported when it was read
    case tree::N_NAME:
    case tree::N_SUBSCRIPTED:
    case tree::N_CALL:
        return emit_variable(n);
    case tree::N_PARENS:
        return parenthesized(n);
    case tree::N_SIGN:
        return sign(n);
    case tree::N_ARITH:
        return n->op == S_POWER                                            ? power(n)
               : n->op == S_TIMES || n->op == S_SLASH || n->op == S_INTDIV ? multiplication(n)
                                                                           : addition(n);
    case tree::N_RELATION:
        return relation(n);
    case tree::N_NOT:
        return negation(n);
    case tree::N_LOGIC:
        return logic(n);
    case tree::N_IF:
        return conditional(n);
    default:
        break;
    }
    ensure(false, "a node of an expression");
}

} // namespace stmt
