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
        ::testing::ExitedWithCode(1),
        "Internal translator error: strlen\\(codebuf\\) < sizeof\\(codebuf\\), file driver/code.cpp, line [0-9]+");
}

// Text is kept with little more room than it needs: appends fill the last
// segment, short objects are copied when joined, long ones linked; the text
// reads back the same whatever the mix.
TEST_F(Pass, LongAndShortTextJoinsInOrder)
{
    std::string want;
    code *c = new_code();
    for (int i = 0; i < 3000; i++) {
        code *d = new_code();
        append(d, "%d", i);
        prepend(d, "(");
        append(d, ")");
        if (i % 500 == 0) // now and then a long piece, linked
            for (int k = 0; k < 40; k++)
                append(d, "%s", std::string(100, 'a' + k % 26).c_str());
        std::string piece = "(" + std::to_string(i) + ")";
        if (i % 500 == 0)
            for (int k = 0; k < 40; k++)
                piece += std::string(100, 'a' + k % 26);
        if (i % 7 == 0) {
            prepend(c, "<%d>", i); // in front of a long object
            want = "<" + std::to_string(i) + ">" + want;
        }
        catenate(c, d);
        want += piece;
    }
    EXPECT_EQ(text(c), want);
    long len = 0, room = 0, count = 0;
    for (const segment *p = c->head; p; p = p->next)
        len += p->len, room += p->cap - p->len, count++;
    EXPECT_EQ(len, (long)want.size());
    EXPECT_LT(room, 4096);           // only the last segment has room
    EXPECT_LT(count, 3000 / 7 + 20); // one for each text put in front, not one per piece
    code *copy = copy_code(c);
    EXPECT_EQ(text(copy), want);
    free_code(copy);
    free_code(c);
}

// The facts that later decisions read follow the text as it is joined.
TEST(Facts, CallsAndConstantFollowTheText)
{
    first_pass = 0, second_pass = 1;
    code *n = new_code();
    append(n, "1");
    n->constant = true;
    code *r = new_code();
    catenate(r, n); // an empty object takes the text and its facts
    EXPECT_TRUE(r->constant);
    code *c = new_code();
    append(c, "f()");
    c->calls = true;
    catenate(r, c); // more text: no longer a number, and it calls
    EXPECT_FALSE(r->constant);
    EXPECT_TRUE(r->calls);
    code *k = copy_code(r);
    EXPECT_TRUE(k->calls);
    prepend(k, "-");
    EXPECT_EQ(text(k), "-1f()");
    free_code(k);
    free_code(r);
}

} // namespace
