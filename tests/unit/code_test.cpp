// Code text objects: splicing, and doing nothing in the first pass.
#include <gtest/gtest.h>

#include <string>

#include "driver/driver.h"

using namespace driver;

namespace {

std::string text(const code *c)
{
    std::string s;
    for (const segment *p = c->head; p; p = p->next)
        s += p->text;
    return s;
}

struct Pass : ::testing::Test {
    void SetUp() override { first_pass = 0, second_pass = 1; }
    void TearDown() override { first_pass = 0, second_pass = 0; }
};

TEST_F(Pass, PrependAppendCatenate)
{
    code *c = new_code();
    prepend(c, "x(");
    ASSERT_EQ(c->head, c->tail);
    append(c, "%s", "y");
    append(c, ")");
    EXPECT_EQ(text(c), "x(y)");

    code *d = new_code();
    append(d, "%d", 42);
    d->type = 2;
    c->type = 1;
    catenate(c, d);
    EXPECT_EQ(text(c), "x(y)42");
    EXPECT_EQ(c->type, 1);

    catenate(c, new_code()); // an empty object changes nothing
    EXPECT_EQ(text(c), "x(y)42");
    append(c, "!");
    EXPECT_EQ(text(c), "x(y)42!");

    code *e = new_code();
    catenate(e, c); // into an empty object
    EXPECT_EQ(text(e), "x(y)42!");
    free_code(e);
}

TEST_F(Pass, PlaceIsFoundInTheLastSegment)
{
    code *c = new_code();
    append(c, "f(?, ");
    char *place = code_place(c, '?');
    append(c, "1)");
    ASSERT_NE(place, nullptr);
    *place = '3';
    EXPECT_EQ(text(c), "f(3, 1)");
    free_code(c);
}

TEST_F(Pass, SegmentOf3999CharactersIsAccepted)
{
    code *c = new_code();
    append(c, "%s", std::string(3999, 'a').c_str());
    EXPECT_EQ(text(c).size(), 3999u);
    free_code(c);
}

TEST_F(Pass, SegmentOf4000CharactersStopsTheTranslator)
{
    EXPECT_EXIT(
        {
            code *c = new_code();
            append(c, "%s", std::string(4000, 'a').c_str());
        },
        ::testing::ExitedWithCode(1), "Internal translator error: strlen\\(codebuf\\) < sizeof\\(codebuf\\)");
}

TEST(FirstPass, EveryOperationDoesNothing)
{
    first_pass = 1, second_pass = 0;
    EXPECT_EQ(new_code(), nullptr);
    code c;
    append(&c, "x");
    prepend(&c, "y");
    catenate(&c, nullptr);
    free_code(nullptr);
    EXPECT_EQ(c.head, nullptr);
    EXPECT_EQ(code_place(&c, '?'), nullptr);
    first_pass = 0;
}

} // namespace
