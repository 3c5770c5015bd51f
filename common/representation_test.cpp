// The look at the head of an input: the signs it finds, and the
// representation that olcc is told they show.
#include <gtest/gtest.h>

#include "common/representation.h"

namespace {

using algol::first_kind;
using algol::looks;

// One case for look_at: the head to read, the representation expected, the line of its sign, and
// the sign's text, which is empty for unknown.
struct look_case {
    const char *name;
    const char *head;
    looks kind;
    int line;
    const char *sign;
};
// gtest shows a case by its name, not by its bytes
void PrintTo(const look_case &c, std::ostream *os) { *os << c.name; }

const look_case look_cases[] = {
    {"Empty", "", looks::unknown, 1, ""},
    {"Reference", "begin real x; x := 1 end\n", looks::plain, 1, "begin"},
    {"PrecompiledAfterByteOrderMark", "\xEF\xBB\xBF\n real procedure f(x);", looks::plain, 2, "real"},
    {"Capitals", "BEGIN INTEGER I; I := 1 END", looks::capitals, 1, "BEGIN"},
    {"MixedCase", "Begin x end", looks::unknown, 1, ""},
    {"CapitalsWithoutBlank", "BEGIN;", looks::unknown, 1, ""},
    {"CapitalBoolean", "Boolean procedure p;", looks::plain, 1, "Boolean"},
    {"KeywordWithoutBlank", "begin:= 1", looks::unknown, 1, ""},
    {"Classic", "\n\n  'BEGIN' 'REAL' X; 'END'", looks::classic, 3, "begin"},
    {"ClassicBlanksInside", "' b e\ng i n ' x", looks::classic, 1, "begin"},
    {"ClassicUnclosed", "'begin x", looks::unknown, 1, ""},
    // Labels are passed over; a carriage return alone ends a line.
    {"LabelledClassic", "L: 'begin' x 'end'", looks::classic, 1, "begin"},
    {"LabelsOverLines", "L1 : L2:\r'comment' x;", looks::classic, 2, "comment"},
    {"LabelledReference", "L: begin outstring(1, \"6 \u00d7 7 'end'\") end", looks::plain, 1, "begin"},
    {"Underlined", "x\r\n\r\nb\xCC\xB2", looks::publication, 3, "underlined keyword"},
    {"UnderlinedBeforeClassic", "'begin' x\nb\xCC\xB2", looks::publication, 2, "underlined keyword"},
    // Further on, the first sign outside strings counts.
    {"EndFurtherOn", "x; y \"\u00d7\" 'End' \u00d7", looks::classic, 1, "end"},
    {"SymbolFurtherOn", "x := 1;\n\"'end'\" y := a \u00d7 b 'END'", looks::publication, 2, "\u00d7"},
    {"OnlyInStrings", "x := \"'end' \u2264\"", looks::unknown, 1, ""},
};

class Look : public testing::TestWithParam<look_case> {};

TEST_P(Look, ShowsRepresentation)
{
    const look_case &c = GetParam();
    // c.head converts to a string_view that ends at its first NUL, so no head here can hold a NUL
    // byte.
    algol::look lk = algol::look_at(c.head);
    EXPECT_EQ(lk.kind, c.kind);
    EXPECT_EQ(lk.line, c.line);
    EXPECT_EQ(lk.sign, c.sign);
}

// Test names come from the case names, so each name must be unique and made only of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Head, Look, testing::ValuesIn(look_cases),
                         [](const testing::TestParamInfo<look_case> &info) { return info.param.name; });

struct first_case {
    const char *name;
    const char *head;
    first_kind kind;
    const char *word;
    int line;
    bool blank_after;
};
void PrintTo(const first_case &c, std::ostream *os) { *os << c.name; }

const first_case first_cases[] = {
    {"Nothing", " \n ", first_kind::other, "", 2, false},
    {"Number", "3 x", first_kind::other, "", 1, false},
    {"PlainWord", "BEGIN;", first_kind::plain_word, "BEGIN", 1, false},
    {"WordWithDigits", "a1b2\tx", first_kind::plain_word, "a1b2", 1, true},
    {"AssignmentIsNoLabel", "x := 1", first_kind::plain_word, "x", 1, true},
    {"QuotedWord", "\r\n'Re Al'", first_kind::quoted_word, "real", 2, false},
    {"QuotedWithOtherCharacters", "'be-gin'", first_kind::other, "", 1, false},
    {"EmptyQuotes", "''", first_kind::other, "", 1, false},
    {"UnderlinedAfterLabel", "L:\n\nb\xCC\xB2", first_kind::underlined, "", 3, false},
    {"ByteOrderMarkOnly", "\xEF\xBB\xBF", first_kind::other, "", 1, false},
};

class First : public testing::TestWithParam<first_case> {};

TEST_P(First, Symbol)
{
    const first_case &c = GetParam();
    // Only the first symbol is checked here; the other signs are checked through look_at in the
    // Look cases.
    algol::first_symbol first = algol::read_head_signs(c.head).first;
    EXPECT_EQ(first.kind, c.kind);
    EXPECT_EQ(first.word, c.word);
    EXPECT_EQ(first.line, c.line);
    EXPECT_EQ(first.blank_after, c.blank_after);
}

INSTANTIATE_TEST_SUITE_P(Head, First, testing::ValuesIn(first_cases),
                         [](const testing::TestParamInfo<first_case> &info) { return info.param.name; });

// A head cut in the middle of a sign shows nothing there.
TEST(Signs, CutHead)
{
    // Each head stops inside a sign: 0xCC without the 0xB2 after it, 'end without its closing
    // apostrophe, and 0xC3 alone, which matches the full UTF-8 text of no publication symbol.
    EXPECT_FALSE(algol::read_head_signs("x b\xCC").underlined);
    EXPECT_FALSE(algol::read_head_signs("x 'end").quoted_end);
    EXPECT_FALSE(algol::read_head_signs("x \xC3").publication_symbol);
}

} // namespace
