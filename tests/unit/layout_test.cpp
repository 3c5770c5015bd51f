// The output layout: lines are broken after break characters and string
// literals are cut into adjacent literals at the line width.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "driver/driver.h"

using namespace driver;

namespace {

std::string laid_out(const std::string &text, int width)
{
    code c;
    segment s{const_cast<char *>(text.c_str()), nullptr};
    if (!text.empty())
        c.head = c.tail = &s;
    char *buf = nullptr;
    size_t size = 0;
    FILE *out = open_memstream(&buf, &size);
    write_layout(out, &c, width);
    std::fclose(out);
    std::string result(buf, size);
    std::free(buf);
    return result;
}

struct Case {
    const char *name;
    std::string in;
    int width;
    std::string out;
};

void PrintTo(const Case &c, std::ostream *os) { *os << c.name; }

class Layout : public ::testing::TestWithParam<Case> {};

TEST_P(Layout, MatchesExpected) { EXPECT_EQ(laid_out(GetParam().in, GetParam().width), GetParam().out); }

const std::string six = "      ";
const std::string nine = "         ";

INSTANTIATE_TEST_SUITE_P(
    Cases, Layout,
    ::testing::Values(
        Case{"short_lines_unchanged", "int main(void)\n{ return 0; }\n", 72, "int main(void)\n{ return 0; }\n"},
        Case{"empty", "", 72, ""},
        // 50 columns: the chunk "bbb " would end in column 51
        Case{"break_after_blank", six + std::string(40, 'a') + " bbb cccc,\n", 50,
             six + std::string(40, 'a') + " \n" + nine + "bbb cccc,\n"},
        // a newline chunk never forces a break by itself: its allowance is -1
        Case{"newline_fits", std::string(50, 'x') + "\n", 50, std::string(50, 'x') + "\n"},
        // fewer than six columns would remain after the opening quote
        Case{"quote_moves_to_next_line", std::string(41, 'a') + " f(\"ab\");\n", 50,
             std::string(41, 'a') + " f(\n" + nine + "\"ab\");\n"},
        // a long literal is cut into adjacent literals, continuation lines
        // beginning with nine blanks and a double quote
        Case{"literal_cut", "x(\"" + std::string(60, 'z') + "\");\n", 50,
             "x(\"" + std::string(46, 'z') + "\"\n" + nine + "\"" + std::string(14, 'z') + "\");\n"},
        // a backslash and the character it escapes stay together, even
        // beyond the width; the closing quote then goes to a new literal
        Case{"escape_kept_whole", "x(\"" + std::string(45, 'z') + "\\n\");\n", 50,
             "x(\"" + std::string(45, 'z') + "\\n\"\n" + nine + "\"\");\n"},
        Case{"backslash_moves_with_its_character", "x(\"" + std::string(46, 'z') + "\\n\");\n", 50,
             "x(\"" + std::string(46, 'z') + "\"\n" + nine + "\"\\n\");\n"},
        // an escaped backslash before the closing quote does not keep the literal open
        Case{"escaped_backslash_closes", "f(\"a\\\\\"); g(1);\n", 72, "f(\"a\\\\\"); g(1);\n"},
        // a double quote in a character literal (inline C text) opens no string,
        // so the line is still broken at the width
        Case{"quote_in_char_literal", "c = '\"'; d = '\\\"'; " + std::string(38, 'w') + " x;\n", 50,
             "c = '\"'; d = '\\\"'; \n" + nine + std::string(38, 'w') + " x;\n"},
        // inline C text that leaves a string open is copied as it stands
        Case{"unclosed_string_copied", "s = \"abc; t = 1;\n", 72, "s = \"abc; t = 1;\n"},
        Case{"width_255_keeps_long_line", std::string(200, 'q') + " r\n", 255, std::string(200, 'q') + " r\n"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(LayoutLimits, ChunkLongerThanALineIsWrittenWhole)
{
    std::string word(300, 'a');
    EXPECT_EQ(laid_out("x " + word + " y\n", 72), "x \n" + nine + word + " \n" + nine + "y\n");
}

} // namespace
