// Function designators, procedure statements and actual parameters: every
// actual parameter becomes a struct arg, expressions through thunks, and is
// checked against the formal parameter it is passed to.
#include <cstdio>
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

int thunk_count = 0;

// Thunk numbers of the lone constants that recur most: 0.0 (also .0), 1.0,
// 0, 1, false and true share one thunk each.
enum { K_REAL0, K_REAL1, K_INT0, K_INT1, K_FALSE, K_TRUE, K_NONE };
static int constant_thunk[K_NONE];

static int constant_kind(const node *n)
{
    const char *s = n->image.c_str();
    switch (n->kind) {
    case tree::N_REAL:
        return std::strcmp(s, "0.0") == 0 || std::strcmp(s, ".0") == 0 ? K_REAL0
               : std::strcmp(s, "1.0") == 0                            ? K_REAL1
                                                                       : K_NONE;
    case tree::N_INT:
        return std::strcmp(s, "0") == 0 ? K_INT0 : std::strcmp(s, "1") == 0 ? K_INT1 : K_NONE;
    case tree::N_LOGICAL:
        return n->op == S_FALSE ? K_FALSE : K_TRUE;
    default:
        return K_NONE;
    }
}

static int constant_type(const node *n)
{
    return n->kind == tree::N_REAL ? F_REAL : n->kind == tree::N_INT ? F_INT : F_BOOL;
}

// Type agreement of an actual (a) with a formal (f) type code.
static bool agree(int a, int f)
{
    if (a == F_REAL || a == F_INT)
        return f != F_BOOL && f != F_LABEL;
    return a == f;
}

static bool is_simple_formal(const ident *f) { return (f->flags & ~(F_TYPE | F_FORMAL)) == 0; }
static const char *proc_name(const ident *formal) { return formal->block->proc->name; }
static std::string proc_place(const ident *formal)
{
    const ident *proc = formal->block->proc;
    return declaration_place(proc->decl_line, proc->decl_column);
}

// A conflict of an actual parameter with the formal parameter it is passed
// to.  `what' says what the actual is and how it conflicts; a %s in it
// stands for `actual'.  The rest of the message says where the formal is
// specified (or, for the dimension and number of parameters that follow
// from its uses, implied).
static void conflict(const char *what, const char *actual, const ident *formal, const char *how = "specified")
{
    std::string head(std::strlen(what) + std::strlen(actual ? actual : ""), '\0');
    std::snprintf(head.data(), head.size() + 1, what, actual);
    head.resize(std::strlen(head.c_str()));
    error("%s `%s' as %s in declaration of procedure `%s' beginning at %s", head.c_str(), formal->name, how,
          proc_name(formal), proc_place(formal).c_str());
}

// An expression (or lone constant) of type `type' passed for `formal'.
static bool expression_conforms(int type, const ident *formal)
{
    if (!formal)
        return true;
    if ((formal->flags & ~(F_EXPR_TYPE | F_FORMAL)) != 0) {
        conflict("expression passed as actual parameter conflicts with kind of formal parameter", nullptr, formal);
        return false;
    }
    if (!agree(type, formal->flags & F_EXPR_TYPE)) {
        conflict("type of expression passed as actual parameter conflicts with type of formal parameter", nullptr,
                 formal);
        return false;
    }
    return true;
}

// The argument for a string actual parameter.
static void string_argument(code *r, const node *n)
{
    append(r, "make_arg(");
    append_text(r, n->image.c_str());
    append(r, ", NULL)");
}

// The actual parameter that thunk n is, with the environment it runs in.
// With -O a constant's thunk, which names no variable, gets none: a lean
// function that passes it has no record to give.
static void pass_thunk(code *r, int n, bool constant)
{
    if (optimize && constant)
        append(r, "make_arg((void *)_thunk_%d, NULL)", n);
    else
        append(r, "make_arg((void *)_thunk_%d, dsa_%d)", n, current_level());
}

