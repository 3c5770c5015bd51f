// The top level (program, precompiled and code procedures, standard
// identifiers), procedure declarations and procedure bodies.
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "declarations/decl.h"
#include "runtime-names/runtime_names.h"
#include "scanner/scanner.h"
#include "statements/stmt.h"

namespace decl {

using namespace driver;
using tree::node;

// ---- standard identifiers ----

struct formal {
    const char *name;
    int flags;
};

// The flags of the standard procedures and of their parameters.
enum {
    BUILTIN = F_BLTIN | F_PROC,
    BUILTIN_REAL = BUILTIN | F_REAL,
    BUILTIN_INT = BUILTIN | F_INT,
    REAL_VALUE = F_BYVAL | F_REAL,
    INT_VALUE = F_BYVAL | F_INT,
    REAL_NAME = F_BYNAME | F_REAL,
    INT_NAME = F_BYNAME | F_INT,
    STRING = F_BYNAME | F_STRING,
};

static const struct {
    const char *name;
    int flags;
    int dim;
    formal params[3];
} standard[] = {
    {"abs", BUILTIN_REAL, 1, {{"E", REAL_VALUE}}},
    {"iabs", BUILTIN_INT, 1, {{"E", INT_VALUE}}},
    {"sign", BUILTIN_INT, 1, {{"E", REAL_VALUE}}},
    {"entier", BUILTIN_INT, 1, {{"E", REAL_VALUE}}},
    {"sqrt", BUILTIN_REAL, 1, {{"E", REAL_VALUE}}},
    {"sin", BUILTIN_REAL, 1, {{"E", REAL_VALUE}}},
    {"cos", BUILTIN_REAL, 1, {{"E", REAL_VALUE}}},
    {"arctan", BUILTIN_REAL, 1, {{"E", REAL_VALUE}}},
    {"ln", BUILTIN_REAL, 1, {{"E", REAL_VALUE}}},
    {"exp", BUILTIN_REAL, 1, {{"E", REAL_VALUE}}},
    {"stop", BUILTIN, 0, {}},
    {"fault", BUILTIN, 2, {{"str", STRING}, {"r", REAL_VALUE}}},
    {"inchar", BUILTIN, 3, {{"channel", INT_VALUE}, {"str", STRING}, {"int", INT_NAME}}},
    {"outchar", BUILTIN, 3, {{"channel", INT_VALUE}, {"str", STRING}, {"int", INT_VALUE}}},
    {"length", BUILTIN_INT, 1, {{"str", STRING}}},
    {"outstring", BUILTIN, 2, {{"channel", INT_VALUE}, {"str", STRING}}},
    {"outterminator", BUILTIN, 1, {{"channel", INT_VALUE}}},
    {"ininteger", BUILTIN, 2, {{"channel", INT_VALUE}, {"int", INT_NAME}}},
    {"outinteger", BUILTIN, 2, {{"channel", INT_VALUE}, {"int", INT_VALUE}}},
    {"inreal", BUILTIN, 2, {{"channel", INT_VALUE}, {"re", REAL_NAME}}},
    {"outreal", BUILTIN, 2, {{"channel", INT_VALUE}, {"re", REAL_VALUE}}},
    {"maxreal", BUILTIN_REAL, 0, {}},
    {"minreal", BUILTIN_REAL, 0, {}},
    {"maxint", BUILTIN_INT, 0, {}},
    {"epsilon", BUILTIN_REAL, 0, {}},
    {"inline", BUILTIN, 1, {{"statement", STRING}}},
    {"print", BUILTIN, 0, {}},
};

// The procedures of the Electrologica X1 environment (olcc --env x1), from
// its declarations.
static const char *const x1_names[] = {
#include "x1_names.inc"
};

// The number of letters to change, add, drop or swap to make a into b; a
// letter of another case counts for nothing.
static int distance(std::string_view a, std::string_view b)
{
    auto same = [](char x, char y) { return std::tolower((unsigned char)x) == std::tolower((unsigned char)y); };
    std::vector<std::vector<int>> d(a.size() + 1, std::vector<int>(b.size() + 1));
    for (size_t i = 0; i <= a.size(); i++)
        d[i][0] = (int)i;
    for (size_t j = 0; j <= b.size(); j++)
        d[0][j] = (int)j;
    for (size_t i = 1; i <= a.size(); i++)
        for (size_t j = 1; j <= b.size(); j++) {
            int cost = same(a[i - 1], b[j - 1]) ? 0 : 1;
            d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + cost});
            if (i > 1 && j > 1 && same(a[i - 1], b[j - 2]) && same(a[i - 2], b[j - 1]))
                d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
        }
    return d[a.size()][b.size()];
}

