// The identifiers of the tree bound to their records.
#include "declarations/decl.h"
#include "sema/sema.h"

namespace sema {

using decl::resolve;
using tree::node;

namespace {

void walk(node *n);

void walk_all(const std::vector<node *> &list)
{
    for (node *m : list)
        walk(m);
}

// A procedure's block, with its body's block inside it.
void procedure(node *n, const char *name)
{
    // The name is resolved before the procedure's scopes are entered, so it binds where the
    // procedure is declared, not inside its own block.
    n->id = resolve(name);
    decl::enter_scope();
    // A procedure without a body still enters and leaves its outer scope.
    if (n->a) {
        decl::enter_scope();
        walk(n->a);
        decl::leave_scope();
    }
    decl::leave_scope();
}

void walk(node *n)
{
    // Null children are allowed, so callers walk a, b and c without checking them.
    if (!n)
        return;
    switch (n->kind) {
    case tree::N_PROGRAM:
        decl::enter_scope();
        walk_all(n->list);
        decl::leave_scope();
        return;
    case tree::N_MAIN:
        procedure(n, "main_program");
        return;
    case tree::N_PROC_DECL:
        procedure(n, n->image.c_str());
        return;
    case tree::N_BLOCK:
        decl::enter_scope();
        walk_all(n->list);
        decl::leave_scope();
        return;
    case tree::N_FOR:
        // The controlled variable and the for list resolve in the enclosing scope; only the
        // controlled statement gets a scope of its own.
        n->id = resolve(n->image.c_str());
        walk_all(n->list);
        decl::enter_scope();
        walk(n->a);
        decl::leave_scope();
        return;
    case tree::N_NAME:
    case tree::N_SUBSCRIPTED:
    case tree::N_CALL:
    case tree::N_DEST_NAME:
    case tree::N_SWITCH_DECL:
        // Break, not return: the children, such as subscripts and arguments, are still walked
        // below.
        n->id = resolve(n->image.c_str());
        break;
    default:
        break;
    }
    walk(n->a);
    walk(n->b);
    walk(n->c);
    walk_all(n->list);
    walk_all(n->names);
}

} // namespace

void resolve(node *program)
{
    // The walk starts with decl::last_block null and leaves it null afterwards.
    decl::last_block = nullptr;
    walk(program);
    decl::last_block = nullptr;
}

} // namespace sema
