// Blocks and compound statements, type, own, array and switch declarations.
#include <vector>

#include "declarations/decl.h"
#include "runtime-names/runtime_names.h"
#include "scanner/scanner.h"
#include "statements/stmt.h"

namespace decl {

using namespace driver;
using namespace scanner;

// After an error in a declaration: up to the next `;' or the end of the file.
void skip_to_semicolon()
{
    while (!t_delim(S_SEMICOLON) && !t_delim(S_EOF))
        get_token();
}

// The `;' that ends a declaration or a heading: anything else is reported
// with the message and skipped up to the next `;'.
void end_declaration(const char *message)
{
    if (!t_delim(S_SEMICOLON)) {
        error("%s", message);
        skip_to_semicolon();
    }
}

// The same, and the `;' is taken.
void take_semicolon(const char *message)
{
    end_declaration(message);
    take(S_SEMICOLON);
}

// An own variable is a C object at file scope, defined where it is declared.
static void own_variable(const ident *id, int flags)
{
    code *d = new_code();
    if (flags & F_REAL)
        append(d, "static double %s_%d = 0.0;\n\n", id->name, id->block->seqn);
    else if (flags & F_INT)
        append(d, "static int %s_%d = 0;\n\n", id->name, id->block->seqn);
    else if (flags & F_BOOL)
        append(d, "static bool %s_%d = false;\n\n", id->name, id->block->seqn);
    else
        ensure(false, "flags != flags");
    emit(d);
}

// type declaration: [own] type identifier { , identifier }
static code *type_declaration(int flags)
{
    for (;;) {
        if (t_code() != T_IDENT) {
            error("missing simple variable identifier");
            end_declaration("missing semicolon after type declaration");
            break;
        }
        ident *id = look_up(t_image(), Declare::Definition, t_line());
        if (first_pass)
            id->flags = flags;
        if (flags & F_OWN)
            own_variable(id, flags);
        get_token();
        if (take(S_COMMA))
            continue;
        end_declaration("missing semicolon after type declaration");
        break;
    }
    return new_code();
}

// own_bound: [ + | - ] unsigned integer
static expr *own_bound()
{
    expr *r = new_code();
    if (t_delim(S_PLUS) || t_delim(S_MINUS)) {
        append(r, "%s", t_delim(S_PLUS) ? "+" : "-");
        get_token();
    }
    bool ok = t_code() == T_INT;
    if (ok) {
        look_ahead();
        ok = next_delim(S_COLON) || next_delim(S_COMMA) || next_delim(S_ENDSUB);
    }
    if (!ok)
        error("invalid bound expression for own array");
    expr *e = stmt::expression();
    if (second_pass) {
        r->type = e->type;
        catenate(r, e);
    }
    return r;
}

static void bound(code *c, bool own)
{
    expr *e = own ? own_bound() : stmt::expression();
    if (!second_pass)
        return;
    stmt::coerce_to_int(e);
    if (e->type != F_INT) {
        error("bound expression is not of arithmetic type");
        e->type = F_INT;
    }
    catenate(c, e);
}

// The identifiers of an array segment, up to its `['; false after an error,
// which skips to the next `;'.
static bool array_identifiers(std::vector<ident *> &seg, int flags)
{
    for (;;) {
        if (t_code() != T_IDENT) {
            error("missing array identifier");
            skip_to_semicolon();
            return false;
        }
        if (seg.size() == 100) {
            error("too many identifiers in array segment");
            seg.clear();
        }
        ident *id = look_up(t_image(), Declare::Definition, t_line());
        if (first_pass)
            id->flags = flags;
        seg.push_back(id);
        get_token();
        if (flags & F_OWN) {
            code *d = new_code();
            append(d, "static struct dv *%s_%d = NULL;\n\n", id->name, id->block->seqn);
            emit(d);
        }
        if (t_delim(S_COMMA)) {
            get_token();
            continue;
        }
        if (t_delim(S_BEGSUB))
            return true;
        error("missing left parenthesis after array segment");
        skip_to_semicolon();
        return false;
    }
}

// bound pair list: bound pair { , bound pair }, up to and including `]'
// bound pair: arithmetic expression : arithmetic expression
// Counts the pairs into dim; false after an error, which skips to the next `;'.
static bool bound_pair_list(code *c, bool own, int *dim)
{
    for (;;) {
        if (*dim == 9) {
            error("array dimension exceeds allowable maximum");
            *dim = 1;
        } else
            ++*dim;
        bound(c, own);
        append(c, ", ");
        if (!take(S_COLON, "missing colon between bound expressions")) {
            skip_to_semicolon();
            return false;
        }
        bound(c, own);
        append(c, "%s", t_delim(S_COMMA) ? ", " : ");\n");
        if (take(S_COMMA))
            continue;
        if (take(S_ENDSUB, "missing right parenthesis after bound list"))
            return true;
        skip_to_semicolon();
        return false;
    }
}

// array segment: identifier { , identifier } [ bound pair list ]
// The last array of the segment is allocated with the bounds, each of the
// others as a copy of the shape of the one to its right.
static bool array_segment(code *c, int flags)
{
    bool own = flags & F_OWN;
    char letter = runtime_names::letter(flags);
    std::vector<ident *> seg;
    if (!array_identifiers(seg, flags))
        return false;
    ident *last = seg.back();
    catenate(c, line_marker(last->decl_line));
    if (own)
        append(c, "      if (%s_%d == NULL) %s_%d = own_array", last->name, last->block->seqn, last->name,
               last->block->seqn);
    else
        append(c, "      dsa_%d->%s_%d = alloc_array", current_level(), last->name, last->block->seqn);
    append(c, "('%c', ?, ", letter);
    char *place = code_place(c, '?');
    if (second_pass)
        ensure(place != NULL);
    get_token();

    int dim = 0;
    if (!bound_pair_list(c, own, &dim))
        return false;
    ensure(1 <= dim && dim <= 9);
    for (ident *id : seg)
        id->dim = dim;
    if (second_pass)
        *place = (char)('0' + dim);

    for (int i = (int)seg.size() - 2; i >= 0; i--) {
        ident *id = seg[i], *right = seg[i + 1];
        catenate(c, line_marker(id->decl_line));
        if (own)
            append(c, "      if (%s_%d == NULL) %s_%d = own_same('%c', %s_%d);\n", id->name, id->block->seqn, id->name,
                   id->block->seqn, letter, right->name, right->block->seqn);
        else
            append(c, "      dsa_%d->%s_%d = alloc_same('%c', dsa_%d->%s_%d);\n", current_level(), id->name,
                   id->block->seqn, letter, current_level(), right->name, right->block->seqn);
    }
    for (ident *id : seg)
        if (!own && view_candidate(id))
            fill_view(c, id, current_level());
    return true;
}

// array declaration: array segment { , array segment }
// Bound expressions may not use the names of the block they are declared in.
static code *array_declaration(int flags)
{
    code *c = new_code();
    in_bound_expr = 1;
    bool ok;
    do
        ok = array_segment(c, flags);
    while (ok && take(S_COMMA));
    in_bound_expr = 0;
    if (ok)
        end_declaration("missing semicolon after array declaration");
    return c;
}

// switch declaration: switch identifier := expression { , expression }
// The switch becomes a C function at file scope.  It is built apart and
// appended whole, so that thunks made for its expressions precede it.
static code *switch_declaration()
{
    if (t_code() != T_IDENT) {
        error("missing switch identifier");
        skip_to_semicolon();
        return new_code();
    }
    ident *id = look_up(t_image(), Declare::Definition, t_line());
    if (first_pass)
        id->flags = F_SWITCH;
    get_token();
    if (!take(S_ASSIGN, "missing `:=' after switch identifier")) {
        skip_to_semicolon();
        return new_code();
    }

    functions_made++;
    stmt::loop_barrier function;
    code *head = new_code();
    append(head, "static struct label %s_%d(int kase)\n", id->name, id->block->seqn);
    append(head, "{     /* switch declaration at line %d */\n", id->decl_line);
    dsa_pointers(head);
    code *cases = line_marker(id->decl_line);
    append(cases, "      switch (kase)\n");
    for (int k = 1;; k++) {
        expr *e = stmt::expression();
        if (second_pass && e->type != F_LABEL) {
            error("expression in switch list is not of label type");
            e->type = F_LABEL;
        }
        if (optimize) {
            // the line of the case comes from its mark
            line_mark(cases, t_line());
            append(cases, "      %s  case %d: return ", k == 1 ? "{" : " ", k);
        } else
            append(cases, "      %s  case %d: dsa_%d->line = %d; return ", k == 1 ? "{" : " ", k, current_level(),
                   t_line());
        catenate(cases, e);
        append(cases, ";\n");
        if (!t_delim(S_COMMA))
            break;
        get_token();
    }
    code *closing = new_code();
    append(closing, "         default: fault(\"switch designator undefined\");\n");
    append(closing, "      }\n");
    append(closing, "      return make_label(NULL, 0);\n");
    append(closing, "}\n");
    make_function(id->decl_line, head, names_in_function(cases, nullptr), cases, closing);
    end_declaration("missing semicolon after switch declaration");
    return new_code();
}

static int current_delim() { return t_code() == T_DELIM ? token[1].delim : -1; }

static int type_bits(int delim)
{
    return delim == S_REAL ? F_REAL : delim == S_INTEGER ? F_INT : delim == S_BOOLEAN ? F_BOOL : 0;
}

// declaration: the declarator (whose words are consumed here) and what it declares
static code *declaration()
{
    int flags = 0;
    if (t_delim(S_OWN)) {
        get_token();
        if (int type = type_bits(current_delim())) {
            flags = F_OWN | type;
            get_token();
            if (t_delim(S_ARRAY)) {
                flags |= F_ARRAY;
                get_token();
            }
        } else if (t_delim(S_ARRAY)) {
            flags = F_OWN | F_ARRAY | F_REAL;
            get_token();
        } else {
            error("missing declarator after 'own'");
            flags = F_OWN | F_REAL;
        }
    } else if (int type = type_bits(current_delim())) {
        flags = type;
        get_token();
        if (t_delim(S_ARRAY)) {
            flags |= F_ARRAY;
            get_token();
        } else if (t_delim(S_PROCEDURE)) {
            flags |= F_PROC;
            get_token();
        }
    } else if (t_delim(S_ARRAY)) {
        flags = F_ARRAY | F_REAL;
        get_token();
    } else if (t_delim(S_PROCEDURE)) {
        flags = F_PROC;
        get_token();
    } else {
        ensure(t_delim(S_SWITCH));
        get_token();
        return switch_declaration();
    }
    if (flags & F_ARRAY)
        return array_declaration(flags);
    if (flags & F_PROC) {
        procedure_declaration(flags);
        return new_code();
    }
    return type_declaration(flags);
}

// block or compound statement:
//   begin { declaration ; } statement { ; statement } end
code *block_or_compound()
{
    ensure(t_delim(S_BEGIN));
    get_token();
    bool is_block = is_declarator();
    code *c;
    if (is_block) {
        c = enter_block(nullptr, t_line());
        while (is_declarator()) {
            catenate(c, declaration());
            ensure(t_delim(S_SEMICOLON) || t_delim(S_EOF));
            if (t_delim(S_SEMICOLON))
                get_token();
        }
        catenate(c, stack_mark_after_declarations());
    } else
        c = new_code();
    for (;;) {
        catenate(c, stmt::labels());
        catenate(c, stmt::statement());
        if (t_delim(S_SEMICOLON)) {
            get_token();
            continue;
        }
        if (t_delim(S_END))
            break;
        if (t_delim(S_ELSE)) {
            error("invalid use of delimiter `else' outside if statement");
            get_token();
            continue;
        }
        if (t_delim(S_EOF)) {
            error("missing `end' bracket");
            break;
        }
        ensure(false, "2 + 2 == 5");
    }
    if (is_block)
        catenate(c, leave_block());
    if (t_delim(S_END))
        get_token();
    return c;
}

} // namespace decl