// With --caret, a hint after "not declared": the name is one of the X1
// environment's, or a declared or standard name is spelt nearly so.
static void undeclared_hint(const ident *id)
{
    std::string_view name = id->name;
    if (declarations_file.empty())
        for (const char *x : x1_names)
            if (name == x) {
                note("`%s' is a procedure of the Electrologica X1 environment: translate with `olcc --env x1'",
                     id->name);
                return;
            }
    if (name.size() < 3)
        return; // a short name is near too many others
    int limit = name.size() <= 4 ? 1 : 2;
    const char *best = nullptr;
    int best_d = limit + 1;
    auto consider = [&](const char *candidate) {
        if (name == candidate)
            return;
        int d = distance(name, candidate);
        if (d < best_d)
            best = candidate, best_d = d;
    };
    for (block *b = first_block; b; b = b->next)
        for (ident *x = b->first; x; x = x->next)
            if (x->flags != 0 && x->decl_line > 0)
                consider(x->name);
    for (const auto &s : standard)
        consider(s.name);
    if (best)
        note("did you mean `%s'?", best);
}

// What is left in block 0 at the end of the first pass was declared
// nowhere: a standard identifier, or an error.
static void resolve_standard_identifiers()
{
    for (ident *id = current->first; id; id = id->next) {
        if (id->flags != 0)
            continue;
        bool found = false;
        for (const auto &s : standard) {
            if (std::strcmp(id->name, s.name) != 0)
                continue;
            found = true;
            id->decl_line = 0;
            id->flags = s.flags;
            id->dim = s.dim;
            open_block(id, 1);
            for (int i = 0; i < s.dim && s.params[i].name; i++) {
                ident *p = look_up(s.params[i].name, Declare::Reference, 0);
                p->ref_line = 1;
                p->decl_line = 1;
                p->flags = s.params[i].flags;
            }
            close_block();
            if (std::strcmp(s.name, "inline") == 0)
                warning(W::pseudo_procedure, "pseudo procedure `inline' used");
            else if (std::strcmp(s.name, "print") == 0)
                warning(W::pseudo_procedure, "pseudo procedure `print' used");
            break;
        }
        if (!found) {
            // with --caret, most likely a consequence of an earlier error: a
            // name read only in statements and declarations that were in
            // error (a name made of two, a lost declaration), or one that a
            // comment after `end' swallowed with its declaration (a `;'
            // missing after that `end'), of which the first is reported
            // where no error came before, with a note
            int in_comment = caret ? scanner::in_end_comment(id->name) : 0;
            if (caret && (scanner::used_only_where_lost(id->name) || (in_comment && err_count > 0)))
                continue;
            error("identifier `%s' not declared (see line %d)", id->name, id->ref_line);
            if (in_comment)
                note("`%s' stands in the comment after `end' on line %d: a `;' may be missing after that `end'",
                     id->name, in_comment);
            undeclared_hint(id);
        }
    }
}

// The names declared in the program and never named again, in the order of
// the text: variables, procedures, labels and parameters by value.  Not the
// environment's (block 0: precompiled procedures are for other files; the
// environment's declarations before line 1), not the parameters of a code
// procedure, and not the translator's own names (with `_').  Only where
// the first pass found no error.
static void warn_unused()
{
    int line = scanner::line_num;
    for (block *b = first_block; b; b = b->next) {
        if (b->seqn == 0)
            continue;
        for (const ident *x = b->first; x; x = x->next) {
            if (x->ref_line != 0 || x->decl_line <= 0 || x->flags == 0 || std::strchr(x->name, '_') ||
                in_declarations(x->decl_at))
                continue;
            int f = x->flags;
            scanner::line_num = x->decl_line; // the plain layout names the line it is at
            if (f & F_FORMAL) {
                bool code = false;
                for (const block *up = b; up; up = up->parent)
                    if (up->proc) {
                        code = up->proc->flags & F_CODE;
                        break;
                    }
                if ((f & F_BYVAL) && !code)
                    warning_at(W::unused_parameter, x->decl_at, "value parameter `%s' is never used", x->name);
            } else if (f & F_PROC)
                warning_at(W::unused_procedure, x->decl_at, "procedure `%s' is never called", x->name);
            else if (f & F_LABEL)
                warning_at(W::unused_label, x->decl_at, "label `%s' is never used", x->name);
            else if (!(f & F_SWITCH))
                warning_at(W::unused_variable, x->decl_at, "variable `%s' is never used", x->name);
        }
    }
    scanner::line_num = line;
}