static int make_thunk(expr *e, int line, bool lone)
{
    int n = ++thunk_count;
    code *head = new_code();
    append(head, "static struct desc _thunk_%d(void)\n", n);
    append(head, "{     /* actual parameter at line %d */\n", line);
    append(head, "      struct desc res;\n");
    function_names names = names_in_function(e, nullptr);
    code *t = new_code();
    if (!lone) {
        functions_made++;
        dsa_pointers(head);
        // with -O no line is stored (see line_marker)
        if (!optimize)
            append(t, "      dsa_%d->line = %d;\n", current_level(), line);
    } else {
        // a lone constant names no variable
        free_code(names.define);
        names.define = new_code();
    }
    append(t, "      res.lval = %d;\n", e->lval);
    const char *field = nullptr;
    if (e->type == F_REAL || e->type == F_INT || e->type == F_BOOL || e->type == F_LABEL) {
        append(t, "      res.type = '%c';\n", e->type == F_LABEL ? 'l' : runtime_names::letter(e->type));
        field = runtime_names::desc_field(e->type, e->lval);
    } else {
        // only after an error already reported: an expression without a value
        append(t, "      res.type = 0;\n");
    }
    if (field) {
        append(t, "      res.u.%s = ", field);
        if (e->lval) {
            append(t, "&(");
            catenate(t, e);
            append(t, ")");
        } else
            catenate(t, e);
        append(t, ";\n");
    } else
        free_code(e);
    code *closing = new_code();
    append(closing, "      return res;\n");
    append(closing, "}\n");
    make_function(line, head, names, t, closing);
    return n;
}

// A simple parameter called by name, passed on as it is.
static bool name_argument(code *r, const ident *id, const ident *formal)
{
    if (formal && !is_simple_formal(formal)) {
        conflict("formal parameter `%s' called by name and passed as actual parameter conflicts with kind of formal "
                 "parameter",
                 id->name, formal);
        return false;
    }
    if (formal && !agree(type_of(id->flags), type_of(formal->flags))) {
        conflict("type of formal parameter `%s' called by name and passed as actual parameter conflicts with type of "
                 "formal parameter",
                 id->name, formal);
        return false;
    }
    name_variable(r, id);
    return true;
}

static bool array_argument(code *r, const ident *id, const ident *formal)
{
    if (formal && !(formal->flags & F_ARRAY)) {
        conflict("array `%s' passed as actual parameter conflicts with kind of formal parameter", id->name, formal);
        return false;
    }
    if (formal) {
        int a = type_of(id->flags), f = type_of(formal->flags);
        // a copy made for a value parameter converts between real and integer
        if (!(a == f || ((formal->flags & F_BYVAL) && (a == F_BOOL) == (f == F_BOOL)))) {
            conflict("type of array `%s' passed as actual parameter conflicts with type of formal array", id->name,
                     formal);
            return false;
        }
        if (id->dim != -1 && formal->dim != -1 && id->dim != formal->dim) {
            conflict("dimension of array `%s' passed as actual parameter not equal to dimension of formal array",
                     id->name, formal, "implied");
            return false;
        }
    }
    if (id->flags & F_OWN)
        append(r, "make_arg(%s_%d", id->name, id->block->seqn);
    else
        append(r, "make_arg(dsa_%d->%s_%d", ident_level(id), id->name, id->block->seqn);
    append(r, ", (void *)'%c')", runtime_names::letter(id->flags));
    return true;
}

// A switch or procedure: a formal one passed on as it is, a declared one
// with the environment it is called in.
static void routine_argument(code *r, const ident *id)
{
    if (id->flags & F_BYNAME)
        append(r, "dsa_%d->%s_%d", ident_level(id), id->name, id->block->seqn);
    else {
        append(r, "make_arg((void *)%s_%d, %s)", id->name, id->block->seqn, environment(id).c_str());
        const_cast<ident *>(id)->entry_used = true;
    }
}

static bool switch_argument(code *r, const ident *id, const ident *formal)
{
    if (formal && !(formal->flags & F_SWITCH)) {
        conflict("switch `%s' passed as actual parameter conflicts with kind of formal parameter", id->name, formal);
        return false;
    }
    routine_argument(r, id);
    return true;
}

// A procedure passed for a formal procedure, or, when it has no parameters
// and a type, for a simple formal parameter (as a function designator).
static bool procedure_argument(code *r, const ident *id, const ident *formal)
{
    int a = type_of(id->flags);
    if (formal && (formal->flags & F_PROC)) {
        int f = type_of(formal->flags);
        if (f != 0 && !agree(a, f)) {
            conflict("type of procedure `%s' passed as actual parameter conflicts with type of formal procedure",
                     id->name, formal);
            return false;
        }
        if (id->dim != -1 && formal->dim != -1 && id->dim != formal->dim) {
            conflict("number of parameters of procedure `%s' passed as actual parameter not equal to number of "
                     "parameters of formal procedure",
                     id->name, formal, "implied");
            return false;
        }
    } else if (formal && is_simple_formal(formal)) {
        if (a == 0 || (id->dim != 0 && id->dim != -1)) {
            conflict("procedure identifier `%s' that is not in itself a complete expression and passed as actual "
                     "parameter conflicts with kind of formal parameter",
                     id->name, formal);
            return false;
        }
        if (!agree(a, type_of(formal->flags))) {
            conflict("procedure identifier `%s' that is in itself a complete expression and passed as actual "
                     "parameter conflicts with type of formal parameter",
                     id->name, formal);
            return false;
        }
    } else if (formal) {
        conflict("procedure `%s' passed as actual parameter conflicts with kind of formal parameter", id->name, formal);
        return false;
    }
    routine_argument(r, id);
    return true;
}

