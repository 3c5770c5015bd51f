// Blocks and compound statements, type, own, array and switch declarations.
#include <vector>

#include "declarations/decl.h"
#include "runtime-names/runtime_names.h"
#include "scanner/scanner.h"
#include "statements/stmt.h"

namespace decl {

using namespace driver;
using stmt::at;
using stmt::emit_expression;
using tree::node;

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

// The record of an identifier a declaration declares.
static ident *declared(const node *name) { return look_up(name->image.c_str(), Declare::Definition, name->line); }

// type declaration: [own] type identifier { , identifier }
static code *type_declaration(const node *n)
{
    if (n->op & F_OWN)
        for (const node *name : n->names)
            own_variable(declared(name), n->op);
    return new_code();
}

// A bound: an arithmetic expression, of an own array an unsigned integer
// with its sign.
static void bound(code *c, const node *b)
{
    expr *e = emit_expression(b->a);
    if (b->op) {
        expr *signed_e = new_code();
        append(signed_e, "%s", b->op == scanner::S_PLUS ? "+" : "-");
        signed_e->type = e->type;
        catenate(signed_e, e);
        e = signed_e;
    }
    at(b->at_last);
    stmt::coerce_to_int(e);
    if (e->type != F_INT) {
        error("bound expression is not of arithmetic type");
        e->type = F_INT;
    }
    catenate(c, e);
}

// array segment: identifier { , identifier } [ bound pair list ]
// The last array of the segment is allocated with the bounds, each of the
// others as a copy of the shape of the one to its right.
static void array_segment(code *c, const node *segment)
{
    int flags = segment->op;
    bool own = flags & F_OWN;
    char letter = runtime_names::letter(flags);
    std::vector<ident *> seg;
    for (const node *name : segment->names) {
        ident *id = declared(name);
        seg.push_back(id);
        if (own) {
            code *d = new_code();
            append(d, "static struct dv *%s_%d = NULL;\n\n", id->name, id->block->seqn);
            emit(d);
        }
    }
    ident *last = seg.back();
    catenate(c, line_marker(last->decl_line));
    if (own)
        append(c, "      if (%s_%d == NULL) %s_%d = own_array", last->name, last->block->seqn, last->name,
               last->block->seqn);
    else
        append(c, "      dsa_%d->%s_%d = alloc_array", current_level(), last->name, last->block->seqn);
    int dim = (int)segment->list.size() / 2;
    ensure(1 <= dim && dim <= 9);
    append(c, "('%c', %d, ", letter, dim);
    for (size_t i = 0; i < segment->list.size(); i++) {
        bound(c, segment->list[i]);
        append(c, "%s", i + 1 == segment->list.size() ? ");\n" : ", ");
    }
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
}

// array declaration: array segment { , array segment }
// Bound expressions may not use the names of the block they are declared in.
static code *array_declaration(const node *n)
{
    code *c = new_code();
    in_bound_expr = 1;
    for (const node *segment : n->list)
        array_segment(c, segment);
    in_bound_expr = 0;
    return c;
}

// switch declaration: switch identifier := expression { , expression }
// The switch becomes a C function at file scope.  It is built apart and
// appended whole, so that thunks made for its expressions precede it.
static code *switch_declaration(const node *n)
{
    ident *id = look_up(n->image.c_str(), Declare::Definition, n->line);
    functions_made++;
    stmt::loop_barrier function;
    code *head = new_code();
    append(head, "static struct label %s_%d(int kase)\n", id->name, id->block->seqn);
    append(head, "{     /* switch declaration at line %d */\n", id->decl_line);
    dsa_pointers(head);
    code *cases = line_marker(id->decl_line);
    append(cases, "      switch (kase)\n");
    int k = 0;
    for (const node *item : n->list) {
        k++;
        expr *e = emit_expression(item->a);
        at(item->at_last);
        if (e->type != F_LABEL) {
            error("expression in switch list is not of label type");
            e->type = F_LABEL;
        }
        if (optimize) {
            // the line of the case comes from its mark
            line_mark(cases, item->line2);
            append(cases, "      %s  case %d: return ", k == 1 ? "{" : " ", k);
        } else
            append(cases, "      %s  case %d: dsa_%d->line = %d; return ", k == 1 ? "{" : " ", k, current_level(),
                   item->line2);
        catenate(cases, e);
        append(cases, ";\n");
    }
    code *closing = new_code();
    append(closing, "         default: fault(\"switch designator undefined\");\n");
    append(closing, "      }\n");
    append(closing, "      return make_label(NULL, 0);\n");
    append(closing, "}\n");
    make_function(id->decl_line, head, names_in_function(cases, nullptr), cases, closing);
    return new_code();
}

// declaration: what it declares
static code *declaration(const node *n)
{
    switch (n->kind) {
    case tree::N_TYPE_DECL:
        return type_declaration(n);
    case tree::N_ARRAY_DECL:
        return array_declaration(n);
    case tree::N_SWITCH_DECL:
        return switch_declaration(n);
    case tree::N_PROC_DECL:
        procedure_declaration(n);
        return new_code();
    default:
        ensure(false, "a declaration");
        return new_code();
    }
}

// block or compound statement:
//   begin { declaration ; } statement { ; statement } end
code *block_or_compound(const node *n)
{
    bool is_block = n->kind == tree::N_BLOCK;
    code *c;
    size_t first = 0;
    if (is_block) {
        c = enter_block();
        for (; first < (size_t)n->op; first++)
            catenate(c, declaration(n->list[first]));
        catenate(c, stack_mark_after_declarations());
    } else
        c = new_code();
    for (size_t i = first; i < n->list.size(); i++)
        catenate(c, stmt::labelled(n->list[i]));
    if (is_block)
        catenate(c, leave_block());
    return c;
}

} // namespace decl
