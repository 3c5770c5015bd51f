// Function designators, procedure statements and actual parameters: every
// actual parameter becomes a struct arg, expressions through thunks, and is
// checked against the formal parameter it is passed to.
#include <cstring>
#include <string>

#include "runtime-names/runtime_names.h"
#include "scanner/scanner.h"
#include "statements/stmt.h"

namespace stmt {

using namespace driver;
using namespace scanner;
using namespace decl;

int thunk_count = 0;

// Thunk numbers of the lone constants that recur most: 0.0 (also .0), 1.0,
// 0, 1, false and true share one thunk each.
enum { K_REAL0, K_REAL1, K_INT0, K_INT1, K_FALSE, K_TRUE, K_NONE };
static int constant_thunk[K_NONE];

static int constant_kind()
{
    const char *s = t_image();
    switch (t_code()) {
    case T_REAL: return std::strcmp(s, "0.0") == 0 || std::strcmp(s, ".0") == 0 ? K_REAL0
                      : std::strcmp(s, "1.0") == 0 ? K_REAL1 : K_NONE;
    case T_INT: return std::strcmp(s, "0") == 0 ? K_INT0 : std::strcmp(s, "1") == 0 ? K_INT1 : K_NONE;
    case T_FALSE: return K_FALSE;
    case T_TRUE: return K_TRUE;
    }
    return K_NONE;
}

static int constant_type()
{
    return t_code() == T_REAL ? F_REAL : t_code() == T_INT ? F_INT : F_BOOL;
}

// Type agreement of an actual (a) with a formal (f) type code.
static bool agree(int a, int f)
{
    if (a == F_REAL || a == F_INT)
        return f != F_BOOL && f != F_LABEL;
    return a == f;
}

static bool is_simple_formal(const ident *f) { return (f->flags & ~(7 | F_BYVAL | F_BYNAME)) == 0; }
static const char *proc_name(const ident *formal) { return formal->block->proc->name; }
static int proc_line(const ident *formal) { return formal->block->proc->decl_line; }

// An expression (or lone constant) of type `type' passed for `formal'.
static bool expression_conforms(int type, const ident *formal)
{
    if (!formal)
        return true;
    if ((formal->flags & ~(15 | F_BYVAL | F_BYNAME)) != 0) {
        error("expression passed as actual parameter conflicts with kind of formal parameter `%s' as specified in "
              "declaration of procedure `%s' beginning at line %d",
              formal->name, proc_name(formal), proc_line(formal));
        return false;
    }
    if (!agree(type, formal->flags & 15)) {
        error("type of expression passed as actual parameter conflicts with type of formal parameter `%s' as "
              "specified in declaration of procedure `%s' beginning at line %d",
              formal->name, proc_name(formal), proc_line(formal));
        return false;
    }
    return true;
}

// The argument for a string actual parameter.
static void string_argument(code *r)
{
    append(r, "make_arg(");
    append_text(r, t_image());
    append(r, ", NULL)");
}

static int make_thunk(expr *e, int line, bool lone)
{
    int n = ++thunk_count;
    code *t = new_code();
    line_mark(t, line);
    append(t, "static struct desc _thunk_%d(void)\n", n);
    append(t, "{     /* actual parameter at line %d */\n", line);
    append(t, "      struct desc res;\n");
    if (!lone) {
        dsa_pointers(t);
        append(t, "      dsa_%d->line = %d;\n", current_level(), line);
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
    append(t, "      return res;\n");
    append(t, "}\n");
    append(t, "\n");
    catenate(out_code, t);
    return n;
}

// An identifier actual parameter passed as it is (not through a thunk).
// Returns false when it is an expression after all.
static bool identifier_argument(code *r, const ident *id, const ident *formal)
{
    int L = ident_level(id), s = id->block->seqn;
    const char *name = id->name;
    bool ok = true;
    if (id->flags == 0x201 || id->flags == 0x202 || id->flags == 0x204) {
        if (formal && !is_simple_formal(formal)) {
            error("formal parameter `%s' called by name and passed as actual parameter conflicts with kind of formal "
                  "parameter `%s' as specified in declaration of procedure `%s' beginning at line %d",
                  name, formal->name, proc_name(formal), proc_line(formal));
            ok = false;
        } else if (formal && !agree(id->flags & 7, formal->flags & 7)) {
            error("type of formal parameter `%s' called by name and passed as actual parameter conflicts with type of "
                  "formal parameter `%s' as specified in declaration of procedure `%s' beginning at line %d",
                  name, formal->name, proc_name(formal), proc_line(formal));
            ok = false;
        }
        if (ok)
            append(r, "dsa_%d->%s_%d", L, name, s);
    } else if (id->flags & F_ARRAY) {
        if (formal && !(formal->flags & F_ARRAY)) {
            error("array `%s' passed as actual parameter conflicts with kind of formal parameter `%s' as specified in "
                  "declaration of procedure `%s' beginning at line %d",
                  name, formal->name, proc_name(formal), proc_line(formal));
            ok = false;
        } else if (formal) {
            int a = id->flags & 7, f = formal->flags & 7;
            bool types = a == f || ((formal->flags & F_BYVAL) && (a == F_BOOL) == (f == F_BOOL));
            if (!types) {
                error("type of array `%s' passed as actual parameter conflicts with type of formal array `%s' as "
                      "specified in declaration of procedure `%s' beginning at line %d",
                      name, formal->name, proc_name(formal), proc_line(formal));
                ok = false;
            } else if (id->dim != -1 && formal->dim != -1 && id->dim != formal->dim) {
                error("dimension of array `%s' passed as actual parameter not equal to dimension of formal array `%s' "
                      "as implied in declaration of procedure `%s' beginning at line %d",
                      name, formal->name, proc_name(formal), proc_line(formal));
                ok = false;
            }
        }
        if (ok) {
            if (id->flags & F_OWN)
                append(r, "make_arg(%s_%d", name, s);
            else
                append(r, "make_arg(dsa_%d->%s_%d", L, name, s);
            append(r, ", (void *)'%c')", runtime_names::letter(id->flags & 7));
        }
    } else if (id->flags & F_SWITCH) {
        if (formal && !(formal->flags & F_SWITCH)) {
            error("switch `%s' passed as actual parameter conflicts with kind of formal parameter `%s' as specified in "
                  "declaration of procedure `%s' beginning at line %d",
                  name, formal->name, proc_name(formal), proc_line(formal));
            ok = false;
        } else if (id->flags & F_BYNAME)
            append(r, "dsa_%d->%s_%d", L, name, s);
        else
            append(r, "make_arg((void *)%s_%d, dsa_%d)", name, s, current_level());
    } else if (id->flags & F_PROC) {
        int a = id->flags & 7;
        if (formal && (formal->flags & F_PROC)) {
            int f = formal->flags & 7;
            if (f != 0 && !agree(a, f)) {
                error("type of procedure `%s' passed as actual parameter conflicts with type of formal procedure `%s' "
                      "as specified in declaration of procedure `%s' beginning at line %d",
                      name, formal->name, proc_name(formal), proc_line(formal));
                ok = false;
            } else if (id->dim != -1 && formal->dim != -1 && id->dim != formal->dim) {
                error("number of parameters of procedure `%s' passed as actual parameter not equal to number of "
                      "parameters of formal procedure `%s' as implied in declaration of procedure `%s' beginning at "
                      "line %d",
                      name, formal->name, proc_name(formal), proc_line(formal));
                ok = false;
            }
        } else if (formal && is_simple_formal(formal)) {
            if (a == 0 || (id->dim != 0 && id->dim != -1)) {
                error("procedure identifier `%s' that is not in itself a complete expression and passed as actual "
                      "parameter conflicts with kind of formal parameter `%s' as specified in declaration of "
                      "procedure `%s' beginning at line %d",
                      name, formal->name, proc_name(formal), proc_line(formal));
                ok = false;
            } else if (!agree(a, formal->flags & 7)) {
                error("procedure identifier `%s' that is in itself a complete expression and passed as actual "
                      "parameter conflicts with type of formal parameter `%s' as specified in declaration of "
                      "procedure `%s' beginning at line %d",
                      name, formal->name, proc_name(formal), proc_line(formal));
                ok = false;
            }
        } else if (formal) {
            error("procedure `%s' passed as actual parameter conflicts with kind of formal parameter `%s' as specified "
                  "in declaration of procedure `%s' beginning at line %d",
                  name, formal->name, proc_name(formal), proc_line(formal));
            ok = false;
        }
        if (ok) {
            if (id->flags & F_BYNAME)
                append(r, "dsa_%d->%s_%d", L, name, s);
            else
                append(r, "make_arg((void *)%s_%d, dsa_%d)", name, s, current_level());
        }
    } else if (id->flags & F_STRING) {
        if (formal && !(formal->flags & F_STRING))
            error("formal string passed as actual parameter conflicts with kind of formal parameter `%s' as specified "
                  "in declaration of procedure `%s' beginning at line %d",
                  formal->name, proc_name(formal), proc_line(formal));
        else
            append(r, "make_arg(dsa_%d->%s_%d, NULL)", L, name, s);
    } else
        return false;
    get_token();
    return true;
}

// actual parameter: string | expression | array, switch or procedure identifier
code *actual_parameter(const ident *formal)
{
    code *r = new_code();
    if (t_code() == T_STRING) {
        if (second_pass && formal && !(formal->flags & F_STRING))
            error("string passed as actual parameter conflicts with kind of formal parameter `%s' as specified in "
                  "declaration of procedure `%s' beginning at line %d",
                  formal->name, proc_name(formal), proc_line(formal));
        else
            string_argument(r);
        get_token();
        return r;
    }
    look_ahead();
    bool lone = next_delim(S_COMMA) || next_delim(S_RIGHT);
    if (second_pass && lone && t_code() == T_IDENT) {
        const ident *id = look_up(t_image(), 0, t_line());
        if (identifier_argument(r, id, formal))
            return r;
    }
    int kind = K_NONE;
    bool constant = lone && (t_code() == T_INT || t_code() == T_REAL || t_code() == T_TRUE || t_code() == T_FALSE);
    if (second_pass && constant) {
        kind = constant_kind();
        if (kind != K_NONE && constant_thunk[kind]) {
            if (expression_conforms(constant_type(), formal))
                append(r, "make_arg((void *)_thunk_%d, dsa_%d)", constant_thunk[kind], current_level());
            get_token();
            return r;
        }
    }
    int line = t_line();
    expr *e = expression();
    if (!second_pass)
        return r;
    if (!expression_conforms(e->type, formal)) {
        free_code(e);
        return r;
    }
    int n = make_thunk(e, line, constant);
    if (kind != K_NONE)
        constant_thunk[kind] = n;
    append(r, "make_arg((void *)_thunk_%d, dsa_%d)", n, current_level());
    return r;
}

// function designator, procedure statement:
//   procedure identifier [ ( actual parameter { parameter delimiter actual parameter } ) ]
expr *procedure_call(int stmt)
{
    expr *r = new_code();
    ensure_text(t_code() == T_IDENT, "t_code == T_IDENT");
    ident *id = look_up(t_image(), 0, t_line());
    int L = ident_level(id), s = id->block->seqn;
    if (second_pass) {
        int type = id->flags & 7;
        if (!(id->flags & F_PROC))
            error("invalid use of `%s' as procedure identifier", id->name);
        r->lval = 0;
        r->type = type;
        if (is_pseudo(id))
            error("invalid use of pseudo procedure `%s' in function designator", id->name);
        else if ((id->flags & F_PROC) && stmt == 0 && type == 0)
            error("invalid use of typeless procedure `%s' in function designator", id->name);
        append(r, "%s(", runtime_names::by_type(type, "get_real", "get_int", "get_bool"));
        if (id->flags & F_BYNAME)
            append(r, "(global_dsa = dsa_%d->%s_%d.arg2, (*(struct desc (*)())dsa_%d->%s_%d.arg1)(", L, id->name, s, L,
                   id->name, s);
        else
            append(r, "(global_dsa = (void *)dsa_%d, %s_%d(", current_level(), id->name, s);
    }
    get_token();
    int n = 0;
    bool list = t_delim(S_LEFT);
    if (list) {
        const ident *formal = nullptr;
        if (second_pass && (id->flags & F_PROC) && !(id->flags & F_BYNAME))
            formal = find_proc_block(id)->first;
        get_token();
        for (;;) {
            n++;
            catenate(r, actual_parameter(formal));
            if (!param_delim())
                break;
            append(r, ", ");
            if (formal)
                formal = formal->next;
        }
        if (!t_delim(S_RIGHT))
            error("missing right parenthesis after actual parameter list");
    }
    if (id->dim == -1)
        id->dim = n;
    if (second_pass && (id->flags & F_PROC) && id->dim != n) {
        if (id->flags & F_BYNAME)
            error("number of parameters in function designator or procedure statement conflicts with earlier use of "
                  "procedure `%s'",
                  id->name);
        else
            error("number of parameters in function designator or procedure statement conflicts with declaration of "
                  "procedure `%s' beginning at line %d",
                  id->name, id->decl_line);
    }
    if (list && t_delim(S_RIGHT))
        get_token();
    append(r, ")))");
    return r;
}

} // namespace stmt
