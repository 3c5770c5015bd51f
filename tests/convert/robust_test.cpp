// Inputs no program should hold: random bytes, huge lines, overlong
// identifiers. tuvolk must answer each with a diagnostic or its internal
// error, never crash or hang, and always end its output with one newline.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "tuvolk_run.h"

namespace {

// True when two upper-case hex digits start at `at`. "0A" passes, while "0a" or a string ending
// after one digit fails, matching how the diagnostics write byte values.
bool is_hex2(const std::string &s, size_t at)
{
    return s.size() >= at + 2 && std::isxdigit((unsigned char)s[at]) && std::isxdigit((unsigned char)s[at + 1]) &&
           !std::islower((unsigned char)s[at]) && !std::islower((unsigned char)s[at + 1]);
}

bool starts_with(const std::string &s, const std::string &prefix) { return s.compare(0, prefix.size(), prefix) == 0; }

bool ends_with(const std::string &s, const std::string &suffix)
{
    // The size test comes first so that a suffix longer than s never makes the start position wrap
    // around.
    return s.size() >= suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// Skips the digits at `at`; npos when there are none.
size_t skip_number(const std::string &s, size_t at)
{
    size_t end = at;
    while (end < s.size() && std::isdigit((unsigned char)s[end]))
        end++;
    return end > at ? end : std::string::npos;
}

// One of the converter's diagnostics, "(stdin):<line>: <message>".
bool is_diagnostic(const std::string &line)
{
    if (!starts_with(line, "(stdin):"))
        return false;
    // 8 is the length of "(stdin):", so the line number is read right after it.
    size_t at = skip_number(line, 8);
    if (at == std::string::npos || line.compare(at, 2, ": ") != 0)
        return false;
    std::string m = line.substr(at + 2);
    const std::string control = "invalid control character 0x";
    if (starts_with(m, control))
        return is_hex2(m, control.size()) &&
               (m.size() == control.size() + 2 || m.substr(control.size() + 2) == " in string");
    if (starts_with(m, "character `"))
        return m.size() == 35 && m.compare(12, 5, "' (0x") == 0 && is_hex2(m, 17) && m.substr(19) == ") not recognized";
    if (starts_with(m, "keyword `"))
        return ends_with(m, "' not recognized");
    return m == "closing apostrophe missing";
}

// Random text that favours the characters with rules of their own.
std::string random_input(std::mt19937 &rng, size_t max_len)
{
    static const std::string special = "'\"`\\.,;:=<>*-/()!$ \t\n\r\v\f";
    // Whole constructs with rules of their own — a keyword, a comment start, go to, the ten word,
    // a subscript opener and the full-stop pairs — so random text often enters those states.
    static const std::string words[] = {"'begin'", "'comment'", "go to", "end", "'10'", "(/", "..=", ".,"};
    std::uniform_int_distribution<size_t> len_dist(0, max_len);
    std::uniform_int_distribution<int> kind(0, 9), byte(0, 255), letter(0, 25);
    std::string s;
    // n is drawn once; the last piece may overshoot it, since a word adds up to nine bytes at a
    // time.
    for (size_t n = len_dist(rng); s.size() < n;) {
        // Of ten equally likely kinds, 0 adds any byte, 1 and 2 add a special character, 3 adds a
        // word, 4 adds a digit, and 5 to 9 add a letter of either case. About half of the text is
        // therefore letters.
        switch (kind(rng)) {
        case 0:
            s += (char)byte(rng);
            break;
        case 1:
        case 2:
            s += special[byte(rng) % special.size()];
            break;
        case 3:
            s += words[byte(rng) % std::size(words)];
            break;
        case 4:
            s += (char)('0' + byte(rng) % 10);
            break;
        default:
            s += (char)((byte(rng) & 1 ? 'a' : 'A') + letter(rng));
        }
    }
    return s;
}

TEST(Robustness, RandomBytes)
{
    const std::vector<std::vector<std::string>> option_sets = {{}, {"-s", "-t"}, {"-f"}, {"-m", "-i", "-s", "-t"}};
    // A fixed seed makes every run draw the same 240 inputs, 60 rounds times four option sets, so
    // a failure can be repeated.
    std::mt19937 rng(60);
    std::string dir = scratch_dir();
    for (int round = 0; round < 60; round++) {
        for (const auto &options : option_sets) {
            std::string input = random_input(rng, 3000);
            tuvolk_result r = run_tuvolk(options, input, dir);
            SCOPED_TRACE("round " + std::to_string(round) + ", input:\n" + input);
            ASSERT_TRUE(r.status == 0 || r.status == 1) << r.err;
            // Status 1 is required exactly when standard error is non-empty, so with these options
            // any message counts as an error.
            ASSERT_EQ(r.status == 1, !r.err.empty());
            ASSERT_FALSE(r.out.empty());
            ASSERT_EQ(r.out.back(), '\n');
            // Lines are never made: each newline written was read (as a line feed
            // or a carriage return), but for the one that ends the output.
            ASSERT_LE(std::count(r.out.begin(), r.out.end(), '\n'),
                      std::count(input.begin(), input.end(), '\n') + std::count(input.begin(), input.end(), '\r') + 1);
            std::istringstream lines(r.err);
            for (std::string line; std::getline(lines, line);)
                ASSERT_TRUE(is_diagnostic(line)) << line;
        }
    }
}

// Random text in the publication representation: underlined words whole
// and cut, operator characters, quotes, stand-ins, stray underlines and
// bytes that are no UTF-8.
std::string random_publication(std::mt19937 &rng, size_t max_len)
{
    static const std::string pieces[] = {"b\xCC\xB2"
                                         "e\xCC\xB2g\xCC\xB2i\xCC\xB2n\xCC\xB2",
                                         "g\xCC\xB2o\xCC\xB2",
                                         "t\xCC\xB2o\xCC\xB2",
                                         "c\xCC\xB2o\xCC\xB2m\xCC\xB2m\xCC\xB2"
                                         "e\xCC\xB2n\xCC\xB2t\xCC\xB2",
                                         "\xCC\xB2",
                                         "\xC3\x97",
                                         "\xE2\x8F\xA8",
                                         "\xE2\x82\x81",
                                         "\xE2\x82\x80",
                                         "\xE2\x80\x98",
                                         "\xE2\x80\x99",
                                         "|<",
                                         "|>",
                                         "|",
                                         "_",
                                         "@",
                                         "`",
                                         "'",
                                         "\"",
                                         "\xE2\x89\xA4",
                                         "\xEF\xBB\xBF",
                                         "\xC2\xA0",
                                         "\xE2\x98\x83",
                                         "\xF0\x9D\x94\x84",
                                         " ",
                                         "\n",
                                         "\r",
                                         ";",
                                         "\\"};
    // piece ranges over the whole table, so every entry is equally likely whenever kind chooses a
    // piece.
    std::uniform_int_distribution<size_t> len_dist(0, max_len), piece(0, std::size(pieces) - 1);
    std::uniform_int_distribution<int> kind(0, 5), byte(0, 255), letter(0, 25);
    std::string s;
    for (size_t n = len_dist(rng); s.size() < n;) {
        // Of six kinds, 0 adds any byte, 1 to 3 add a piece, and 4 and 5 add a lower-case letter,
        // so half of the draws are pieces.
        switch (kind(rng)) {
        case 0:
            s += (char)byte(rng);
            break;
        case 1:
        case 2:
        case 3:
            s += pieces[piece(rng)];
            break;
        default:
            s += (char)('a' + letter(rng));
        }
    }
    return s;
}

TEST(Robustness, RandomPublication)
{
    std::mt19937 rng(61);
    std::string dir = scratch_dir();
    for (int round = 0; round < 150; round++) {
        std::string input = random_publication(rng, 2000);
        tuvolk_result r = run_tuvolk({"-u"}, input, dir);
        SCOPED_TRACE("round " + std::to_string(round) + ", input:\n" + input);
        ASSERT_TRUE(r.status == 0 || r.status == 1) << r.err;
        ASSERT_FALSE(r.out.empty());
        ASSERT_EQ(r.out.back(), '\n');
        std::istringstream lines(r.err);
        bool has_error = false;
        for (std::string line; std::getline(lines, line);) {
            // Only the "(stdin):<line>: " prefix is checked, since this representation also
            // reports U+ code points and bad UTF-8 bytes, which is_diagnostic does not accept.
            ASSERT_TRUE(starts_with(line, "(stdin):")) << line;
            size_t at = skip_number(line, 8);
            ASSERT_TRUE(at != std::string::npos && line.compare(at, 2, ": ") == 0) << line;
            // A message is an error unless its text starts with "warning: ". Status 1 must come
            // exactly when one such line is present.
            has_error |= line.compare(at + 2, 9, "warning: ") != 0;
        }
        ASSERT_EQ(r.status == 1, has_error);
    }
}

TEST(Robustness, HugeLine)
{
    std::string line;
    for (int i = 0; i < 200000; i++)
        line += "a1 := b2 'less' c3; ";
    std::string expected;
    for (int i = 0; i < 200000; i++)
        expected += "a1 := b2 < c3; ";
    tuvolk_result r = run_tuvolk({}, line, scratch_dir());
    EXPECT_EQ(r.status, 0);
    // EXPECT_TRUE keeps a mismatch from printing the 4,000,000-byte input's 3,000,000-byte output;
    // only the output size is reported.
    EXPECT_TRUE(r.out == expected + "\n") << "output of " << r.out.size() << " bytes differs";
}

TEST(Robustness, HugeCommentAndString)
{
    std::string text(3000000, 'x');
    // A three-million-byte comment and string must come through unchanged, the string's grave and
    // apostrophe becoming double quotes.
    tuvolk_result r = run_tuvolk({}, "'comment' " + text + "; `" + text + "'", scratch_dir());
    EXPECT_EQ(r.status, 0);
    EXPECT_TRUE(r.out == "comment " + text + "; \"" + text + "\"\n");
}

TEST(Robustness, LongestIdentifier)
{
    // 999 letters and digits make one identifier or number, in every
    // representation.
    std::string ident = "a" + std::string(998, '9');
    for (const char *opt : {"-c", "-f"}) {
        tuvolk_result r = run_tuvolk({opt}, ident + ";" + std::string(999, '7'), scratch_dir());
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(r.err, "");
        EXPECT_TRUE(r.out == ident + ";" + std::string(999, '7') + "\n");
    }
}

TEST(Robustness, VeryLongIdentifiers)
{
    // Copied whole, in every representation; the translator is the judge of
    // their length. Only the first piece gets a blank before it, and a tail that
    // spells a keyword is not broken up.
    for (const char *opt : {"-c", "-f", "-m", "-u"}) {
        for (size_t n : {1000, 100000}) {
            // The tails end the name with a plain letter, with a keyword spelling and with a
            // digit.
            for (const std::string &tail : {std::string("q"), std::string("end"), std::string("5")}) {
                std::string ident = std::string(n, 'q') + tail;
                tuvolk_result r = run_tuvolk({opt}, "x := " + ident + ";\n" + ident + " := 1\n", scratch_dir());
                EXPECT_EQ(r.status, 0) << r.err;
                EXPECT_EQ(r.err, "");
                EXPECT_TRUE(r.out == "x := " + ident + ";\n" + ident + " := 1\n") << opt << " " << n << tail;
            }
        }
    }
}

} // namespace
