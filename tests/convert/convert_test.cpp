// Conversion cases: an input in the classic or a free representation, the
// options, and exactly what tuvolk must write to standard output and
// standard error. The exit status is 1 when there are diagnostics, else 0.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "tuvolk_run.h"

using namespace std::string_literals;

namespace {

// One conversion case: the arguments, the bytes given on standard input, and the exact text
// expected on standard output and standard error. The exit status is not stored; the test derives
// it from errors.
struct convert_case {
    // Also the last part of the generated test name, through case_name. It must therefore be
    // unique within its table and use only letters, digits and underscores, as gtest requires of
    // parameter names.
    const char *name;
    // Each string is one argument, e.g. {"-f", "-i"}. An empty list gives the defaults that the
    // classic cases run with.
    std::vector<std::string> options;
    // Raw bytes. An embedded NUL needs the s suffix, as in NulByte, so that the std::string keeps
    // its full length instead of stopping at the first zero.
    std::string input;
    // Every expected output in these tables ends with a newline, even for empty input, whose
    // output is just "\n".
    std::string output;
    // Diagnostics in order, one per line, each "(stdin):<line>: <message>". Lines containing ":
    // warning: " do not count as errors when the status is checked.
    std::string errors;
};

// Lets gtest print a failing parameter by its name instead of a byte dump of the struct.
void PrintTo(const convert_case &c, std::ostream *os) { *os << c.name; }

// Gives each instantiated test a readable name, e.g.
// Classic/Convert.WritesReferenceRepresentation/EmptyWord.
std::string case_name(const testing::TestParamInfo<convert_case> &info) { return info.param.name; }

// An empty fixture that only ties the test to convert_case parameters, so each table below can be
// instantiated with it.
class Convert : public testing::TestWithParam<convert_case> {};

TEST_P(Convert, WritesReferenceRepresentation)
{
    const convert_case &c = GetParam();
    // Each case gets a fresh scratch directory as its working directory, so no case sees files
    // another one left behind.
    tuvolk_result r = run_tuvolk(c.options, c.input, scratch_dir());
    // Compared whole, final newline included, so a missing or extra blank fails the case.
    EXPECT_EQ(r.out, c.output);
    EXPECT_EQ(r.err, c.errors);
    // Warnings alone leave the exit status 0.
    bool has_error = false;
    std::istringstream lines(c.errors);
    for (std::string line; std::getline(lines, line);)
        has_error |= line.find(": warning: ") == std::string::npos;
    EXPECT_EQ(r.status, has_error ? 1 : 0);
}

// The classic representation: keywords between apostrophes.
const convert_case classic_cases[] = {
    {"KeywordsInAnyCase", {}, "'BEGIN' 'REAL' X; X := 1 'END'", "begin real X; X := 1 end\n", ""},
    {"IgnoreCaseLowersIdentifiers", {"-i"}, "'BEGIN' 'REAL' X; X := 1 'END'", "begin real x; x := 1 end\n", ""},
    {"WhiteSpaceInsideApostrophesComesFirst",
     {},
     "'Begin' 'Boolean' 'go to' 'GO TO' 'goto' 'begin\n'",
     "begin Boolean  go to  go to go to \nbegin\n",
     ""},
    {"GoAloneIsNoKeyword", {}, "x 'go' L", "x  L\n", "(stdin):1: keyword `go' not recognized\n"},
    {"OperatorWords", {}, "a'/'b a**2 a'power'2 a'less'b", "a%b a^2 a^2 a<b\n", ""},
    {"MoreOperatorWords",
     {},
     "a'div'b'pow'c'notgreater'd'equal'e'notless'f'greater'g'notequal'h",
     "a%b^c<=d=e>=f>g!=h\n",
     ""},
    {"LogicalOperatorWords", {}, "p'equiv'q'impl'r'or's'and''not't", "p==q->r|s&!t\n", ""},
    {"OperatorCharacters", {}, "a+b-c*d/e%f^g|h&!i#j,k;l[m]", "a+b-c*d/e%f^g|h&!i#j,k;l[m]\n", ""},
    {"TenWord", {}, "1'10'5 2.5'10'-3", "1#5 2.5#-3\n", ""},
    {"OldTen", {"-t"}, "1'5 1'-5 2' +3", "1#5 1#-5 2 #+3\n", ""},
    {"OldTenReadsTenWordAsTenAndNumber",
     {"-t"},
     "'10'",
     "#10\n",
     "(stdin):1: closing apostrophe missing\n(stdin):1: keyword `' not recognized\n"},
    {"SubscriptsAndFullStops", {}, "a(/i/) x..=y L..x x.=y", "a[i] x:=y L:x x:=y\n", ""},
    {"WhiteSpaceInsidePairsMovesAhead", {}, "a < = b a( / i / ) x . . = y", "a  <= b a [ i  ] x   := y\n", ""},
    {"SingleOfAPairBeforeAWord", {}, "L: 'begin' a - b", "L :begin a  -b\n", ""},
    {"DecimalPoints", {}, "3.14 .5", "3.14 .5\n", ""},
    {"FullStopCommaIsNoSemicolonByDefault", {}, "x., y", "x., y\n", ""},
    {"OldSemicolon", {"-s"}, "x., y", "x; y\n", ""},
    {"OldSemicolonEndsComment", {"-s"}, "'comment' abc., x", "comment abc; x\n", ""},
    {"CommentGetsBlankAfterKeyword", {}, "'comment'abc; x", "comment abc; x\n", ""},
    {"OldSemicolonNotTestedAfterFullStop", {"-s"}, "'comment' a..,b; c", "comment a..,b; c\n", ""},
    {"OldSemicolonFullStopBeforeBlank", {"-s"}, "'comment' a. b;", "comment a .b;\n", ""},
    {"OldSemicolonFullStopAtEnd", {"-s"}, "'comment' abc.", "comment abc.;\n", ""},
    {"CommentClosedAtEndOfInput", {}, "'comment' runs on", "comment runs on;\n", ""},
    {"CommentTextCopiedAsItIs", {}, "'comment' 'begin' END \"x$;y", "comment 'begin' END \"x$;y\n", ""},
    {"UnknownWordTruncated", {}, "'abcdefghijklm'", "\n", "(stdin):1: keyword `abcdefghijk...' not recognized\n"},
    {"EmptyWord", {}, "''", "\n", "(stdin):1: keyword `' not recognized\n"},
    {"ClosingApostropheMissingAtEnd", {}, "'begin", "begin\n", "(stdin):1: closing apostrophe missing\n"},
    {"OpenWordRunsOnToNextApostrophe",
     {},
     "'begin x := 1; 'end'",
     "    en d\n",
     "(stdin):1: keyword `beginx:=1;' not recognized\n"
     "(stdin):1: closing apostrophe missing\n"
     "(stdin):1: keyword `' not recognized\n"},
    {"HighByteEndsWord",
     {},
     "'begin\x80x",
     "begin x\n",
     "(stdin):1: closing apostrophe missing\n(stdin):1: character `\x80' (0x80) not recognized\n"},
    {"GraveStringEndsAtApostrophe",
     {},
     "`it's' x",
     "\"it\"s \n",
     "(stdin):1: closing apostrophe missing\n(stdin):1: keyword `x' not recognized\n"},
    {"StringsInBothQuotes", {}, "s(`a b', \"c'd\")", "s(\"a b\", \"c'd\")\n", ""},
    {"DoubleQuoteInGraveStringEscaped", {}, "`say \"hi\"'", "\"say \\\"hi\\\"\"\n", ""},
    {"BackslashPairsCopied", {}, "\"say \\\"hi\\\" \\n\" `\\''", "\"say \\\"hi\\\" \\n\" \"\\'\"\n", ""},
    {"NewlineInString",
     {},
     "x := \"ab\ncd\";\n",
     "x := \"ab?cd\";\n",
     "(stdin):2: invalid control character 0x0A in string\n"},
    {"TabInString", {}, "\"a\tb\"", "\"a?b\"\n", "(stdin):1: invalid control character 0x09 in string\n"},
    {"BackslashNewlineInString", {}, "x := \"ab\\\ncd\";\n", "x := \"ab\\\ncd\";\n", ""},
    {"StringClosedAtEndOfInput", {}, "x := \"abc", "x := \"abc\"\n", ""},
    {"BackslashAtEndOfInput", {}, "\"ab\\", "\"ab\\\"\n", ""},
    {"StringKeepsCaseAndWords", {"-i"}, "\"'BEGIN' X\" X", "\"'BEGIN' X\" x\n", ""},
    {"UnrecognizedCharacter", {}, "a $ b", "a   b\n", "(stdin):1: character `$' (0x24) not recognized\n"},
    {"UnrecognizedCharacters",
     {},
     "?@\\_{}~\xE9",
     "        \n",
     "(stdin):1: character `?' (0x3F) not recognized\n"
     "(stdin):1: character `@' (0x40) not recognized\n"
     "(stdin):1: character `\\' (0x5C) not recognized\n"
     "(stdin):1: character `_' (0x5F) not recognized\n"
     "(stdin):1: character `{' (0x7B) not recognized\n"
     "(stdin):1: character `}' (0x7D) not recognized\n"
     "(stdin):1: character `~' (0x7E) not recognized\n"
     "(stdin):1: character `\xE9' (0xE9) not recognized\n"},
};
// Classic suite. GoAloneIsNoKeyword shows that an unknown word is reported and dropped while the
// blanks around it stay, so "x 'go' L" becomes "x  L". UnknownWordTruncated shows that a word over
// eleven characters is reported as its first eleven plus "...": the 13 letters of 'abcdefghijklm'
// give "abcdefghijk...". TenWord maps '10' to #, so 1'10'5 is written 1#5.
INSTANTIATE_TEST_SUITE_P(Classic, Convert, testing::ValuesIn(classic_cases), case_name);

// Strings nest when their two quotes differ.
const convert_case nested_cases[] = {
    {"NestedString", {}, "s(`A `B' C')", "s(\"A `B' C\")\n", ""},
    {"NestedTwice", {}, "`a `b `c' d' e' x", "\"a `b `c' d' e\" x\n", ""},
    {"ApostropheClosesInnermost",
     {},
     "`a `it's' b' x",
     "\"a `it's\" b \n",
     "(stdin):1: closing apostrophe missing\n(stdin):1: keyword `x' not recognized\n"},
    {"NestedLeftOpenAtEnd", {}, "`a `b' c", "\"a `b' c\"\n", ""},
    {"DoubleQuotesDoNotNest", {}, "\"a `b\" x", "\"a `b\" x\n", ""},
};
// Nested suite. A grave opens a level and an apostrophe closes the innermost one. In
// ApostropheClosesInnermost, the apostrophe of "it's" closes `it, the next apostrophe closes the
// outer string, giving "a `it's", and the last apostrophe opens a keyword x that is never closed,
// hence both diagnostics. Double quotes open no level, as DoubleQuotesDoNotNest shows.
INSTANTIATE_TEST_SUITE_P(Nested, Convert, testing::ValuesIn(nested_cases), case_name);

// A word of the publication representation: each letter underlined.
std::string U(const std::string &word)
{
    // Works byte by byte, appending the two UTF-8 bytes of U+0332 after every byte but a blank, so
    // it suits ASCII words like every argument passed here. U("go to") is 13 bytes: each of the
    // four letters is followed by the two underline bytes, and the blank is left bare.
    std::string s;
    for (char ch : word) {
        s += ch;
        if (ch != ' ')
            s += "\xCC\xB2";
    }
    return s;
}

// The one option shared by every case of the publication table.
const std::vector<std::string> u = {"-u"};

// The publication representation, in UTF-8.
const convert_case publication_cases[] = {
    {"UnderlinedKeywords", u, U("begin") + " " + U("real") + " x; x := 1 " + U("end"), "begin real x; x := 1 end\n",
     ""},
    {"AllKeywords", u,
     U("array") + " " + U("Boolean") + " " + U("code") + " " + U("do") + " " + U("else") + " " + U("false") + " " +
         U("for") + " " + U("if") + " " + U("integer") + " " + U("label") + " " + U("own") + " " + U("procedure") +
         " " + U("step") + " " + U("string") + " " + U("switch") + " " + U("then") + " " + U("true") + " " +
         U("until") + " " + U("value") + " " + U("while") + " " + U("BOOLEAN"),
     "array Boolean code do else false for if integer label own procedure step string switch then true until value "
     "while Boolean\n",
     ""},
    {"GoTo", u,
     U("go") + " " + U("to") + " L; " + U("goto") + " L; " + U("go") + "  " + U("to") + " L; " + U("go to") + " L",
     " go to L; go to L;   go to L;  go to L\n", ""},
    {"UnderlinedBlankBetweenGoAndTo", u, U("go") + " \xCC\xB2" + U("to") + " L", " go to L\n", ""},
    {"GoAlone", u, U("go") + " x; " + U("go"), " x; \n",
     "(stdin):1: keyword `go' not recognized\n(stdin):1: keyword `go' not recognized\n"},
    {"UnknownUnderlinedWord", u, U("begun") + " " + U("abcdefghijklm"), " \n",
     "(stdin):1: keyword `begun' not recognized\n(stdin):1: keyword `abcdefghijk...' not recognized\n"},
    {"KeywordsAgainstIdentifiers", u, "x" + U("do") + "y " + U("begin") + "z", "x do y begin z\n", ""},
    {"OperatorWords", u,
     "a " + U("div") + " b " + U("and") + " c " + U("or") + " d " + U("not") + " e " + U("impl") + " f " + U("equiv") +
         " g " + U("power") + " h",
     "a % b & c | d ! e -> f == g ^ h\n", ""},
    {"OperatorCharacters", u, "a × b ÷ c ↑ d ≤ e ≥ f ≠ g ¬ h ∧ i ∨ j ⊃ k ≡ l − m < n > o = p / q + r",
     "a * b % c ^ d <= e >= f != g ! h & i | j -> k == l - m < n > o = p / q + r\n", ""},
    {"Assignment", u, "x ≔ 1; y := 2", "x := 1; y := 2\n", ""},
    {"TenSymbols", u, "1.5⏨3 2₁₀-1 3@2 .5⏨+4", "1.5#3 2#-1 3#2 .5#+4\n", ""},
    {"StandIns", u, "a |= b |^ c _: d _< e _> f _= g _~ h | i", "a != b ^ c % d <= e >= f == g -> h | i\n", ""},
    {"Strings", u, "s(‘A ‘B’ C’, `a `b' c', |<a |<b|> c|>, \"d\")",
     "s(\"A ‘B’ C\", \"a `b' c\", \"a |<b|> c\", \"d\")\n", ""},
    {"StringCharacters", u, "‘say \"×\" |‘it's’", "\"say \\\"×\\\" |‘it's’\"\n", ""},
    {"LoneBarsInBarString", u, "|<a|b||>|", "\"a|b|\"|\n", ""},
    {"ClosingBarQuoteAlone", u, "a |> b", "a  b\n", "(stdin):1: closing string quote `|>' without an opening one\n"},
    {"Comment", u, U("comment") + " a ‘b’ × " + U("end") + "; x", "comment a ‘b’ × " + U("end") + "; x\n", ""},
    {"CommentOfUnderlinedWords", u, U("comment") + " " + U("end") + " x;", "comment " + U("end") + " x;\n", ""},
    {"IdentifiersWithBlanks", u, "step size := new value\n  + 1", "ste p size := new valu e\n  + 1\n", ""},
    {"IdentifierSpellingKeyword", u, "x := 1;\nvalue := step; value := 2; v a l u e := 3; e n d := 4",
     "x := 1;\nvalu e := ste p; valu e := 2; v a l u e := 3; e n d := 4\n",
     "(stdin):2: warning: identifier `value' is a keyword of the reference representation; written as `valu e'\n"
     "(stdin):2: warning: identifier `step' is a keyword of the reference representation; written as `ste p'\n"
     "(stdin):2: warning: identifier `end' is a keyword of the reference representation; written as `e n d'\n"},
    {"UnknownCharacters", u, "a ☃ b _ c ₁2 ’ 𝔄 é", "a   b   c  2      \n",
     "(stdin):1: character `☃' (U+2603) not recognized\n"
     "(stdin):1: character `_' (0x5F) not recognized\n"
     "(stdin):1: character `₁' (U+2081) not recognized\n"
     "(stdin):1: character `’' (U+2019) not recognized\n"
     "(stdin):1: character `𝔄' (U+1D504) not recognized\n"
     "(stdin):1: character `é' (U+00E9) not recognized\n"},
    {"InvalidUtf8", u, "a \xFF b\n\xE2\x82 c \xC0\xAF d \xED\xA0\x80 e \xCC", "a   b\n  c    d   e  \n",
     "(stdin):1: invalid UTF-8 byte 0xFF\n"
     "(stdin):2: invalid UTF-8 byte 0xE2\n"
     "(stdin):2: invalid UTF-8 byte 0xC0\n"
     "(stdin):2: invalid UTF-8 byte 0xAF\n"
     "(stdin):2: invalid UTF-8 byte 0xED\n"
     "(stdin):2: invalid UTF-8 byte 0xCC\n"},
    {"StrayLowLine", u, "1\xCC\xB2", "1 \n", "(stdin):1: character `\xCC\xB2' (U+0332) not recognized\n"},
    {"ByteOrderMarkAndNoBreakSpace", u, "\xEF\xBB\xBF" + U("begin") + "\xC2\xA0x", "begin x\n", ""},
    {"LineEnds", u, "a\r\nb\rc\n‘d\r’", "a\nb\nc\n\"d?\"\n", "(stdin):5: invalid control character 0x0A in string\n"},
    {"ClassicWordsStillRead", u, "'begin' 'REAL' x", "begin real x\n", ""},
};
INSTANTIATE_TEST_SUITE_P(Publication, Convert, testing::ValuesIn(publication_cases), case_name);

// The short forms of the relations in the classic representation.
const convert_case short_form_cases[] = {
    {"Relations", {}, "a'LT'b'le'c'EQ'd'Ge'e'GT'f'NE'g", "a<b<=c=d>=e>f!=g\n", ""},
};
// The two-letter relation words are read in any mix of case, 'LT' as well as 'le' and 'Ge'.
INSTANTIATE_TEST_SUITE_P(ShortForms, Convert, testing::ValuesIn(short_form_cases), case_name);

// The character reader: control characters, line counting, the end.
const convert_case reader_cases[] = {
    {"EmptyInput", {}, "", "\n", ""},
    {"NoFinalNewline", {}, "x", "x\n", ""},
    {"FinalNewlineKept", {}, "x\n", "x\n", ""},
    {"BlankLinesKept", {}, "\n\nx\n\n", "\n\nx\n\n", ""},
    {"ControlCharacterReadAsBlank",
     {},
     "a\x01"
     "b\n",
     "a b\n",
     "(stdin):1: invalid control character 0x01\n"},
    {"NulByte", {}, "a\0b"s, "a b\n", "(stdin):1: invalid control character 0x00\n"},
    {"CtrlZInTheMiddle", {}, "a\x1A'end' b", "a end b\n", "(stdin):1: invalid control character 0x1A\n"},
    {"DeleteAndEscape",
     {},
     "\x7F\x1B",
     "  \n",
     "(stdin):1: invalid control character 0x7F\n(stdin):1: invalid control character 0x1B\n"},
    {"LineNumbers",
     {},
     "x;\ny;\n\x02\n'q'\n",
     "x;\ny;\n \n\n",
     "(stdin):3: invalid control character 0x02\n(stdin):4: keyword `q' not recognized\n"},
    {"WhiteSpaceKept", {}, "'begin'\n\tx\v\f;\n", "begin\n\tx\v\f;\n", ""},
    // A carriage return ends a line, and with a line feed after it is one
    // line end.
    {"CarriageReturns", {}, "a\r\nb\rc\r\rd\n\re\r", "a\nb\nc\n\nd\n\ne\n", ""},
    {"CarriageReturnsCountLines",
     {},
     "a\r\nb\rc\r\r$",
     "a\nb\nc\n\n \n",
     "(stdin):5: character `$' (0x24) not recognized\n"},
};
INSTANTIATE_TEST_SUITE_P(Reader, Convert, testing::ValuesIn(reader_cases), case_name);

// The free representations: keywords, and with -m operators, as words.
const convert_case free_cases[] = {
    {"KeywordsAsWords", {"-f"}, "begin real x; x := 1 end", "begin real x; x := 1 end\n", ""},
    {"CaseMatters", {"-f"}, "BEGIN Begin End", "BEGIN Begin End\n", ""},
    {"IgnoreCase", {"-f", "-i"}, "BEGIN Real X; Go To L", "begin real x;  go to l\n", ""},
    {"BothSpellingsOfBoolean", {"-f"}, "Boolean boolean true false", "Boolean Boolean true false\n", ""},
    {"OperatorWordsAreIdentifiersWithF", {"-f"}, "if a less b then", "if a less b then\n", ""},
    {"OperatorWordsWithM", {"-m"}, "if a less b then", "if a < b then\n", ""},
    {"LogicalWords", {"-m"}, "p and not q or r", "p & ! q | r\n", ""},
    {"ArithmeticWords", {"-m"}, "i div 2; x power 2; x pow 2", "i % 2; x ^ 2; x ^ 2\n", ""},
    {"RelationWords",
     {"-m"},
     "a notless b notgreater c equal d notequal e greater f equiv g impl h",
     "a >= b <= c = d != e > f == g -> h\n",
     ""},
    {"GoToWithOneBlank", {"-f"}, "go to L", " go to L\n", ""},
    {"GoToAsOneWord", {"-f"}, "goto L", "go to L\n", ""},
    {"GoToWithTwoBlanks", {"-f"}, "go  to L", "  go to L\n", ""},
    {"GoAloneIsIdentifier", {"-f"}, "go;", "g o;\n", ""},
    {"GoBlanksThenNoWord", {"-f"}, "go ;", " g o;\n", ""},
    {"GoJoinsFollowingWord", {"-f"}, "go tox", " gotox\n", ""},
    {"TabDoesNotJoinGoAndTo", {"-f"}, "go\tto L", "g o\tto L\n", ""},
    {"LongWordsAreIdentifiers", {"-f"}, "notgreater abcdefghijk procedurex", "notgreater abcdefghijk procedurex\n", ""},
    {"TenLetterOperatorWord", {"-m"}, "a notgreater b", "a <= b\n", ""},
    {"WordsWithDigits", {"-f"}, "x1then then3 3then", "x1then then3 3 then\n", ""},
    {"PairsMustBeAdjacent", {"-f"}, "a<=b a< =b", "a<=b a< =b\n", ""},
    {"OldSemicolonMustBeAdjacent", {"-f", "-s"}, "x. ,y x.,y", "x. ,y x;y\n", ""},
    {"ApostropheWordsStillRead", {"-f"}, "'begin' x", "begin x\n", ""},
    {"Comment", {"-f"}, "comment this is text; x", "comment this is text; x\n", ""},
    {"ClassicLastWins", {"-f", "-c"}, "x begin end", "x begi n en d\n", ""},
    {"FreeAfterMore", {"-m", "-f"}, "a less b", "a less b\n", ""},
};
// Free suite. The blanks consumed inside "go to" are written ahead of the keyword: "go to L" gives
// " go to L" and "go  to L" gives two leading blanks. A tab does not join the two words. In
// ClassicLastWins, -c after -f makes begin and end plain identifiers again, so they are written
// "begi n" and "en d".
INSTANTIATE_TEST_SUITE_P(Free, Convert, testing::ValuesIn(free_cases), case_name);

// The writer's layout: identifiers that spell keywords, blanks that keep
// symbols apart, and nothing more.
const convert_case writer_cases[] = {
    {"IdentifiersSpellingKeywords",
     {},
     "end; do; goto; go; boolean; Boolean; comment; true; value",
     "en d; d o; got o; g o; boolea n; Boolea n; commen t; tru e; valu e\n",
     ""},
    {"OtherCaseIsNoKeyword", {}, "END Do BEGIN", "END Do BEGIN\n", ""},
    {"KeywordAfterIdentifier", {}, "x'then' 'then'x;", "x then then x;\n", ""},
    {"NumbersAndKeywords", {}, "'step'1 )1 2a", "step 1 )1 2a\n", ""},
    {"TimesTimes", {"-f"}, "a*'x'*b", "a* *b\n", "(stdin):1: keyword `x' not recognized\n"},
    {"LessEqual", {}, "a'less'=b", "a< =b\n", ""},
    {"ColonEqual", {}, "a:'equal'b", "a: =b\n", ""},
    {"NotEqual", {}, "a'not'=b", "a! =b\n", ""},
    {"MinusGreater", {}, "a-'greater'b", "a- >b\n", ""},
    {"EqualEqual", {}, "a'equal'=b", "a= =b\n", ""},
    {"EquivAfterRelation", {}, "a'less''equiv'b", "a< ==b\n", ""},
    {"MinusNotLess", {}, "a-'notless'b", "a- >=b\n", ""},
    {"NoOtherBlanks", {}, "a:=b<c'greater'd", "a:=b<c>d\n", ""},
    {"StringAfterString", {}, "\"a\"\"b\"`c'", "\"a\" \"b\" \"c\"\n", ""},
    {"StringAfterIdentifier", {}, "x\"a\"y", "x\"a\"y\n", ""},
    {"EndOfInputAfterIdentifier", {}, "abc", "abc\n", ""},
    {"EndOfInputAfterNewline", {}, "'end'\n", "end\n", ""},
};
// Writer suite. A blank is added only where two symbols written side by side would read as one. In
// LessEqual, 'less' followed by = is written "< =", not "<=", while NoOtherBlanks gets none. Two
// strings in a row are separated by a blank, as StringAfterString shows, but a string next to an
// identifier is not.
INSTANTIATE_TEST_SUITE_P(Writer, Convert, testing::ValuesIn(writer_cases), case_name);

} // namespace
