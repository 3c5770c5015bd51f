// Making and freeing nodes.
#include "tree/tree.h"

namespace tree {

node *new_node(node_kind kind) { return new node(kind); }

// Frees the operands, then the list and names children, then the node itself; a null node is
// ignored.
void free_tree(node *n)
{
    if (!n)
        return;
    free_tree(n->a);
    free_tree(n->b);
    free_tree(n->c);
    for (node *m : n->list)
        free_tree(m);
    for (node *m : n->names)
        free_tree(m);
    delete n;
}

} // namespace tree