void end_of_symbols()
{
    resolve_standard_identifiers();
    // after an error a name may seem unused only because of it
    if (err_count == 0)
        warn_unused();
}

// ---- procedure bodies ----

// The source file name as a C string body: escaped, and cut after about 100
// characters.
static std::string escaped_file_name()
{
    std::string s;
    const char *p = in_file.c_str();
    while (*p && s.size() < 100) {
        if (*p == '\\' || *p == '"')
            s += '\\';
        s += *p++;
    }
    if (*p)
        s += "...";
    return s;
}

static void copy_parameter(code *f, const ident *x, int seqn)
{
    const char *n = x->name;
    switch (kind_of(x->flags)) {
    case K_VALUE:
    case K_VALUE_LABEL:
        if (!optimize)
            append(f, "      my_dsa.line = %d;\n", x->decl_line);
        append(f, "      my_dsa.%s_%d = %s((global_dsa = %s_%d.arg2, (*(struct desc (*)(void))%s_%d.arg1)()));\n", n,
               seqn, runtime_names::getter(x->flags), n, seqn, n, seqn);
        break;
    case K_VALUE_ARRAY:
        if (!optimize)
            append(f, "      my_dsa.line = %d;\n", x->decl_line);
        append(f, "      my_dsa.%s_%d = %s(%s_%d);\n", n, seqn, runtime_names::copier(x->flags), n, seqn);
        break;
    case K_NAME:
    case K_NAME_LABEL:
    case K_NAME_SWITCH:
    case K_NAME_PROC:
        append(f, "      my_dsa.%s_%d = %s_%d;\n", n, seqn, n, seqn);
        break;
    case K_NAME_ARRAY:
    case K_NAME_STRING:
        append(f, "      my_dsa.%s_%d = %s_%d.arg1;\n", n, seqn, n, seqn);
        break;
    default:
        ensure(false, "id->flags != id->flags");
    }
}

// The end of a procedure's function: its value handed back from `result',
// the field of its record or, in a lean function, a C local; a value entry
// returns the C value alone.  A lean function has no record to unlink.
static void epilogue(code *f, const ident *proc, const char *result, bool value_entry, bool lean)
{
    if (value_entry) {
        if (!lean)
            append(f, "      active_dsa = my_dsa.parent;\n");
        if (type_of(proc->flags))
            append(f, "      return %s.u.%s;\n", result, runtime_names::desc_field(type_of(proc->flags), 0));
        else if (lean)
            append(f, "      return;\n"); // a statement for a label that ends the body
        append(f, "}\n");
        return;
    }
    append(f, "      %s.lval = 0;\n", result);
    if (proc->flags & F_REAL)
        append(f, "      %s.type = 'r';\n", result);
    else if (proc->flags & F_INT)
        append(f, "      %s.type = 'i';\n", result);
    else if (proc->flags & F_BOOL)
        append(f, "      %s.type = 'b';\n", result);
    else
        append(f, "      %s.type = 0;\n", result);
    if (!lean)
        append(f, "      active_dsa = my_dsa.parent;\n");
    append(f, "      return %s;\n", result);
    append(f, "}\n");
}

