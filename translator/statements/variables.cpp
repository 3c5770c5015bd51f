// Variables, subscripted variables, labels and switch designators, and the
// loads and stores of controlled variables.
#include <vector>

#include "runtime-names/runtime_names.h"
#include "scanner/scanner.h"
#include "statements/stmt.h"

namespace stmt {

using namespace driver;
using namespace scanner;
using namespace decl;
using tree::node;

// Sets global_dsa to the thunk's environment (arg2) and then calls arg1 as a function with no
// arguments returning a struct desc. The comma expression keeps this order, so the thunk runs in
// its own environment. `calls` marks the text as containing a call.
code *call_thunk(const ident *id)
{
    code *c = new_code();
    append(c, "(global_dsa = ");
    name_variable(c, id);
    append(c, ".arg2, (*(struct desc (*)(void))");
    name_variable(c, id);
    append(c, ".arg1)())");
    c->calls = true;
    return c;
}

// A by-name parameter read through its thunk: get_real(thunk call) ...
static expr *get_through_thunk(const ident *id)
{
    // The getter is chosen by the expression type in the flags. It unwraps the descriptor the
    // thunk returns, and the result cannot be assigned (lval 0).
    int type = id->flags & F_EXPR_TYPE;
    expr *e = call_thunk(id);
    prepend(e, "%s(", runtime_names::getter(type));
    append(e, ")");
    e->type = type;
    e->lval = 0;
    return e;
}

// An identifier as an operand: simple variable, label or formal parameter.
static expr *simple_variable(const node *n, ident *id)
{
    expr *e;
    // Simple, value and own variables are assignable, plain operands. An own variable is a global
    // named by identifier and block number, e.g. x declared in block 3 gives x_3.
    switch (kind_of(id->flags)) {
    case K_SIMPLE:
    case K_VALUE:
        e = new_code();
        name_variable(e, id);
        e->type = type_of(id->flags);
        e->lval = 1;
        e->plain = true;
        break;
    case K_OWN:
        e = new_code();
        append(e, "%s_%d", id->name, id->block->seqn);
        e->type = type_of(id->flags);
        e->lval = 1;
        e->plain = true;
        break;
    case K_LABEL:
        e = new_code();
        // A local label is built from the frame at the identifier's level, the jump buffer of its
        // block's level, and its case number id->kase.
        append(e, "make_label(dsa_%d->jump_%d, %d)", ident_level(id), block_level(id->block), id->kase);
        e->type = F_LABEL;
        break;
    case K_VALUE_LABEL:
        e = new_code();
        name_variable(e, id);
        e->type = F_LABEL;
        break;
    case K_NAME:
    case K_NAME_LABEL:
        e = get_through_thunk(id);
        break;
    default:
        // After the message an empty integer operand is returned, so the caller can go on
        // emitting.
        at(n->at_middle);
        error("invalid use of identifier `%s' as expression operand", id->name);
        e = new_code();
        e->type = F_INT;
        break;
    }
    return e;
}

// Appends the subscript texts in order, separated by ", ", as the trailing arguments of a locator
// or viewer call.
static void subscript_list(code *r, const std::vector<expr *> &subs)
{
    for (size_t i = 0; i < subs.size(); i++) {
        if (i > 0)
            append(r, ", ");
        catenate(r, subs[i]);
    }
}

// subscripted variable: array identifier [ subscript { , subscript } ]
static expr *subscripted_variable(const node *v, ident *id)
{
    // the subscripts come first: the text before them holds their number
    std::vector<expr *> subs;
    at(v->at_middle);
    // The message does not stop the translation; the subscripts are still emitted.
    if (!(id->flags & F_ARRAY))
        error("invalid use of `%s' as array identifier", id->name);
    for (const node *sub : v->list) {
        expr *e = emit_expression(sub);
        coerce_to_int(e);
        // Coercion runs first, so a real subscript becomes an integer. Any other type is reported
        // once and then treated as integer, so that no later check reports it again.
        if (e->type != F_INT) {
            at(sub->at_last);
            error("invalid type of subscript expression");
            e->type = F_INT;
        }
        subs.push_back(e);
    }
    int n = (int)v->list.size();
    // A dimension of -1 is unknown until this use fixes it, so a later use with another count of
    // subscripts is reported as a conflict with the earlier use.
    if (id->dim == -1)
        id->dim = n;
    at(v->at_close);
    if (id->dim != n) {
        if (id->flags & (F_BYVAL | F_BYNAME))
            error("number of subscripts in subscripted variable conflicts with earlier use of array `%s'", id->name);
        else
            error("number of subscripts in subscripted variable conflicts with declaration of array `%s' at line %d",
                  id->name, id->decl_line);
    }
    ensure(1 <= n && n <= 9, "1 <= dim && dim <= 9");
    expr *r = new_code();
    // with -g its checks name its own line
    line_mark(r, v->line);
    r->lval = 1;
    r->type = type_of(id->flags);
    // with -O through a view, where a loop may have checked subscripts
    // before it; an own array then needs no check of its shape
    if (view_candidate(id)) {
        // checked_before_loop returns a mask of the subscripts already checked by an enclosing
        // loop. A nonzero mask selects the "_s" viewer and passes "ALG_SAFE_k & mask", e.g. k 2
        // and mask 3 give "ALG_SAFE_2 & 3, ".
        int k = 0, safe = checked_before_loop(id, subs.data(), (int)subs.size(), &k);
        append(r, "(*%s%s(", runtime_names::viewer(id->flags), safe ? "_s" : "");
        name_view(r, id);
        append(r, ", %d, ", n);
        if (safe)
            append(r, "ALG_SAFE_%d & %d, ", k, safe);
        subscript_list(r, subs);
        append(r, "))");
        return r;
    }
    // The "_known" locator is used only under -O and only for an array of kind K_OWN_ARRAY.
    bool known = optimize && kind_of(id->flags) == K_OWN_ARRAY;
    append(r, "(*%s%s(", runtime_names::locator(id->flags), known ? "_known" : "");
    // An own array is a global named by identifier and block number. Any other array is reached
    // through the frame at its level, e.g. A in block 4 at level 1 with subscripts i, j gives
    // "dsa_1->A_4, 2, i, j".
    if (id->flags & F_OWN)
        append(r, "%s_%d, %d, ", id->name, id->block->seqn, n);
    else
        append(r, "dsa_%d->%s_%d, %d, ", ident_level(id), id->name, id->block->seqn, n);
    subscript_list(r, subs);
    append(r, "))");
    return r;
}

// switch designator: switch identifier [ subscript ]
static expr *switch_designator(const node *v, ident *swit)
{
    ensure(swit->flags & F_SWITCH);
    expr *e = nullptr;
    bool reported = false;
    // Each subscript is emitted and checked, but only the last is kept; earlier texts are freed.
    // Extra subscripts are reported once, so S[i, j] gives one message and uses j.
    for (size_t i = 0; i < v->list.size(); i++) {
        const node *sub = v->list[i];
        if (e)
            free_code(e);
        e = emit_expression(sub);
        coerce_to_int(e);
        at(sub->at_last);
        if (e->type != F_INT) {
            error("invalid type of subscript expression");
            e->type = F_INT;
        }
        if (i + 1 == v->list.size())
            break;
        if (!reported)
            error("invalid number of subscripts in switch designator for `%s'", swit->name);
        reported = true;
    }
    e->lval = 0;
    e->type = F_LABEL;
    int L = ident_level(swit), s = swit->block->seqn;
    bool formal = swit->flags & F_BYNAME;
    if (e->calls) {
        // The subscript sets global_dsa itself: it is evaluated before the
        // switch's environment is set, as an argument of call_switch.
        if (formal) {
            prepend(e, "call_switch((struct label (*)(int))dsa_%d->%s_%d.arg1, ", L, swit->name, s);
            append(e, ", dsa_%d->%s_%d.arg2)", L, swit->name, s);
        } else {
            prepend(e, "call_switch(%s_%d, ", swit->name, s);
            append(e, ", (void *)%s)", environment(swit).c_str());
        }
        return e;
    }
    // With no call in the subscript, the comma expression sets global_dsa to the switch's
    // environment before the switch function is called with the subscript. A formal switch takes
    // its function and environment from arg1 and arg2.
    if (formal)
        prepend(e, "(global_dsa = dsa_%d->%s_%d.arg2, (*(struct label (*)(int))dsa_%d->%s_%d.arg1)(", L, swit->name, s,
                L, swit->name, s);
    else
        prepend(e, "(global_dsa = (void *)%s, %s_%d(", environment(swit).c_str(), swit->name, s);
    append(e, "))");
    e->calls = true;
    return e;
}

expr *emit_variable(const node *n)
{
    at(n->at_first);
    ident *id = look_up(n->image.c_str(), Declare::Reference, n->line);
    // A subscripted node is a switch designator or an array element; a call node or a procedure
    // identifier is a function designator; anything else is a simple operand.
    if (n->kind == tree::N_SUBSCRIPTED) {
        if (id->flags & F_SWITCH)
            return switch_designator(n, id);
        return subscripted_variable(n, id);
    }
    if (n->kind == tree::N_CALL || (id->flags & F_PROC))
        return emit_call(n, Call::Designator);
    return simple_variable(n, id);
}

// The value of a controlled variable: a simple arithmetic variable.
expr *load_variable(const ident *id)
{
    expr *e;
    // Only real and integer variables are handled; any other variable gives the switch -1.
    bool arith = id->flags & (F_REAL | F_INT);
    switch (arith ? kind_of(id->flags) : -1) {
    case K_SIMPLE:
    case K_VALUE:
        e = new_code();
        name_variable(e, id);
        e->type = type_of(id->flags);
        break;
    case K_OWN:
        e = new_code();
        append(e, "%s_%d", id->name, id->block->seqn);
        e->type = type_of(id->flags);
        break;
    case K_NAME:
        e = get_through_thunk(id);
        break;
    default:
        e = new_code();
        append(e, "???");
        break;
    }
    // A loaded value is never assignable, even when it names a variable.
    e->lval = 0;
    return e;
}

// The assignment of e to a controlled variable.
code *store_variable(const ident *id, expr *e)
{
    // The value is converted to the variable's type before the store, so an integer stored into a
    // real variable goes through coerce_to_real.
    if ((id->flags & F_REAL) && e->type == F_INT)
        coerce_to_real(e);
    else if ((id->flags & F_INT) && e->type == F_REAL)
        coerce_to_int(e);
    expr *r = e;
    bool arith = id->flags & (F_REAL | F_INT);
    switch (arith ? kind_of(id->flags) : -1) {
    case K_SIMPLE:
    case K_VALUE:
        r = new_code();
        name_variable(r, id);
        append(r, " = ");
        catenate(r, e);
        r->type = type_of(id->flags);
        break;
    // For an own variable the assignment is prepended to e itself, and r stays e.
    case K_OWN:
        e->type = type_of(id->flags);
        prepend(e, "%s_%d = ", id->name, id->block->seqn);
        break;
    case K_NAME:
        // A by-name variable is stored with the setter for its type, applied to the thunk's
        // descriptor and the value.
        r = call_thunk(id);
        prepend(r, "%s(", runtime_names::setter(id->flags));
        append(r, ", ");
        catenate(r, e);
        append(r, ")");
        r->lval = 1;
        r->type = type_of(id->flags);
        break;
    default:
        append(e, "???");
        break;
    }
    // Every branch becomes one C statement, indented to match the other emitted statements.
    prepend(r, "      ");
    append(r, ";\n");
    // Under -O the stored identifier is recorded in the code's stores.
    if (optimize)
        r->stores.push_back(id);
    return r;
}

} // namespace stmt