static void string_formal_argument(code *r, const ident *id, const ident *formal)
{
    if (formal && !(formal->flags & F_STRING))
        conflict("formal string passed as actual parameter conflicts with kind of formal parameter", nullptr, formal);
    else
        append(r, "make_arg(dsa_%d->%s_%d, NULL)", ident_level(id), id->name, id->block->seqn);
}

// An identifier actual parameter passed as it is (not through a thunk).
// Returns false when it is an expression after all.  After a conflict, which
// is reported, the argument is left empty.
static bool identifier_argument(code *r, const ident *id, const ident *formal)
{
    int kind = kind_of(id->flags);
    if (kind == K_NAME)
        name_argument(r, id, formal);
    else if (id->flags & F_ARRAY)
        array_argument(r, id, formal);
    else if (id->flags & F_SWITCH)
        switch_argument(r, id, formal);
    else if (id->flags & F_PROC)
        procedure_argument(r, id, formal);
    else if (id->flags & F_STRING)
        string_formal_argument(r, id, formal);
    else
        return false;
    return true;
}

// An expression whose C value a value entry takes for `formal': of the
// formal's type or an integer for a real.  A procedure evaluates its
// parameters by value first thing, in their order, so the caller may
// evaluate them in that order (see actual_parameter_list) before the call.
static bool plain_value(const expr *e, const ident *formal)
{
    int f = type_of(formal->flags);
    return e->type == f || (e->type == F_INT && f == F_REAL);
}

// actual parameter: string | expression | array, switch or procedure identifier
// With `value' given (a call of a value entry) and a simple formal by value,
// a plain expression is not made into a thunk but handed back in *value.
code *emit_actual(const node *n, const ident *formal, value_actual *value)
{
    loop_barrier thunk; // it may become a function of its own
    code *r = new_code();
    if (n->kind == tree::N_STRING) {
        at(n->at_first);
        if (formal && !(formal->flags & F_STRING))
            conflict("string passed as actual parameter conflicts with kind of formal parameter", nullptr, formal);
        else
            string_argument(r, n);
        return r;
    }
    bool lone = n->lone;
    if (lone && n->kind == tree::N_NAME) {
        at(n->at_first);
        const ident *id = look_up(n->image.c_str(), Declare::Reference, n->line);
        if (identifier_argument(r, id, formal))
            return r;
    }
    int kind = K_NONE;
    bool constant = lone && (n->kind == tree::N_INT || n->kind == tree::N_REAL || n->kind == tree::N_LOGICAL);
    bool by_value = value && formal && is_value_scalar(formal);
    if (constant && !by_value) {
        kind = constant_kind(n);
        if (kind != K_NONE && constant_thunk[kind]) {
            at(n->at_first);
            if (expression_conforms(constant_type(n), formal))
                pass_thunk(r, constant_thunk[kind], true);
            return r;
        }
    }
    int line = n->line;
    expr *e = emit_expression(n);
    at(n->at_last);
    if (!expression_conforms(e->type, formal)) {
        free_code(e);
        return r;
    }
    if (by_value && plain_value(e, formal)) {
        if (e->type != type_of(formal->flags))
            coerce_to_real(e);
        value->e = e;
        value->line = line;
        value->constant = constant;
        return r;
    }
    int t = make_thunk(e, line, constant);
    if (kind != K_NONE)
        constant_thunk[kind] = t;
    pass_thunk(r, t, constant);
    return r;
}

