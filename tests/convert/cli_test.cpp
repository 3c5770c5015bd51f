// The command line of tuvolk: options, help and version texts, file names,
// the messages that end a run and the exit status.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "tuvolk_run.h"

namespace {

// Expected standard output of a help run, compared byte for byte by both help cases, so any change
// to the program's help wording must be repeated here.
const char help_text[] = "Usage: tuvolk [options...] [filename]\n"
                         "\n"
                         "Options:\n"
                         "   -c, --classic        classic representation used (default)\n"
                         "   -f, --free-coding    free representation used (excluding operators)\n"
                         "   -h, --help           display this help information and exit(0)\n"
                         "   -i, --ignore-case    convert to lower case\n"
                         "   -m, --more-free      free representation used (including operators)\n"
                         "   -o filename, --output filename\n"
                         "                        send converted Algol 60 program to filename\n"
                         "   -s, --old-sc         recognize ., as semicolon\n"
                         "   -t, --old-ten        recognize single apostrophe as ten symbol\n"
                         "   -u, --unicode        publication representation used (UTF-8)\n"
                         "   -v, --version        display converter version and exit(0)\n"
                         "\n"
                         "Please report bugs to <algol60-bugs@example.org>.\n";

// What a run must leave behind: status, both streams, and whether it made
// a file. `out` is compared only when given.
struct cli_case {
    // Becomes the test's parameter name through the lambdas passed to the two suite
    // instantiations, so it must be unique within its suite and use only letters, digits and
    // underscores.
    const char *name;
    // Arguments in order, without the program name; an empty string is passed as a real argument,
    // as in EmptyNameMeansStdin.
    std::vector<std::string> args;
    // Fed to standard input; an empty string gives the program no input at all.
    std::string input;
    // Expected exit status: the cases use 0 for a finished conversion or a help run and 1 for
    // every failure.
    int status;
    // A null pointer skips the standard output check, while an empty string demands that nothing
    // at all is written there.
    const char *out;
    // Always compared in full, so an unexpected warning fails the case; every expected message
    // ends with a newline.
    std::string err;
};

// GoogleTest finds this overload by argument-dependent lookup and uses it when reporting a failing
// parameter, so the case name is shown instead of a byte dump of the struct.
void PrintTo(const cli_case &c, std::ostream *os) { *os << c.name; }

// Holds no state; it only ties the parameterized test to cli_case so both instantiations below
// share one test body.
class CommandLine : public testing::TestWithParam<cli_case> {};

// Each case gets a fresh scratch directory, and relative names in args such as bad.a60 resolve
// there, as the expected diagnostics show.
TEST_P(CommandLine, Runs)
{
    const cli_case &c = GetParam();
    std::string dir = scratch_dir();
    // Classic program; converted, it gives "begin x end", the output expected by InputFile and
    // EmptyInputNameThenName.
    write_file(dir + "/prog.a60", "'begin' x 'end'\n");
    // Uses the word less, which becomes < only under -m, as OptionsAfterFileName checks.
    write_file(dir + "/free.a60", "begin x less y end\n");
    write_file(dir + "/bad.a60", "x\n$\n");
    tuvolk_result r = run_tuvolk(c.args, c.input, dir);
    EXPECT_EQ(r.status, c.status);
    // Only checked when the case gives a text.
    if (c.out) {
        EXPECT_EQ(r.out, c.out);
    }
    EXPECT_EQ(r.err, c.err);
}

// Among representation options the last one wins: in Classic, -m then --classic leaves begin
// outside apostrophes as an identifier, written "begi n", and less unchanged. A help option wins
// over an invalid option after it, but not over one before it. In UnicodeThenClassic each byte of
// the two-byte UTF-8 sequence is reported on its own line and the pair becomes two spaces in "x
// y".
const cli_case cli_cases[] = {
    {"NoArguments", {}, "'end'", 0, "end\n", ""},
    {"DiagnosticsNameStdin", {}, "$", 1, " \n", "(stdin):1: character `$' (0x24) not recognized\n"},
    {"DiagnosticsNameInputFile", {"bad.a60"}, "", 1, "x\n \n", "bad.a60:2: character `$' (0x24) not recognized\n"},
    {"MissingInputFile", {"none.a60"}, "", 1, "", "Unable to open input file `none.a60' - No such file or directory\n"},
    {"InputFile", {"prog.a60"}, "", 0, "begin x end\n", ""},
    {"OptionsAfterFileName", {"free.a60", "-m"}, "", 0, "begin x < y end\n", ""},
    {"ShortOptions", {"-f", "-i", "-s", "-t"}, "X., 1'5", 0, "x; 1#5\n", ""},
    {"LongOptions", {"--free-coding", "--ignore-case", "--old-sc", "--old-ten"}, "X., 1'5", 0, "x; 1#5\n", ""},
    {"MoreFree", {"--more-free"}, "a less b", 0, "a < b\n", ""},
    {"Classic", {"-m", "--classic"}, "x begin a less b", 0, "x begi n a less b\n", ""},
    {"UnicodeThenClassic",
     {"-u", "-c"},
     "x\xC3\x97y",
     1,
     "x  y\n",
     "(stdin):1: character `\xC3' (0xC3) not recognized\n(stdin):1: character `\x97' (0x97) not recognized\n"},
    {"ClassicThenUnicode", {"-c", "--unicode"}, "x\xC3\x97y", 0, "x*y\n", ""},
    {"FreeThenUnicode",
     {"-f", "-u"},
     "x 'begin' real",
     0,
     "x begin rea l\n",
     "(stdin):1: warning: identifier `real' is a keyword of the reference representation; written as `rea l'\n"},
    {"FreeAfterMore", {"-m", "-f"}, "begin a less b", 0, "begin a less b\n", ""},
    {"Help", {"-h", "-x", "nofile"}, "", 0, help_text, ""},
    {"LongHelp", {"-i", "--help"}, "", 0, help_text, ""},
    {"InvalidOptionBeforeHelp", {"-x", "-h"}, "", 1, "", "Invalid option `-x'; try tuvolk --help\n"},
    {"OptionsAreNotCombined", {"-fi"}, "", 1, "", "Invalid option `-fi'; try tuvolk --help\n"},
    {"OptionsMatchCase", {"-F"}, "", 1, "", "Invalid option `-F'; try tuvolk --help\n"},
    {"NoValueAttached", {"--output=x"}, "", 1, "", "Invalid option `--output=x'; try tuvolk --help\n"},
    {"DashAlone", {"-"}, "", 1, "", "Invalid option `-'; try tuvolk --help\n"},
    {"DoubleDash", {"--"}, "", 1, "", "Invalid option `--'; try tuvolk --help\n"},
    {"OutputNameMissing", {"-o"}, "", 1, "", "No output file name specified\n"},
    {"LongOutputNameMissing", {"prog.a60", "--output"}, "", 1, "", "No output file name specified\n"},
    {"TwoOutputFiles", {"-o", "a.alg", "--output", "b.alg"}, "", 1, "", "Only one output file allowed\n"},
    {"TwoInputFiles", {"prog.a60", "free.a60"}, "", 1, "", "Only one input file allowed\n"},
    {"EmptyNameMeansStdin", {"", "-o", "", "-o", "x.alg", "-o"}, "", 1, "", "No output file name specified\n"},
    {"EmptyInputNameThenName", {"", "prog.a60"}, "'q'", 0, "begin x end\n", ""},
    {"ReadError", {"."}, "", 1, "", "Read error on `.' - Is a directory\n"},
    {"OutputCannotBeOpened",
     {"-o", "no/such/dir.alg"},
     "",
     1,
     "",
     "Unable to open output file `no/such/dir.alg' - No such file or directory\n"},
    {"WriteError",
     {"-o", "/dev/full", "prog.a60"},
     "",
     1,
     "",
     "Write error on `/dev/full' - No space left on device\n"},
};
// The lambda names each test after its case, giving for example Cli/CommandLine.Runs/NoArguments.
INSTANTIATE_TEST_SUITE_P(Cli, CommandLine, testing::ValuesIn(cli_cases),
                         [](const testing::TestParamInfo<cli_case> &info) { return info.param.name; });

// A program in another representation than the one chosen: one message that
// names the representation and the option, and nothing converted.
const char publication_message[] =
    "the input looks like the publication representation (underlined keywords); use tuvolk -u\n";
// The %s receives the keyword found as a plain word; message() fills it in.
const char reference_message[] =
    "the input looks like the reference representation or a free one (keyword `%s' as a plain word); give it to "
    "olpran as it is, or use tuvolk -f\n";
// Has no conversion, so the word argument of message() is ignored for it.
const char classic_message[] =
    "the input looks like the classic representation (keywords between apostrophes); use tuvolk -c or no option\n";

// Builds an expected diagnostic: the file-and-line prefix, then the format with word substituted.
// For example, message("(stdin):1: ", reference_message, "real") yields "(stdin):1: the input
// looks like the reference representation ... (keyword `real' as a plain word) ...".
std::string message(const char *prefix, const char *format, const char *word = "")
{
    char buf[512];
    // snprintf keeps at most 511 characters of the formatted text.
    snprintf(buf, sizeof buf, format, word);
    return prefix + std::string(buf);
}

const cli_case representation_cases[] = {
    {"PublicationAsClassic",
     {},
     "\nb\xCC\xB2\xCC\xB2"
     "e\xCC\xB2 x $ \xC3\x97",
     1,
     "",
     message("(stdin):2: ", publication_message)},
    {"PublicationAsFree", {"-m"}, "x\xCC\xB2", 1, "", message("(stdin):1: ", publication_message)},
    {"ReferenceAsClassic",
     {},
     "\n  begin real x; x := 1 end\n",
     1,
     "",
     message("(stdin):2: ", reference_message, "begin")},
    {"ReferenceAsPublication",
     {"-u"},
     "comment x;\nbegin end",
     1,
     "",
     message("(stdin):1: ", reference_message, "comment")},
    {"PrecompiledAsClassic", {}, "real procedure f(x);", 1, "", message("(stdin):1: ", reference_message, "real")},
    {"ClassicAsFree", {"-f"}, "'BEGIN' 'REAL' X; 'End'", 1, "", message("(stdin):1: ", classic_message)},
    {"ClassicAsMoreFree",
     {"-m"},
     "\xEF\xBB\xBF\n' comment' x; ' b e g i n ' 'end'",
     1,
     "",
     message("(stdin):2: ", classic_message)},
    // Labels before the first symbol are passed over, and a carriage return
    // alone ends a line, as in every other message.
    {"LabelBeforeReference",
     {},
     "L: begin real x; x := 1 end\n",
     1,
     "",
     message("(stdin):1: ", reference_message, "begin")},
    {"LabelBeforeClassicAsFree", {"-f"}, "L1 : L2:\n'BEGIN' X 'END'", 1, "", message("(stdin):2: ", classic_message)},
    {"CarriageReturnLines", {"-m"}, "\r\r'BEGIN' 'REAL' X; 'END'\r", 1, "", message("(stdin):3: ", classic_message)},
    // Not plainly another representation: converted as asked.
    {"FreeWithEndInString",
     {"-f"},
     "'begin' outstring(1, \"'end'\") end",
     0,
     "begin outstring(1, \"'end'\") end\n",
     ""},
    {"LabelBeforeClassic", {}, "begin: 'begin' 'end'", 0, "begi n :begin end\n", ""},
    {"FreeWithApostropheWords", {"-f"}, "'begin' x end", 0, "begin x end\n", ""},
    {"PublicationWithoutUnderlines", {"-u"}, "x := a × b", 0, "x := a * b\n", ""},
};
// Same fixture and naming lambda, under the prefix Representation.
INSTANTIATE_TEST_SUITE_P(Representation, CommandLine, testing::ValuesIn(representation_cases),
                         [](const testing::TestParamInfo<cli_case> &info) { return info.param.name; });

TEST(CommandLine, PublicationFoundLater)
{
    // Beyond the head of the input, the first underlined letter ends the run:
    // with -o nothing is made.
    std::string dir = scratch_dir();
    std::string input = std::string(5000, '\n') + "'begin' x := y \xC3\x97 2; 'end' " +
                        "e\xCC\xB2n\xCC\xB2"
                        "d\xCC\xB2\n";
    tuvolk_result r = run_tuvolk({"-o", "out.alg"}, input, dir);
    EXPECT_EQ(r.status, 1);
    // The two byte diagnostics come first because the multiplication sign precedes the underlined
    // letters on that line, so conversion is already under way when the run stops.
    EXPECT_EQ(r.err, "(stdin):5001: character `\xC3' (0xC3) not recognized\n"
                     "(stdin):5001: character `\x97' (0x97) not recognized\n" +
                         message("(stdin):5001: ", publication_message));
    // Converted text was already produced, yet no output file remains.
    EXPECT_FALSE(file_exists(dir + "/out.alg"));
}

TEST(CommandLine, VersionText)
{
    for (const char *opt : {"-v", "--version"}) {
        // The invalid -x after the version option is not reported, as with help.
        tuvolk_result r = run_tuvolk({opt, "-x"}, "", scratch_dir());
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(r.err, "");
        // Only the first line is compared exactly; if the output had no newline, find returns
        // npos, npos + 1 wraps to 0, the substring is empty and the check fails.
        EXPECT_EQ(r.out.substr(0, r.out.find('\n') + 1), "TUVOLK -- Algol 60 Converter, Version 2.5\n");
        // More than one newline means at least one line follows the banner.
        EXPECT_GT(std::count(r.out.begin(), r.out.end(), '\n'), 1) << "a notice follows the banner";
    }
}

TEST(CommandLine, OutputFile)
{
    std::string dir = scratch_dir();
    tuvolk_result r = run_tuvolk({"-o", "out.alg"}, "'begin' 'end'", dir);
    EXPECT_EQ(r.status, 0);
    // With -o, standard output stays empty.
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(read_file(dir + "/out.alg"), "begin end\n");

    // An existing file is emptied first.
    write_file(dir + "/out.alg", "a much longer text than the new one\n\n\n");
    // The new text is much shorter; without truncation, the tail of the longer text would remain
    // after "x\n".
    r = run_tuvolk({"--output", "out.alg"}, "x", dir);
    EXPECT_EQ(read_file(dir + "/out.alg"), "x\n");
}

TEST(CommandLine, OutputNameAfterDashO)
{
    // "-c" after -o is the output file's name, not the option.
    std::string dir = scratch_dir();
    // Under -f, begin and end are keywords, so the text passes through unchanged into a file
    // literally named -c.
    tuvolk_result r = run_tuvolk({"-f", "-o", "-c"}, "begin x end", dir);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(read_file(dir + "/-c"), "begin x end\n");
}

TEST(CommandLine, FailedRunLeavesOutputFileAlone)
{
    // The output is made under another name and takes the place of the file
    // named only when the run succeeds.
    std::string dir = scratch_dir();
    write_file(dir + "/out.alg", "earlier\n");
    tuvolk_result r = run_tuvolk({"-o", "out.alg"}, "a $ b;\n'end'\n", dir);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(read_file(dir + "/out.alg"), "earlier\n");
    // A failed run with a new name creates nothing at all.
    r = run_tuvolk({"-o", "new.alg"}, "a $ b;\n", dir);
    EXPECT_EQ(r.status, 1);
    EXPECT_FALSE(file_exists(dir + "/new.alg"));
    // A successful run replaces the earlier content completely.
    r = run_tuvolk({"-o", "out.alg"}, "x :=\n", dir);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(read_file(dir + "/out.alg"), "x :=\n");
    // No temporary file is left behind.
    std::vector<std::string> names;
    // The listing order is unspecified, but with exactly one entry expected the order does not
    // matter; any leftover temporary file or new.alg would show up here.
    for (const auto &entry : std::filesystem::directory_iterator(dir))
        names.push_back(entry.path().filename());
    EXPECT_EQ(names, std::vector<std::string>{"out.alg"});
}

TEST(CommandLine, OutputKeepsPermissions)
{
    std::string dir = scratch_dir();
    write_file(dir + "/out.alg", "earlier\n");
    // The replaced file's mode must carry over to the new file, even though the new file is
    // written under another name first.
    ASSERT_EQ(chmod((dir + "/out.alg").c_str(), 0640), 0);
    ASSERT_EQ(run_tuvolk({"-o", "out.alg"}, "x\n", dir).status, 0);
    struct stat st;
    ASSERT_EQ(stat((dir + "/out.alg").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
    EXPECT_EQ(run_tuvolk({"-o", "fresh.alg"}, "x\n", dir).status, 0);
    ASSERT_EQ(stat((dir + "/fresh.alg").c_str(), &st), 0);
    // At least one of the group and other read bits must be set; this holds only if the umask of
    // the test environment leaves them.
    EXPECT_NE(st.st_mode & 0044, 0u) << "a new file is readable by others, as the umask allows";
}

TEST(CommandLine, NoFileMadeOnFailure)
{
    std::string dir = scratch_dir();
    // Three runs fail for different reasons: a second -o, a missing input file and an invalid
    // option. In each case no named output file may appear.
    EXPECT_EQ(run_tuvolk({"-o", "a.alg", "-o", "b.alg"}, "", dir).status, 1);
    EXPECT_EQ(run_tuvolk({"-o", "c.alg", "missing.a60"}, "", dir).status, 1);
    EXPECT_EQ(run_tuvolk({"-o", "d.alg", "-q"}, "", dir).status, 1);
    for (const char *f : {"a.alg", "b.alg", "c.alg", "d.alg"})
        EXPECT_FALSE(file_exists(dir + "/" + f)) << f;
}

TEST(CommandLine, OutputIsNeverTheInput)
{
    // Opening the output would empty the program before it is read.
    std::string dir = scratch_dir();
    write_file(dir + "/prog.a60", "'begin' 'end'\n");
    // The two names differ as strings yet denote one file, so a plain comparison of the names
    // would not catch this case.
    tuvolk_result r = run_tuvolk({"-o", "./prog.a60", "prog.a60"}, "", dir);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "Output file `./prog.a60' is the input file\n");
    // The input keeps its content, so the check happens before the output is opened.
    EXPECT_EQ(read_file(dir + "/prog.a60"), "'begin' 'end'\n");
}

} // namespace
