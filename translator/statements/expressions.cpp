// Expressions: one parser for arithmetic, Boolean and designational
// expressions that computes the type of every subexpression, checks it, and
// writes C text with the runtime's functions where C has no equal operator.
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

#include "scanner/scanner.h"
#include "statements/stmt.h"

namespace stmt {

using namespace driver;
using namespace scanner;
using namespace decl;

static bool arithmetic(const expr *e) { return e->type == F_REAL || e->type == F_INT; }

void coerce_to_real(expr *e)
{
    if (second_pass && e->type == F_INT) {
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
    if (second_pass && e->type == F_REAL) {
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

// With -O an integer + - * % and sign change is a call of its checked
// operation in algol.h, whose fault is a call of the library: the C compiler
// then keeps the line stored before it (a sanitizer's check it does not take
// for a reader of the record).
static bool checked_int(const expr *e) { return optimize && e->type == F_INT; }

expr *primary();

// factor: primary { ^ primary }
static expr *factor()
{
    expr *r = primary();
    while (t_delim(S_POWER)) {
        if (second_pass && !arithmetic(r)) {
            error("operand preceding `^' is not of arithmetic type");
            r->type = F_INT;
        }
        get_token();
        expr *s = primary();
        if (!second_pass)
            continue;
        if (!arithmetic(s)) {
            error("operand following `^' is not of arithmetic type");
            s->type = F_INT;
        }
        r->lval = 0;
        if (s->type == F_REAL) {
            coerce_to_real(r);
            call(r, "expr", s);
        } else if (r->type == F_REAL && optimize && s->constant && s->value == 2) {
            // x ^ 2 is x * x, faults included (an overflow traps alike)
            prepend(r, "alg_square(");
            append(r, ")");
            free_code(s);
        } else if (r->type == F_REAL)
            call(r, "expn", s);
        else
            call(r, "expi", s);
    }
    return r;
}

// The X1's % of real operands: sign(a / b) * entier(abs(a / b)), the
// quotient cut toward zero, through a function written once before its first
// use.
static void real_intdiv(expr *r, expr *s)
{
    static bool written = false;
    if (!written) {
        written = true;
        code *f = new_code();
        append(f, "static int alg_real_idiv(double a, double b)\n");
        append(f, "{     double q = a / b;\n");
        append(f, "      if (!(q > -2147483649.0 && q < 2147483648.0))\n");
        append(f, "            alg_fault_real2int(q);\n");
        append(f, "      return (int)q;\n");
        append(f, "}\n\n");
        emit(f);
    }
    coerce_to_real(r);
    coerce_to_real(s);
    call(r, "alg_real_idiv", s);
    r->type = F_INT;
}

// term: factor { (* | / | %) factor }
static expr *term()
{
    expr *r = factor();
    while (t_delim(S_TIMES) || t_delim(S_SLASH) || t_delim(S_INTDIV)) {
        int op = token[1].delim;
        if (second_pass) {
            if (!arithmetic(r)) {
                error("operand preceding `*', `/', or `%%' is not of arithmetic type");
                r->type = F_INT;
            } else if (op == S_INTDIV && r->type != F_INT && !x1_rules) {
                error("operand preceding `%%' is not of integer type");
                r->type = F_INT;
            }
        }
        get_token();
        expr *s = factor();
        if (!second_pass)
            continue;
        if (!arithmetic(s)) {
            error("operand following `*', `/', or `%%' is not of arithmetic type");
            s->type = F_INT;
        } else if (op == S_INTDIV && s->type != F_INT && !x1_rules) {
            error("operand following `%%' is not of integer type");
            s->type = F_INT;
        }
        r->lval = 0;
        if (op == S_TIMES) {
            balance(r, s);
            bool plain = r->plain && s->plain;
            if (checked_int(r))
                call(r, "alg_imul", s);
            else
                join(r, " * ", s);
            r->plain = plain;
        } else if (op == S_SLASH) {
            coerce_to_real(r);
            coerce_to_real(s);
            join(r, " / ", s);
        } else if (r->type != F_INT || s->type != F_INT)
            real_intdiv(r, s);
        else if (checked_int(r))
            call(r, "alg_idiv", s);
        else
            join(r, " / ", s);
    }
    return r;
}

// simple arithmetic expression: [ + | - ] term { (+ | -) term }
static expr *simple_arith()
{
    expr *r;
    if (t_delim(S_PLUS) || t_delim(S_MINUS)) {
        const char *sign = t_delim(S_PLUS) ? "+" : "-";
        get_token();
        r = term();
        if (second_pass) {
            if (!arithmetic(r)) {
                error("operand following unary `+' or `-' is not of arithmetic type");
                r->type = F_INT;
            }
            r->lval = 0;
            bool number = r->constant, plain = r->plain;
            if (*sign == '-' && !number && checked_int(r)) {
                prepend(r, "alg_ineg(");
                append(r, ")");
            } else
                prepend(r, "%s", sign);
            r->constant = number; // a signed number
            if (*sign == '-')
                r->value = -r->value;
            r->plain = plain;
        }
    } else
        r = term();
    while (t_delim(S_PLUS) || t_delim(S_MINUS)) {
        const char *op = t_delim(S_PLUS) ? " + " : " - ";
        if (second_pass && !arithmetic(r)) {
            error("operand preceding `+' or `-' is not of arithmetic type");
            r->type = F_INT;
        }
        get_token();
        expr *s = term();
        if (!second_pass)
            continue;
        if (!arithmetic(s)) {
            error("operand following `+' or `-' is not of arithmetic type");
            s->type = F_INT;
        }
        r->lval = 0;
        balance(r, s);
        bool plain = r->plain && s->plain;
        if (checked_int(r))
            call(r, op[1] == '+' ? "alg_iadd" : "alg_isub", s);
        else
            join(r, op, s);
        r->plain = plain;
    }
    return r;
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
        {S_LESS, "less", " < "},       {S_NOTGREATER, "notgreater", " <= "}, {S_EQUAL, "equal", " == "},
        {S_NOTLESS, "notless", " >= "}, {S_GREATER, "greater", " > "},        {S_NOTEQUAL, "notequal", " != "},
    };
    for (const auto &o : ops)
        if (o.delim == delim)
            return &o;
    return nullptr;
}

// relation: simple arithmetic expression [ relational operator simple arithmetic expression ]
static expr *relation()
{
    expr *r = simple_arith();
    for (bool first = true; t_code() == T_DELIM && relation_of(token[1].delim); first = false) {
        const relation_op *rel = relation_of(token[1].delim);
        if (!first)
            error("invalid use of relational operator");
        if (second_pass && !arithmetic(r)) {
            error("operand preceding relational operator is not of arithmetic type");
            r->type = F_INT;
        }
        get_token();
        expr *s = simple_arith();
        if (!second_pass)
            continue;
        if (!arithmetic(s)) {
            error("operand following relational operator is not of arithmetic type");
            s->type = F_INT;
        }
        balance(r, s);
        if (optimize) {
            prepend(r, "(");
            join(r, rel->op, s);
            append(r, ")");
        } else
            call(r, rel->func, s);
        r->type = F_BOOL;
        r->lval = 0;
    }
    return r;
}

// Boolean secondary: [ ! ] relation
static expr *bool_secondary()
{
    if (!t_delim(S_NOT))
        return relation();
    get_token();
    expr *r = relation();
    if (second_pass) {
        if (r->type != F_BOOL) {
            error("operand following `!' is not of Boolean type");
            r->type = F_BOOL;
        }
        r->lval = 0;
        prepend(r, "not(");
        append(r, ")");
    }
    return r;
}

// One level of Boolean operators: operand { op operand }, written func(a, b).
static expr *bool_level(expr *(*operand)(), int delim, const char *func)
{
    expr *r = operand();
    while (t_delim(delim)) {
        const char *op = delim_image(delim);
        if (second_pass && r->type != F_BOOL) {
            error("operand preceding `%s' is not of Boolean type", op);
            r->type = F_BOOL;
        }
        get_token();
        expr *s = operand();
        if (!second_pass)
            continue;
        if (s->type != F_BOOL) {
            error("operand following `%s' is not of Boolean type", op);
            s->type = F_BOOL;
        }
        r->lval = 0;
        call(r, func, s);
    }
    return r;
}

// Boolean factor: Boolean secondary { & Boolean secondary }
static expr *bool_factor() { return bool_level(bool_secondary, S_AND, "and"); }
// Boolean term: Boolean factor { | Boolean factor }
static expr *bool_term() { return bool_level(bool_factor, S_OR, "or"); }
// implication: Boolean term { -> Boolean term }
static expr *implication() { return bool_level(bool_term, S_IMPL, "impl"); }
// simple Boolean: implication { == implication }
expr *simple_bool() { return bool_level(implication, S_EQUIV, "equiv"); }

// if clause: if expression then
expr *if_clause()
{
    ensure(t_delim(S_IF));
    get_token();
    expr *c = expression();
    if (!t_delim(S_THEN))
        error("missing `then' delimiter");
    if (second_pass && c->type != F_BOOL)
        error("expression following `if' is not of Boolean type");
    if (t_delim(S_THEN))
        get_token();
    return c;
}

// expression: if clause simple Boolean else expression | simple Boolean
expr *expression()
{
    nesting guard;
    if (!t_delim(S_IF))
        return simple_bool();
    expr *c = if_clause();
    expr *a = simple_bool();
    take(S_ELSE, "missing `else' delimiter");
    expr *b = expression();
    if (second_pass) {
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
    }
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

// primary: unsigned number | logical value | variable | function designator
//        | switch designator | label | ( expression )
expr *primary()
{
    expr *r;
    switch (t_code()) {
    case T_INT:
        r = new_code();
        if (second_pass) {
            const char *p = t_image();
            while (p[0] == '0' && p[1] != '\0')
                p++;
            // integers are C ints: a larger constant would silently wrap
            if (std::strlen(p) > 10 || (std::strlen(p) == 10 && std::strcmp(p, "2147483647") > 0))
                error("integer constant `%s' exceeds maxint", t_image());
            append(r, "%s", p);
            r->type = F_INT;
            r->constant = true;
            r->value = std::strtod(p, nullptr);
            r->plain = true;
        }
        get_token();
        return r;
    case T_REAL: {
        r = new_code();
        std::string text = real_text(t_image());
        // reals are C doubles: a larger constant would silently be infinite
        if (second_pass && std::isinf(std::strtod(text.c_str(), nullptr)))
            error("real constant `%s' exceeds maxreal", t_image());
        append(r, "%s", text.c_str());
        r->type = F_REAL;
        r->constant = true;
        r->value = std::strtod(text.c_str(), nullptr);
        r->plain = true;
        get_token();
        return r;
    }
    case T_TRUE:
    case T_FALSE:
        r = new_code();
        append(r, "%s", t_code() == T_TRUE ? "true" : "false");
        r->type = F_BOOL;
        r->plain = true;
        get_token();
        return r;
    case T_STRING:
        error("invalid use of string as expression operand");
        get_token();
        return new_code();
    case T_DELIM:
        if (t_delim(S_LEFT)) {
            get_token();
            r = expression();
            take(S_RIGHT, "missing right parenthesis after expression");
            r->lval = 0;
            bool plain = r->plain;
            prepend(r, "(");
            append(r, ")");
            r->plain = plain;
            return r;
        }
        error("invalid use of delimiter `%s' as expression operand", t_image());
        get_token();
        return new_code();
    case T_IDENT:
        return variable();
    }
    ensure(false, "t_code != t_code");
}

} // namespace stmt