// The start of a procedure's function: its record, the pointers to the
// records of the enclosing procedures, and the fixed fields filled.  A lean
// function has no record (see procedure_body): only the pointers.
static code *prologue(const ident *proc, block *P, bool lean, bool value_entry)
{
    int L = ident_level(proc) + 1;
    code *f = new_code();
    const char *open = "{     ";
    if (!lean) {
        append(f, "%sstruct dsa_%s_%d my_dsa;\n", open, proc->name, proc->block->seqn);
        open = "      ";
    }
    int k = L;
    for (block *b = P; b; b = b->parent) {
        if (!b->proc)
            continue;
        if (b->proc == proc) {
            if (!lean)
                append(f, "      register struct dsa_%s_%d *dsa_%d = &my_dsa;\n", proc->name, proc->block->seqn, k);
        } else {
            append(f, "%sregister struct dsa_%s_%d *dsa_%d = (void *)%s->vector[%d];\n", open, b->proc->name,
                   b->proc->block->seqn, k, value_entry ? "alg_env" : "global_dsa", k);
            open = "      ";
        }
        k--;
    }
    if (lean) {
        if (*open == '{')
            append(f, "{\n");
        return f;
    }
    append(f, "      my_dsa.proc = \"%s\";\n", proc->name);
    append(f, "      my_dsa.file = \"%s\";\n", escaped_file_name().c_str());
    append(f, "      my_dsa.line = %d;\n", proc->decl_line);
    append(f, "      my_dsa.parent = active_dsa, active_dsa = (struct dsa *)&my_dsa;\n");
    if (optimize)
        append(f, "      alg_linked(&my_dsa);\n");
    for (int i = 0; i <= L && !lean; i++)
        append(f, "      my_dsa.vector[%d] = (void *)dsa_%d;\n", i, i);
    return f;
}

// The value entry of a procedure whose parameters are all simple ones (by
// value, or by name with a type), or the function of a procedure without
// parameters, may be lean (-O): its record is the fixed head alone
// (procedures it calls take the records of their own levels), its
// variables and parameters are C locals, its value a C local.  That holds
// where nothing else reaches the record: the body makes no function of its
// own (thunk, switch, for statement, inner procedure), keeps no array and no
// jump target, and no inline C text is about.  An Algol call of such a
// procedure takes little more C stack than the head.
static bool lean_value_entry(const block *P, bool makes_functions)
{
    if (!optimize || makes_functions || inline_seen)
        return false;
    for (const ident *x = P->first; x; x = x->next)
        if (!is_value_scalar(x) && !c_local_candidate(x))
            return false;
    return !any_own_block(P, [](const block *b) { return has_jumps(b) || takes_stack(b); });
}

// A lean function that calls no procedure written after it (so none that
// calls it back) and is small with the calls it brings in is written in line
// where it is called (ALG_INLINE): the C compiler then sees the thunks
// passed to it and the values of its parameters.  Returns the size of its
// text with those calls, or 0 where it stays a called function.
static int inline_size(const code *body)
{
    constexpr int limit = 6000;
    int size = 0;
    for (const segment *s = body->head; s; s = s->next)
        size += s->len;
    for (const ident *q : body->callees) {
        if (!q->written)
            return 0;
        size += q->inline_size;
    }
    return size <= limit ? size : 0;
}

// The function of a procedure, or its value entry, around the body's text.
static void emit_entry(const ident *proc, block *P, code *entry, code *body, bool value_entry, bool lean, bool in_line)
{
    code *f = prologue(proc, P, lean, value_entry);
    catenate(f, entry);
    if (value_entry) {
        // the line the function holds after its parameters, as the
        // function does: that of the last parameter by value
        int line = proc->decl_line, v_line = proc->decl_line;
        for (ident *x = P->first; x; x = x->next)
            if (is_value_scalar(x)) {
                if (!lean)
                    append(f, "      my_dsa.%s_%d = %s_%d;\n", x->name, P->seqn, x->name, P->seqn);
                line = x->decl_line;
            } else {
                if (!lean)
                    copy_parameter(f, x, P->seqn);
                if (x->flags & F_BYVAL)
                    line = v_line = x->decl_line;
            }
        if (line != v_line && !optimize)
            append(f, "      my_dsa.line = %d;\n", line);
    } else
        for (ident *x = P->first; x; x = x->next)
            copy_parameter(f, x, P->seqn);
    // the names of the body's variables, C locals where they can be
    function_names names = names_in_function(body, P, value_entry, lean);
    std::string result =
        lean ? "r_" + std::string(proc->name) + "_" + std::to_string(proc->block->seqn) : "my_dsa.retval";
    if (lean)
        append(f, "      struct desc %s = {0};\n", result.c_str());
    code *closing = new_code();
    epilogue(closing, proc, result.c_str(), value_entry, lean);
    code *head = new_code();
    if (in_line)
        append(head, "ALG_INLINE ");
    catenate(head, prototype(const_cast<ident *>(proc), Heading::Definition, value_entry));
    catenate(head, f);
    make_function(proc->decl_line, head, names, body, closing);
}

