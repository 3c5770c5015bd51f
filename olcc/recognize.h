// recognize.h - which representation an Algol file is written in, from its
// name, the options and the look of its head.  The one entry point, so that
// another recogniser can take the place of this one.
#pragma once

#include "common/representation.h"
#include "olcc.h"

namespace olcc {

// The first bytes of a file that the look is taken from; the converter
// looks at as many.
using algol::head_size;

// recognize: sets in.k (and in.more_free) for an Algol file, from the kind
// its name or an option gives and the plain signs of its head (in.text for
// standard input).  Where the two disagree in a way olcc cannot settle, one
// message names the representation that the file looks like and what to do,
// and the result is false.
bool recognize(input &in, coding other, bool ignore_case);

} // namespace olcc
