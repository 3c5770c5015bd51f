// Programs written in another representation of Algol 60.  Read as the
// reference representation they would give an error for nearly every
// character, so the start of the input is examined first, and a program that
// plainly is in another representation gets one message that names it and
// the converter that reads it.  The signs are those that tuvolk and olcc
// read too (common/representation.h).
#include <cstdio>
#include <cstdlib>

#include "common/representation.h"
#include "driver/driver.h"
#include "scanner/scanner.h"

namespace scanner {

using namespace driver;

// Only first symbols (after any labels) that no program in the reference
// representation can have count: an opening keyword between apostrophes, an
// underlined letter, or an opening keyword in capitals.
void check_representation()
{
    algol::first_symbol first = algol::read_head_signs(peek_input(algol::head_size)).first;
    const char *message = nullptr;
    switch (first.kind) {
    case algol::first_kind::quoted_word:
        if (algol::opening_keyword(first.word))
            message = "the input is in the classic representation, with word delimiters between apostrophes "
                      "('BEGIN'); convert it first with `tuvolk'";
        break;
    case algol::first_kind::underlined:
        message = "the input is in the publication representation, with underlined word delimiters; "
                  "convert it first with `tuvolk -u'";
        break;
    case algol::first_kind::plain_word:
        if (algol::capitals_keyword(first.word))
            message = "the input is in a free representation, with word delimiters in capitals (BEGIN); "
                      "convert it first with `tuvolk -f -i'";
        break;
    case algol::first_kind::other:
        break;
    }
    if (!message)
        return;
    std::fprintf(stderr, "%s:%d: %s\n", in_file.c_str(), first.line, message);
    std::exit(1);
}

} // namespace scanner
