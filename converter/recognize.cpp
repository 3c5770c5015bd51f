// recognize.cpp: a look at the head of the input before anything is
// converted. A program given in another representation than the one chosen
// would bring an error for nearly every character, or none at all and a
// wrong result; when the head plainly shows another representation, the run
// ends with one message that names it and the option to use. The signs are
// read by common/representation.cpp, as olpran and olcc read them.
#include "common/representation.h"
#include "tuvolk.h"

namespace tuvolk {

static_assert(HEAD_SIZE == (int)algol::head_size);

void publication_given(int line)
{
    wrong_representation(line,
                         "the input looks like the publication representation (underlined keywords); use tuvolk -u");
}

void recognize()
{
    head_len = (int)fread(head, 1, HEAD_SIZE, in_fp);
    // A read error shows up again, and is reported, when get_char reads on.
    clearerr(in_fp);
    algol::head_signs signs = algol::read_head_signs({(const char *)head, (size_t)head_len});
    const algol::first_symbol &first = signs.first;
    if (!unicode && signs.underlined)
        publication_given(signs.underlined.line);
    // No program in the classic or the publication representation begins
    // with an identifier spelled like an opening keyword followed by a blank.
    if (!free_coding && first.kind == algol::first_kind::plain_word && first.blank_after &&
        algol::opening_keyword(first.word))
        wrong_representation(first.line,
                             "the input looks like the reference representation or a free one (keyword `%s' as a plain "
                             "word); give it to olpran as it is, or use tuvolk -f",
                             first.word.c_str());
    // A free program may write a keyword between apostrophes; one that also
    // ends a block with 'end' is in the classic representation.
    if (free_coding && first.kind == algol::first_kind::quoted_word &&
        find_word(first.word.c_str(), IN_QUOTES) >= S_ARRAY && signs.quoted_end)
        wrong_representation(first.line,
                             "the input looks like the classic representation (keywords between apostrophes); use "
                             "tuvolk -c or no option");
}

} // namespace tuvolk
