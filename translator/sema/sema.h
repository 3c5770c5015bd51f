// What is known of the program between reading it and writing it: walks
// over the whole tree after a first pass without errors.
#pragma once

#include "tree/tree.h"

namespace sema {

// Binds every identifier of the tree to its record (node::id): the names
// of variables, labels, procedures and switches where they are used, the
// left parts, the labels that mark statements, the controlled variables,
// and what declarations declare.  The blocks are entered as the emitters
// enter them, and left ready for the emitters.
void resolve(tree::node *program);

// The warning of a simple variable that may be read before any value is
// assigned to it: at its first such read.
void warn_unassigned(const tree::node *program);

} // namespace sema