// ( actual parameter { parameter delimiter actual parameter } ): each
// checked against its formal parameter when the procedure is declared.
// Returns the number of parameters.  *value_entry says whether the call may
// go to the procedure's value entry: it is asked for, and every simple
// parameter by value has a plain actual, evaluated here.  Otherwise those
// actuals too are passed through thunks.  The actuals of a value entry are
// evaluated from left to right: one before another that calls is kept in a
// temporary first, its assignment in *before.
static int actual_parameter_list(code *r, const node *call, const ident *id, bool *value_entry, code *before)
{
    const ident *formal = nullptr;
    if ((id->flags & F_PROC) && !(id->flags & F_BYNAME))
        formal = find_proc_block(id)->first;
    struct actual {
        code *arg;
        value_actual value;
    };
    std::vector<actual> actuals;
    for (size_t i = 0; i < call->list.size(); i++) {
        if (i > 0 && formal)
            formal = formal->next;
        actual a{};
        a.arg = emit_actual(call->list[i], formal, *value_entry ? &a.value : nullptr);
        if (formal && is_value_scalar(formal) && !a.value.e)
            *value_entry = false;
        actuals.push_back(a);
    }
    size_t last_call = 0;
    for (size_t i = 0; i < actuals.size(); i++)
        if (actuals[i].value.e && actuals[i].value.e->calls)
            last_call = i;
    for (size_t i = 0; i < last_call && *value_entry; i++) {
        expr *&e = actuals[i].value.e;
        if (e && !e->constant)
            keep_in_temporary(before, e);
    }
    for (size_t i = 0; i < actuals.size(); i++) {
        actual &a = actuals[i];
        if (i > 0)
            append(r, ", ");
        if (a.value.e && *value_entry)
            catenate(r, a.value.e);
        else if (a.value.e) {
            // at the end of the list, where the thunk would have been made
            int n = make_thunk(a.value.e, a.value.line, a.value.constant);
            pass_thunk(r, n, a.value.constant);
        }
        catenate(r, a.arg);
    }
    return (int)actuals.size();
}

// function designator, procedure statement:
//   procedure identifier [ ( actual parameter { parameter delimiter actual parameter } ) ]
expr *emit_call(const node *call, Call where)
{
    expr *r = new_code();
    // with -g the call stands at the line of its procedure identifier
    line_mark(r, call->line);
    at(call->at_middle);
    ident *id = look_up(call->image.c_str(), Declare::Reference, call->line);
    int L = ident_level(id), s = id->block->seqn;
    int type = type_of(id->flags);
    if (!(id->flags & F_PROC))
        error("invalid use of `%s' as procedure identifier", id->name);
    r->lval = 0;
    r->type = type;
    if (is_pseudo(id))
        error("invalid use of pseudo procedure `%s' in function designator", id->name);
    else if ((id->flags & F_PROC) && where == Call::Designator && type == 0)
        error("invalid use of typeless procedure `%s' in function designator", id->name);
    bool list = !call->list.empty();
    bool value_entry = list && has_value_entry(id);
    code *args = new_code();
    code *before = new_code();
    int n = list ? actual_parameter_list(args, call, id, &value_entry, before) : 0;
    // The X1's FLOT(n, x), which prints as FLOT(n, 2, x): the environment's
    // FLOT finds its third parameter absent.
    if (x1_rules && (id->flags & F_CODE) && s == 0 && id->dim == 3 && n == 2 && std::strcmp(id->name, "FLOT") == 0) {
        append(args, ", make_arg(NULL, NULL)");
        n = 3;
    }
    if (id->flags & F_BYNAME)
        append(r, "(global_dsa = dsa_%d->%s_%d.arg2, (*(struct desc (*)())dsa_%d->%s_%d.arg1)(", L, id->name, s, L,
               id->name, s);
    else if (value_entry) {
        // gcc gives a call among the arguments of another call (a checked
        // operation of algol.h) the line of that call, unless an assignment
        // goes before it: one that it then drops keeps a call that
        // continues a statement on a later line at its own line
        append(r, "(");
        catenate(r, before);
        before = nullptr;
        if (driver::line_directives && call->line != marked_line())
            append(r, "global_dsa = global_dsa, ");
        if (id->flags & F_BLTIN)
            // a standard procedure takes no environment
            append(r, "%s_%d_v(", id->name, s);
        else
            append(r, "%s_%d_v((struct dsa *)%s%s", id->name, s, environment(id).c_str(), n ? ", " : "");
    } else {
        append(r, "(global_dsa = (void *)%s, %s_%d(", environment(id).c_str(), id->name, s);
        id->entry_used = true;
    }
    catenate(r, args);
    if (before)
        free_code(before);
    if (optimize && !(id->flags & (F_BYNAME | F_BLTIN | F_CODE)) && s != 0)
        r->callees.push_back(id);
    // a value entry hands back the C value itself
    prepend(r, "%s(", value_entry ? "" : runtime_names::by_type(r->type, "get_real", "get_int", "get_bool"));
    r->calls = true;
    if (id->dim == -1)
        id->dim = n;
    at(call->kind == tree::N_CALL ? call->at_close : call->at_last);
    if ((id->flags & F_PROC) && id->dim != n) {
        if (id->flags & F_BYNAME)
            error("number of parameters in function designator or procedure statement conflicts with earlier use of "
                  "procedure `%s'",
                  id->name);
        else
            error("number of parameters in function designator or procedure statement conflicts with declaration of "
                  "procedure `%s' beginning at %s",
                  id->name, declaration_place(id->decl_line, id->decl_column).c_str());
    }
    append(r, ")))");
    return r;
}

} // namespace stmt
