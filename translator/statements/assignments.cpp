// Assignment statements: V1 := V2 := ... := E becomes one C statement in
// which every destination is an lvalue or a runtime store call.
#include <cctype>
#include <cstring>
#include <string>
#include <vector>

#include "parse/parse.h"
#include "runtime-names/runtime_names.h"
#include "scanner/scanner.h"
#include "statements/stmt.h"

namespace stmt {

using namespace driver;
using namespace scanner;
using namespace decl;
using tree::node;

namespace {

// One left part, as the C text that stores into it is built.
struct left_part {
    enum { PLAIN, BY_NAME, SUBSCRIPTED, NONE } kind;
    code *text; // PLAIN: the prefix "x = "; BY_NAME: the thunk call; SUBSCRIPTED: the lvalue
    int type;
};

struct assignment_parts {
    std::vector<left_part> dests; // innermost (rightmost) first
    expr *value = nullptr;        // the assigned expression
};

bool inside_own_body(const ident *proc)
{
    for (block *b = current; b; b = b->parent)
        if (b->proc == proc)
            return true;
    return false;
}

// The type rule between a destination of type D and what follows it.  The
// rest of a left part list must have the same type, reported here; the
// assigned expression is converted to D, and false tells the caller that it
// could not be.
bool types_agree(int D, int rest_type, bool rest, expr *value)
{
    if (rest) {
        if (rest_type != D)
            error("different types in left part list of assignment statement");
        return true;
    }
    if (D == F_REAL)
        coerce_to_real(value);
    else if (D == F_INT)
        coerce_to_int(value);
    return value->type == D;
}

int left_parts(assignment_parts &a, const node *asg, size_t i, bool *is_left_part);

// The assigned expression, where the left parts end (nested: after one).
static int assigned_expression(assignment_parts &a, const node *value, bool nested)
{
    expr *e = emit_expression(value);
    a.value = e;
    at(value->at_last);
    if (!nested)
        error("invalid use of expression");
    else if (e->type != F_REAL && e->type != F_INT && e->type != F_BOOL) {
        error("invalid type of assigned expression in assignment statement");
        e->type = F_REAL;
    }
    return e->type;
}

// A left part that is an expression: a subscripted variable followed by
// `:=', then the rest of the left part list.
static int expression_part(assignment_parts &a, const node *asg, size_t i, bool *is_left_part)
{
    const node *d = asg->list[i];
    expr *e = emit_expression(d);
    at(d->at_last);
    if (e->lval == 0)
        error("invalid use of delimiter `:=' after expression in assignment statement");
    bool rest;
    int t = left_parts(a, asg, i + 1, &rest);
    *is_left_part = true;
    at(asg->a->at_last);
    if (!types_agree(e->type, t, rest, a.value))
        error("type of destination in left part of assignment statement incompatible with type of assigned "
              "expression");
    e->lval = 1;
    a.dests.push_back({left_part::SUBSCRIPTED, e, e->type});
    return e->type;
}

// The kinds of identifier that cannot be assigned to.
static void check_destination(const ident *id)
{
    const char *n = id->name;
    if (id->flags & F_LABEL)
        error("invalid use of label `%s' in left part of assignment statement", n);
    else if (id->flags & F_ARRAY)
        error("invalid use of array identifier `%s' in left part of assignment statement", n);
    else if (id->flags & F_SWITCH)
        error("invalid use of switch identifier `%s' in left part of assignment statement", n);
    else if (id->flags & F_STRING)
        error("invalid use of formal string `%s' in left part of assignment statement", n);
    else if (id->flags & F_PROC) {
        if (!inside_own_body(id))
            error("invalid assignment to procedure identifier `%s' outside procedure declaration body", n);
        if (type_of(id->flags) == 0)
            error("invalid use of typeless procedure identifier `%s' in left part of assignment statement", n);
    }
}

// The destination text of a variable or function value.
static void identifier_destination(assignment_parts &a, ident *id, int D)
{
    int s = id->block->seqn;
    code *text;
    int kind = kind_of(id->flags);
    if (kind == K_PROC && D == 0)
        kind = -1; // a typeless procedure has no value
    switch (kind) {
    case K_SIMPLE:
    case K_VALUE:
        text = new_code();
        name_variable(text, id);
        append(text, " = ");
        text->assigned = id;
        if (optimize)
            text->stores.push_back(id);
        a.dests.push_back({left_part::PLAIN, text, D});
        break;
    case K_OWN:
        text = new_code();
        append(text, "%s_%d = ", id->name, s);
        text->assigned = id;
        if (optimize)
            text->stores.push_back(id);
        a.dests.push_back({left_part::PLAIN, text, D});
        break;
    case K_PROC:
        // the value of a function designator, inside its body
        text = new_code();
        name_result(text, id);
        append(text, ".u.%s = ", runtime_names::desc_field(D, 0));
        a.dests.push_back({left_part::PLAIN, text, D});
        break;
    case K_NAME:
        a.dests.push_back({left_part::BY_NAME, call_thunk(id), D});
        break;
    default:
        // an invalid destination, already reported: nothing is stored
        a.dests.push_back({left_part::NONE, nullptr, D});
        break;
    }
}

// left part list: the left part i followed by the rest, or (nested, i > 0)
// the assigned expression.  Returns the type of what this level yields and
// tells whether it was a left part.
int left_parts(assignment_parts &a, const node *asg, size_t i, bool *is_left_part)
{
    if (i == asg->list.size()) {
        *is_left_part = false;
        return assigned_expression(a, asg->a, i > 0);
    }
    const node *d = asg->list[i];
    if (d->kind != tree::N_DEST_NAME)
        return expression_part(a, asg, i, is_left_part);
    at(d->at_first);
    ident *id = look_up(d->image.c_str(), Declare::Reference, d->line);
    check_destination(id);
    bool rest;
    int t = left_parts(a, asg, i + 1, &rest);
    *is_left_part = true;
    at(asg->a->at_last);
    int D = type_of(id->flags);
    if (!types_agree(D, t, rest, a.value))
        error("type of identifier `%s' in left part of assignment statement incompatible with type of assigned "
              "expression",
              id->name);
    identifier_destination(a, id, D);
    return D;
}

// The C text that names a simple variable: dsa_0->i_3 (l_i_3 with -O), or
// i_3 when it is own.
std::string c_name(const ident *x)
{
    return x->flags & F_OWN ? x->name + ("_" + std::to_string(x->block->seqn)) : simple_name(x);
}

// Does the text name the variable whose C name is `name'?
bool names(const code *c, const std::string &name)
{
    for (const segment *s = c->head; s; s = s->next)
        for (const char *p = s->text; (p = std::strstr(p, name.c_str())); p += name.size()) {
            char next = p[name.size()];
            if (!std::isalnum((unsigned char)next) && next != '_')
                return true;
        }
    return false;
}

// Algol evaluates the subscripts of the left parts, from left to right,
// before the expression.  C leaves that order open, so it matters when a
// call may change a subscript or another left part assigns a variable that
// a subscript uses (a[i] := i := 2).
bool order_matters(const assignment_parts &a)
{
    bool subscripted = false, calls = a.value->calls;
    for (const auto &d : a.dests)
        if (d.kind == left_part::SUBSCRIPTED || d.kind == left_part::BY_NAME) {
            subscripted |= d.kind == left_part::SUBSCRIPTED;
            calls |= d.text->calls;
        }
    if (!subscripted)
        return false;
    if (calls)
        return true;
    for (const auto &v : a.dests) {
        const ident *x = v.kind == left_part::PLAIN ? v.text->assigned : nullptr;
        if (!x)
            continue;
        std::string name = c_name(x);
        for (const auto &d : a.dests)
            if (d.kind == left_part::SUBSCRIPTED && names(d.text, name))
                return true;
    }
    return false;
}

// Joins left part d to the text r of what it is assigned.
code *store(const left_part &d, code *r)
{
    switch (d.kind) {
    case left_part::PLAIN:
        catenate(d.text, r);
        r = d.text;
        break;
    case left_part::BY_NAME:
        prepend(d.text, "%s(", runtime_names::setter(d.type));
        append(d.text, ", ");
        catenate(d.text, r);
        append(d.text, ")");
        r = d.text;
        break;
    case left_part::SUBSCRIPTED:
        append(d.text, " = ");
        catenate(d.text, r);
        r = d.text;
        break;
    case left_part::NONE:
        break;
    }
    r->lval = 1;
    r->type = d.type;
    return r;
}

} // namespace

// assignment statement: left part { left part } expression
// left part: variable := | procedure identifier :=
code *assignment(const node *asg)
{
    assignment_parts a;
    bool is_left_part;
    left_parts(a, asg, 0, &is_left_part);

    // Where the order matters, the locations of the subscripted left parts
    // are taken first, into pointers of a C block of their own.
    bool ordered = order_matters(a);

    code *pre = new_code();
    if (ordered) {
        int n = 0;
        for (auto d = a.dests.rbegin(); d != a.dests.rend(); ++d) {
            if (d->kind != left_part::SUBSCRIPTED)
                continue;
            n++;
            append(pre, "      %s *_delta_%d = &(", runtime_names::by_type(d->type, "double", "int", "bool", "double"),
                   n);
            catenate(pre, d->text);
            append(pre, ");\n");
            d->text = new_code();
            append(d->text, "*_delta_%d", n);
        }
        prepend(pre, "      {\n");
    }
    code *r = a.value;
    for (const auto &d : a.dests)
        r = store(d, r);
    prepend(r, "      ");
    append(r, ";\n");
    catenate(pre, r);
    if (ordered)
        append(pre, "      }\n");
    return pre;
}

} // namespace stmt
