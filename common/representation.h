// representation.h: the look at the head of an input that tells in which
// representation of Algol 60 a program is plainly written. olpran, tuvolk
// and olcc read the same signs here; each decides for itself what to do
// about them and says so in its own words.
//
// Only plain signs count: a letter followed by U+0332 COMBINING LOW LINE
// (an underlined keyword), the first symbol of the program (after a byte
// order mark, white space and labels) as a keyword between apostrophes or
// as a plain word, and further on, outside strings, 'end' between
// apostrophes or a symbol that only the publication representation has.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace algol {

// How much of an input is looked at: its first bytes.
constexpr size_t head_size = 4096;

// A sign found in the head. Lines count from 1; a line ends with a newline,
// a carriage return, or both, as the tools count lines.
struct sign {
    int line = 0;          // where it stands; 0 when the head has none
    size_t at = 0;         // its byte offset in the head
    std::string_view text; // a symbol of the publication representation: its UTF-8 text
    explicit operator bool() const { return line > 0; }
};

// The first symbol of the program, after a byte order mark, white space and
// any labels (an identifier followed by a colon that is no :=).
enum class first_kind {
    other,       // anything else, or nothing
    quoted_word, // letters between apostrophes; white space inside does not count
    plain_word,  // a letter followed by letters and digits
    underlined,  // a letter followed by U+0332
};

struct first_symbol {
    first_kind kind = first_kind::other;
    std::string word;         // quoted_word: its letters in lower case; plain_word: as written
    int line = 1;             // where it stands
    bool blank_after = false; // plain_word: white space follows it
};

struct head_signs {
    sign underlined; // the first letter followed by U+0332, anywhere in the head
    first_symbol first;
    sign quoted_end;         // 'end' between apostrophes, in any case, outside strings
    sign publication_symbol; // a symbol of the publication representation, outside strings
};

// The signs in head (the first head_size bytes of an input, or fewer).
head_signs read_head_signs(std::string_view head);

// Whether word is a keyword that a program or a precompiled procedure
// begins with: begin, comment, procedure, real, integer, Boolean or boolean.
// Case matters.
bool opening_keyword(std::string_view word);
// Whether word is such a keyword in capitals: BEGIN, COMMENT, ..., BOOLEAN.
bool capitals_keyword(std::string_view word);

// The representation that a head plainly shows, for a tool that is told the
// representation by a file's name, and the sign that shows it. The first of:
// an underlined letter (publication); a first symbol that is an opening
// keyword between apostrophes (classic), or as a plain word followed by
// white space (plain: the reference representation or a free one; capitals:
// a free one with its keywords in capitals); and the first of 'end' between
// apostrophes (classic) and a symbol of the publication representation.
enum class looks { unknown, classic, publication, plain, capitals };

struct look {
    looks kind = looks::unknown;
    int line = 1; // where the sign stands
    // "underlined keyword", the keyword (in lower case between apostrophes,
    // as written otherwise), "end", or the symbol of the publication
    // representation.
    std::string sign;
};

look look_at(std::string_view head);

} // namespace algol
