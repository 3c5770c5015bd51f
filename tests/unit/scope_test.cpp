// The symbol table: look-ups through the table of names in scope must find
// what a search of the block lists finds, in both passes, for programs of
// many blocks, names and shadowings made at random.
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "declarations/decl.h"

using namespace decl;

namespace {

// The record a plain search finds: the first of the name in b's list, or in
// the lists of the blocks around b.
ident *search(block *b, const char *name, bool outward)
{
    for (; b; b = outward ? b->parent : nullptr)
        for (ident *id = b->first; id; id = id->next)
            if (std::strcmp(id->name, name) == 0)
                return id;
    return nullptr;
}

// One step of the program: open a block, close one, or meet a name.
struct step {
    enum { ENTER, LEAVE, DECLARE, REFER } kind;
    std::string name;
};

TEST(Scope, LookUpFindsWhatASearchOfTheListsFinds)
{
    std::mt19937 rng(12345);
    std::vector<step> steps;
    int depth = 0;
    for (int i = 0; i < 20000; i++) {
        int r = rng() % 100;
        std::string name = "n" + std::to_string(rng() % 300);
        if (r < 8 && depth < 40)
            steps.push_back({step::ENTER, ""}), depth++;
        else if (r < 16 && depth > 0)
            steps.push_back({step::LEAVE, ""}), depth--;
        else
            steps.push_back({r < 50 ? step::DECLARE : step::REFER, name});
    }
    while (depth-- > 0)
        steps.push_back({step::LEAVE, ""});

    // first pass: a declaration gives the record flags, so that a second
    // declaration of a name in one block is an error; declare each name once
    // per block only
    driver::first_pass = 1, driver::second_pass = 0;
    current = first_block = last_block = nullptr;
    open_block(nullptr, 0);
    int line = 0;
    for (const step &s : steps) {
        line++;
        if (s.kind == step::ENTER)
            open_block(nullptr, line);
        else if (s.kind == step::LEAVE)
            close_block();
        else {
            ident *want = search(current, s.name.c_str(), false);
            if (s.kind == step::DECLARE && want && want->flags)
                continue;
            ident *got =
                look_up(s.name.c_str(), s.kind == step::DECLARE ? Declare::Definition : Declare::Reference, line);
            if (want)
                ASSERT_EQ(got, want) << s.name << " at step " << line;
            else
                ASSERT_EQ(got, current->last) << s.name << " at step " << line;
            if (s.kind == step::DECLARE)
                got->flags = F_INT;
        }
    }
    // block 0 keeps what was declared nowhere: declare it there
    for (ident *id = current->first; id; id = id->next)
        if (!id->flags)
            id->flags = F_INT;
    close_block();
    ASSERT_EQ(current, nullptr);

    // second pass: the innermost declaration outward
    driver::first_pass = 0, driver::second_pass = 1;
    last_block = nullptr;
    driver::free_code(enter_block());
    int checked = 0;
    for (const step &s : steps) {
        if (s.kind == step::ENTER)
            driver::free_code(enter_block());
        else if (s.kind == step::LEAVE)
            driver::free_code(leave_block());
        else if (ident *want = search(current, s.name.c_str(), true)) {
            ASSERT_EQ(look_up(s.name.c_str(), Declare::Reference, 0), want) << s.name;
            checked++;
        }
    }
    driver::free_code(leave_block());
    driver::second_pass = 0;
    EXPECT_GT(checked, 10000);
}

} // namespace
