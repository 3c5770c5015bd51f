// Statements: assignments, labels, go to, dummy, conditional and compound
// statements, and the recovery after faulty statements.
#include <cstring>

#include "parse/parse.h"
#include "scanner/scanner.h"
#include "statements/stmt.h"

namespace stmt {

using namespace driver;
using namespace scanner;
using namespace decl;
using tree::node;

int label_count = 0;

// The number of a new pair of local labels _gamma_k and _omega_k.
int algol_labels = 0;

int new_label() { return ++label_count; }

void define_label(code *c, const char *kind, int k, const char *comment)
{
    append(c, "_%s_%d:%s\n", kind, k, comment);
    if (optimize)
        c->c_labels.push_back(kind[0] == 'g' ? k : -k);
}

// labels: { label : }, then the line marker of the statement
static code *labels(const node *n)
{
    code *r = new_code();
    for (const node *label : n->list) {
        const ident *id = look_up(label->image.c_str(), Declare::Definition, label->line);
        append(r, "%s_%d:\n", id->name, id->block->seqn);
        algol_labels++;
    }
    catenate(r, line_marker(n->line));
    return r;
}

// go to statement: go to designational expression
static code *go_to(const node *g)
{
    const node *d = g->a;
    code *r = nullptr;
    if (g->lone) {
        at(d->at_first);
        const ident *id = look_up(d->image.c_str(), Declare::Reference, d->line);
        if (!(id->flags & F_LABEL))
            error("invalid use identifier `%s' as a label in go to statement", id->name);
        if (id->flags == F_LABEL && id->block == current) {
            r = new_code();
            append(r, "      goto %s_%d;\n", id->name, id->block->seqn);
        }
    }
    if (!r) {
        r = emit_expression(d);
        at(d->at_last);
        if (r->type != F_LABEL)
            error("expression following `go to' is not of label type");
        prepend(r, "      go_to(");
        append(r, ");\n");
    }
    return r;
}

// if statement: if expression then statement [ else statement ]
static code *if_statement(const node *n)
{
    expr *c = emit_if_clause(n->a);
    code *s1 = labelled(n->b);
    if (n->c) {
        code *s2 = labelled(n->c);
        int k = new_label();
        prepend(c, "      if (!(");
        append(c, ")) goto _gamma_%d;\n", k);
        catenate(c, s1);
        append(c, "      goto _omega_%d;\n", k);
        define_label(c, "gamma", k);
        catenate(c, s2);
        define_label(c, "omega", k);
    } else {
        int k = new_label();
        prepend(c, "      if (!(");
        append(c, ")) goto _omega_%d;\n", k);
        catenate(c, s1);
        define_label(c, "omega", k);
    }
    return c;
}

// A procedure statement: a call of a typeless procedure, or of a pseudo
// procedure.
static code *procedure_statement(const node *n)
{
    if (is_pseudo(look_up(n->image.c_str(), Declare::Reference, n->line)))
        return pseudo_procedure(n);
    code *r = emit_call(n, Call::Statement);
    prepend(r, "      ");
    append(r, ";\n");
    return r;
}

code *statement(const node *n)
{
    switch (n->kind) {
    case tree::N_ASSIGN:
        return assignment(n);
    case tree::N_CALL:
        return procedure_statement(n);
    case tree::N_BLOCK:
    case tree::N_COMPOUND:
        return block_or_compound(n);
    case tree::N_GOTO:
        return go_to(n);
    case tree::N_IF_STATEMENT:
        return if_statement(n);
    case tree::N_FOR:
        return for_statement(n);
    case tree::N_DUMMY: {
        code *r = new_code();
        append(r, "      /* <dummy statement> */;\n");
        return r;
    }
    default:
        return new_code(); // reported already
    }
}

code *labelled(const node *n)
{
    code *r = labels(n);
    catenate(r, statement(n->a));
    return r;
}

} // namespace stmt
