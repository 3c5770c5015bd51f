// Simple variables that may be read before any value is assigned to them.
//
// The statements are followed in the order of the text.  A variable is
// assigned by a left part, as a controlled variable, or where it is passed
// alone to a parameter called by name (the procedure may assign it); after
// a conditional statement it counts as assigned if either branch assigns it,
// but the branch after `else' does not see what the one after `then'
// assigns - except in a loop, where a round may take the other branch than
// the round before.  A read in a loop before the assignment that follows it
// in the loop is a read before any assignment on the first round.  Only the reads
// in the procedure (or program) whose block declares the variable count:
// a procedure declared inside it may be called after any assignment; what
// such a procedure assigns counts from its declaration on.  The elements of
// a switch list are read where the switch is used, and are not followed.
// Own variables, arrays and parameters are not followed.
#include <cstring>
#include <unordered_set>
#include <vector>

#include "declarations/decl.h"
#include "scanner/scanner.h"
#include "sema/sema.h"

namespace sema {

using namespace decl;
using tree::node;

namespace {

struct flow {
    std::unordered_set<const ident *> assigned, warned;
    std::vector<const ident *> order; // what assigned holds, in the order it came, to take back a branch's
    bool inline_seen = false;         // C text of its own may assign anything
    int loops = 0;                    // the for statements around the statement followed
    const block *P = nullptr;         // the procedure block whose body is followed
};

bool followed(const ident *id)
{
    return id && kind_of(id->flags) == K_SIMPLE && type_of(id->flags) != 0 && id->decl_line > 0 &&
           !std::strchr(id->name, '_') && !driver::in_declarations(id->decl_at);
}

void expression(flow &f, const node *n);

void read(flow &f, const node *n)
{
    const ident *id = n->id;
    if (f.inline_seen || !followed(id) || f.assigned.count(id) || f.warned.count(id) || id->block->pblock != f.P)
        return;
    f.warned.insert(id);
    int line = scanner::line_num;
    scanner::line_num = n->line; // the plain layout names the line it is at
    driver::warning_at(driver::W::unassigned, {n->line, n->column, n->end_column},
                       "variable `%s' may be read before any value is assigned to it", id->name);
    scanner::line_num = line;
}

void assign(flow &f, const ident *id)
{
    if (followed(id) && f.assigned.insert(id).second)
        f.order.push_back(id);
}

// The formal parameter k of the procedure a call names, where it is known.
const ident *formal(const ident *proc, size_t k)
{
    if (!proc || !(proc->flags & F_PROC) || (proc->flags & F_BYNAME))
        return nullptr;
    const ident *x = find_proc_block(proc)->first;
    for (size_t i = 0; x && i < k; i++)
        x = x->next;
    return x && (x->flags & F_FORMAL) ? x : nullptr;
}

// A variable passed alone where the procedure may assign it: to a parameter
// by name, or to a procedure whose parameters are not known (a formal one).
bool may_assign(const node *call, size_t k)
{
    const node *a = call->list[k];
    if (a->kind != tree::N_NAME || !a->lone || !followed(a->id))
        return false;
    const ident *x = formal(call->id, k);
    if (x)
        return x->flags & F_BYNAME;
    return call->id && (call->id->flags & F_BYNAME);
}

void call(flow &f, const node *n)
{
    if (n->id && (n->id->flags & F_BLTIN) && n->image == "inline")
        f.inline_seen = true;
    for (size_t k = 0; k < n->list.size(); k++)
        if (may_assign(n, k))
            assign(f, n->list[k]->id);
    for (size_t k = 0; k < n->list.size(); k++)
        if (!may_assign(n, k))
            expression(f, n->list[k]);
}

void expression(flow &f, const node *n)
{
    if (!n)
        return;
    switch (n->kind) {
    case tree::N_NAME:
        read(f, n);
        return;
    case tree::N_CALL:
        call(f, n);
        return;
    default:
        expression(f, n->a);
        expression(f, n->b);
        expression(f, n->c);
        for (const node *m : n->list)
            expression(f, m);
    }
}

void statement(flow &f, const node *n);

void procedure(flow &f, const node *n)
{
    if (!n->a)
        return; // code
    const block *outer = f.P;
    f.P = find_proc_block(n->id);
    statement(f, n->a);
    f.P = outer;
}

void declaration(flow &f, const node *n)
{
    switch (n->kind) {
    case tree::N_ARRAY_DECL:
        for (const node *segment : n->list)
            for (const node *bound : segment->list)
                expression(f, bound->a);
        return;
    case tree::N_PROC_DECL:
        procedure(f, n);
        return;
    default:
        return;
    }
}

void statement(flow &f, const node *n)
{
    switch (n->kind) {
    case tree::N_LABELLED:
        statement(f, n->a);
        return;
    case tree::N_ASSIGN:
        for (const node *d : n->list)
            if (d->kind != tree::N_DEST_NAME)
                for (const node *s : d->list)
                    expression(f, s);
        expression(f, n->a);
        for (const node *d : n->list)
            if (d->kind == tree::N_DEST_NAME)
                assign(f, d->id);
        return;
    case tree::N_CALL:
        call(f, n);
        return;
    case tree::N_GOTO:
        if (!n->lone)
            expression(f, n->a);
        return;
    case tree::N_IF_STATEMENT: {
        expression(f, n->a);
        size_t before = f.order.size();
        statement(f, n->b);
        if (n->c && f.loops > 0)
            statement(f, n->c);
        else if (n->c) {
            // the branch after `else' without what the one after `then' assigned
            std::vector<const ident *> then(f.order.begin() + (long)before, f.order.end());
            for (const ident *x : then)
                f.assigned.erase(x);
            f.order.resize(before);
            statement(f, n->c);
            for (const ident *x : then)
                assign(f, x);
        }
        return;
    }
    case tree::N_FOR:
        for (const node *e : n->list) {
            expression(f, e->a);
            assign(f, n->id);
            expression(f, e->b);
            expression(f, e->c);
        }
        f.loops++;
        statement(f, n->a);
        f.loops--;
        return;
    case tree::N_BLOCK:
    case tree::N_COMPOUND:
        for (size_t i = 0; i < n->list.size(); i++)
            if (n->kind == tree::N_BLOCK && i < (size_t)n->op)
                declaration(f, n->list[i]);
            else
                statement(f, n->list[i]);
        return;
    default:
        return;
    }
}

} // namespace

void warn_unassigned(const node *program)
{
    if (!driver::warning_on(driver::W::unassigned))
        return;
    flow f;
    for (const node *d : program->list)
        procedure(f, d);
}

} // namespace sema