// The function of a procedure that has a value entry, with its declaration
// (static for a procedure inside the program): it takes the simple
// parameters by value from their actual parameters, in their order, and
// calls the value entry (apart: not in line) with them and the rest as they
// came; the record it is called in (global_dsa) holds the records of the
// levels the value entry reads.  It is written ahead of the translated functions, in lines of the
// C file, so that a fault report and the debugger see the value entry's
// activation alone.
static std::vector<ident *> entry_callers_to_write;

static void value_entry_caller(ident *proc, const block *P)
{
    code *f = prototype(proc, Heading::Declaration, false);
    catenate(f, prototype(proc, Heading::Definition, false));
    append(f, "{     struct dsa *alg_env = global_dsa;\n");
    for (const ident *x = P->first; x; x = x->next)
        if (is_value_scalar(x))
            append(f, "      %s _v_%s_%d = %s((global_dsa = %s_%d.arg2, (*(struct desc (*)(void))%s_%d.arg1)()));\n",
                   runtime_names::by_type(x->flags, "double", "int", "bool"), x->name, P->seqn,
                   runtime_names::getter(x->flags), x->name, P->seqn, x->name, P->seqn);
    append(f, "      struct desc r = {0};\n");
    int type = type_of(proc->flags);
    if (type)
        append(f, "      r.u.%s = ", runtime_names::desc_field(type, 0));
    else
        append(f, "      ");
    append(f, "ALG_APART(%s_%d_v)(alg_env", proc->name, proc->block->seqn);
    for (const ident *x = P->first; x; x = x->next)
        append(f, is_value_scalar(x) ? ", _v_%s_%d" : ", %s_%d", x->name, P->seqn);
    append(f, ");\n");
    append(f, "      r.type = %s;\n", type ? runtime_names::by_type(type, "'r'", "'i'", "'b'") : "0");
    append(f, "      return r;\n}\n\n");
    emit_ahead(f);
}

void entry_callers()
{
    for (ident *proc : entry_callers_to_write)
        if (proc->entry_used || inline_seen)
            value_entry_caller(proc, find_proc_block(proc));
}

// The function of a procedure (and its value entry) from the body's tree.
static void procedure_body(ident *proc, code *entry, const node *body_node)
{
    block *P = current;
    int L = ident_level(proc) + 1;
    int functions_before = functions_made;
    stmt::loop_barrier function;
    code *body = new_code();
    catenate(body, stack_mark_after_declarations());
    catenate(body, enter_block());
    catenate(body, stack_mark_after_declarations());
    catenate(body, stmt::labelled(body_node));
    catenate(body, leave_block());
    catenate(body, leave_block());
    functions_made++;
    // the views of the arrays passed, as soon as the body begins
    code *views = new_code();
    for (ident *x = P->first; x; x = x->next)
        if (view_candidate(x))
            fill_view(views, x, L);
    catenate(views, body);
    body = views;

    // the value entry: the same function, but simple parameters by value come
    // as C values; a procedure without parameters may have a lean function
    bool lean = lean_value_entry(P, functions_made - 1 != functions_before);
    proc->inline_size = lean ? inline_size(body) : 0;
    proc->written = true;
    bool in_line = proc->inline_size > 0;
    if (has_value_entry(proc)) {
        emit_entry(proc, P, entry, body, true, lean, in_line);
        entry_callers_to_write.push_back(proc);
        return;
    }
    emit_entry(proc, P, entry, body, false, lean && P->first == nullptr, in_line && P->first == nullptr);
}

// procedure declaration: procedure heading (statement | code); a code
// procedure has its block, with its parameters, and no function here
void procedure_declaration(const node *n)
{
    ident *id = look_up(n->image.c_str(), Declare::Definition, n->line);
    code *entry = enter_block();
    if (!n->a) {
        free_code(entry);
        free_code(leave_block());
        return;
    }
    procedure_body(id, entry, n->a);
}

// The program: the procedure main_program.
static void main_program(const node *n)
{
    ident *id = look_up("main_program", Declare::Definition, n->line);
    code *entry = enter_block();
    procedure_body(id, entry, n->a);
}

bool program(const node *n)
{
    free_code(enter_block());
    bool seen = false;
    for (const node *d : n->list)
        if (d->kind == tree::N_MAIN) {
            main_program(d);
            seen = true;
        } else
            procedure_declaration(d);
    free_code(leave_block());
    ensure(current == NULL);
    return seen;
}

} // namespace decl
