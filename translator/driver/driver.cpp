// The command line, the two passes around the program parser, the head and
// trailer of the output file and its line layout.
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <csignal>
#include <cstring>
#include <ctime>
#include <new>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

#include "declarations/decl.h"
#include "driver/driver.h"
#include "parse/parse.h"
#include "scanner/scanner.h"
#include "sema/sema.h"

namespace driver {

int debug = 0;
int warn = 1;
int time_stamp = 1;
int width = 72;
int errmax = 0;
int line_directives = 0;
int optimize = 0;
int x1_rules = 0;
std::string declarations_file;
std::string in_file, out_file;
FILE *out_stream = nullptr;
int first_pass = 0, second_pass = 0;

static const char banner[] = "OLPRAN -- Algol-to-C Translator, Version 2.5";

static void help(const char *prog)
{
    std::printf("Usage: %s [options...] [filename]\n", prog);
    std::printf("\n"
                "Options:\n"
                "   --caret              show each message at its line and column, with the\n"
                "                        source line and a caret under the place\n"
                "   -d, --debug          run translator in debug mode\n"
                "   -e nnn, --errormax nnn\n"
                "                        maximal error allowance (0 <= nnn <= 255);\n"
                "                        default: -e 0 (continue translation in any case)\n"
                "   -fdiagnostics-color=WHEN\n"
                "                        colour the messages of --caret: auto (on a terminal,\n"
                "                        unless NO_COLOR is set; the default), always, never\n"
                "   -g, --line-directives\n"
                "                        write #line directives, to debug in Algol lines\n"
                "   -h, --help           display this help information and exit(0)\n"
                "   -l nnn, --linewidth nnn\n"
                "                        desirable output line width (50 <= nnn <= 255);\n"
                "                        default: -l 72\n"
                "   -O, --optimize       translate for speed; the program means the same\n"
                "   -o filename, --output filename\n"
                "                        send output C code to filename\n"
                "   -t, --notimestamp    suppress time stamp in output C code\n"
                "   -v, --version        display translator version and exit(0)\n"
                "   -w, --nowarn         suppress all warning messages\n"
                "   -Wname, -Wno-name    give or suppress one warning (--caret shows its name)\n"
                "\n"
                "N.B.  The translator reads input file TWICE, therefore this file should\n"
                "      be assigned to regular file (but not to terminal, pipe, etc.)\n"
                "\n"
                "Please report bugs to <algol60-bugs@example.org>.\n");
}

static void version()
{
    std::printf("                                 Was sich ueberhaupt sagen laesst, laesst\n"
                "                                 sich klar sagen; und wovon man nicht reden\n"
                "                                 kann, darueber muss man schweigen.\n"
                "                                                         Haverlund\n"
                "\n"
                "%s\n"
                "Copyright (C) 2026 the authors of this Algol 60 system.\n"
                "This is free software, distributed under the terms of the MIT licence.\n"
                "There is NO WARRANTY, to the extent permitted by law.\n",
                banner);
}

// A decimal value read as strtol reads it; valid when the whole argument is
// used up and the value lies in lo..hi.  An empty argument reads as 0.
static bool number(const char *arg, int lo, int hi, int *value)
{
    char *end;
    errno = 0;
    long v = std::strtol(arg, &end, 10);
    if (*end != '\0' || errno == ERANGE || v < lo || v > hi)
        return false;
    *value = (int)v;
    return true;
}

static bool is(const char *arg, const char *s, const char *l)
{
    return std::strcmp(arg, s) == 0 || std::strcmp(arg, l) == 0;
}

[[noreturn]] static void fail(const char *fmt, const char *a = "", const char *b = "")
{
    std::fprintf(stderr, fmt, a, b);
    std::exit(1);
}

static void process_command_line(int argc, char **argv)
{
    bool out_given = false;
    for (int i = 1; i < argc; i++) {
        const char *arg = argv[i];
        if (is(arg, "-d", "--debug"))
            debug = 1;
        else if (std::strcmp(arg, "--caret") == 0)
            caret = 1;
        else if (std::strncmp(arg, "-fdiagnostics-color=", 20) == 0) {
            std::string_view when = arg + 20;
            if (when == "auto")
                color = Color::Auto;
            else if (when == "always")
                color = Color::Always;
            else if (when == "never")
                color = Color::Never;
            else
                fail("Invalid argument `%s' of -fdiagnostics-color; use auto, always or never\n", arg + 20);
        } else if (std::strcmp(arg, "-fdiagnostics-color") == 0)
            color = Color::Always;
        else if (std::strcmp(arg, "-fno-diagnostics-color") == 0)
            color = Color::Never;
        else if (is(arg, "-e", "--errormax")) {
            if (++i == argc)
                fail("No error count specified\n");
            if (!number(argv[i], 0, 255, &errmax))
                fail("Invalid error count `%s'\n", argv[i]);
        } else if (is(arg, "-g", "--line-directives"))
            line_directives = 1;
        else if (is(arg, "-h", "--help")) {
            help(argv[0]);
            std::exit(0);
        } else if (is(arg, "-l", "--linewidth")) {
            if (++i == argc)
                fail("No line width specified\n");
            if (!number(argv[i], 50, 255, &width))
                fail("Invalid line width `%s'\n", argv[i]);
        } else if (is(arg, "-O", "--optimize"))
            optimize = 1;
        else if (is(arg, "-o", "--output")) {
            if (++i == argc)
                fail("No output file name specified\n");
            if (out_given)
                fail("Only one output file allowed\n");
            out_given = true;
            out_file = argv[i];
        } else if (std::strcmp(arg, "--x1") == 0)
            // options for olcc's environments, outside the help text
            x1_rules = 1;
        else if (std::strcmp(arg, "--declarations") == 0) {
            if (++i == argc)
                fail("No declarations file specified\n");
            declarations_file = argv[i];
        } else if (is(arg, "-t", "--notimestamp"))
            time_stamp = 0;
        else if (is(arg, "-v", "--version")) {
            version();
            std::exit(0);
        } else if (is(arg, "-w", "--nowarn"))
            warn = 0;
        else if (std::strncmp(arg, "-W", 2) == 0 && arg[2]) {
            bool on = std::strncmp(arg, "-Wno-", 5) != 0;
            if (!set_warning(arg + (on ? 2 : 5), on))
                fail("Unknown warning `%s'; the warnings are missing-newline, comment, pseudo-procedure, "
                     "semicolon-after-program, dummy-statement, unused-variable, unused-procedure, unused-label "
                     "and unused-parameter\n",
                     arg);
        } else if (arg[0] == '-')
            fail("Invalid option `%s'; try %s --help\n", arg, argv[0]);
        else {
            if (!in_file.empty())
                fail("Only one input file allowed\n");
            in_file = arg;
        }
    }
}

// The output must never replace the input it is translated from.
static bool same_file(FILE *in, const std::string &path)
{
    struct stat a, b;
    return fstat(fileno(in), &a) == 0 && stat(path.c_str(), &b) == 0 && a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// A named output file is written under a temporary name in its folder and
// put in place only when the translation succeeds, so that a failure leaves
// an existing file as it was.  Devices and other files that are not regular
// (/dev/null, a pipe) are written directly.
static std::string temp_path;  // the file being written; empty once in place
static std::string final_path; // where it goes: the output file, links resolved

// An interrupted translation removes its temporary file too.
static char temp_for_signal[8192];

static void remove_temp()
{
    temp_for_signal[0] = '\0';
    if (temp_path.empty())
        return;
    // in debug mode the listing is wanted most when the translation fails
    if (debug && err_count > 0) {
        std::fflush(out_stream);
        std::rename(temp_path.c_str(), final_path.c_str());
    } else
        std::remove(temp_path.c_str());
    temp_path.clear();
}

static void on_signal(int sig)
{
    unlink(temp_for_signal);
    signal(sig, SIG_DFL);
    raise(sig);
}

static FILE *open_output()
{
    struct stat st;
    if (stat(out_file.c_str(), &st) == 0) {
        if (S_ISDIR(st.st_mode))
            errno = EISDIR;
        else if (!S_ISREG(st.st_mode))
            return std::fopen(out_file.c_str(), "w");
        else if (access(out_file.c_str(), W_OK) == 0) {
            char *real = realpath(out_file.c_str(), nullptr);
            final_path = real ? real : out_file;
            std::free(real);
        }
        if (final_path.empty())
            return nullptr;
    } else {
        final_path = out_file;
        st.st_mode = 0;
    }
    size_t slash = final_path.rfind('/');
    std::string dir = slash == std::string::npos ? "." : slash == 0 ? "/" : final_path.substr(0, slash);
    std::string name = dir + "/.olpran-XXXXXX";
    int fd = mkstemp(name.data());
    if (fd < 0)
        return nullptr;
    if (st.st_mode == 0) {
        mode_t mask = umask(0);
        umask(mask);
        fchmod(fd, 0666 & ~mask);
    } else
        fchmod(fd, st.st_mode & 07777);
    temp_path = name;
    std::atexit(remove_temp);
    if (name.size() < sizeof temp_for_signal) {
        std::memcpy(temp_for_signal, name.c_str(), name.size() + 1);
        for (int sig : {SIGHUP, SIGINT, SIGTERM, SIGPIPE})
            signal(sig, on_signal);
    }
    return fdopen(fd, "w");
}

// Puts the finished output file in place.
static bool commit_output()
{
    if (temp_path.empty())
        return true;
    temp_for_signal[0] = '\0';
    bool ok = std::rename(temp_path.c_str(), final_path.c_str()) == 0;
    int saved = errno;
    if (!ok)
        std::remove(temp_path.c_str());
    temp_path.clear();
    errno = saved;
    return ok;
}

static void open_streams()
{
    FILE *in;
    if (!in_file.empty()) {
        in = std::fopen(in_file.c_str(), "r");
        if (!in)
            fail("Unable to open input file `%s' - %s\n", in_file.c_str(), std::strerror(errno));
    } else {
        in_file = "(stdin)";
        in = stdin;
    }
    if (!out_file.empty()) {
        if (same_file(in, out_file))
            fail("Output file `%s' would overwrite the input file\n", out_file.c_str());
        out_stream = open_output();
        if (!out_stream)
            fail("Unable to open output file `%s' - %s\n", out_file.c_str(), std::strerror(errno));
    } else {
        out_file = "(stdout)";
        out_stream = stdout;
    }
    scanner::set_input(in);
}

// The text of the whole output file, gathered in the second pass.
static code *out_code = nullptr;

void emit(code *c) { catenate(out_code, c); }

// Functions written ahead of the translated ones, after the records: there
// the C text has no #line directive yet, and its lines are the C file's.
static code *ahead_code = nullptr;
void emit_ahead(code *c) { catenate(ahead_code, c); }

static void file_head()
{
    // file names of any length, as the system allows
    append(out_code, "/* ");
    append_text(out_code, out_file.c_str());
    append(out_code, " */\n");
    append(out_code, "\n");
    append(out_code, "/* generated by PELLIX %s */\n", banner);
    if (time_stamp) {
        std::time_t t = std::time(nullptr);
        append(out_code, "/* %.24s */\n", std::ctime(&t));
        append(out_code, "/* source file: ");
        append_text(out_code, in_file.c_str());
        append(out_code, " */\n");
        append(out_code, "/* object file: ");
        append_text(out_code, out_file.c_str());
        append(out_code, " */\n");
    }
    append(out_code, "\n");
    append(out_code, "#include \"algol.h\"\n");
    append(out_code, "\n");
}

static void summary(const char *pass)
{
    if (err_count == 1)
        error("one error detected on the %s pass; translation terminated", pass);
    else
        error("%d errors detected on the %s pass; translation terminated", err_count, pass);
    std::exit(1);
}

int run(int argc, char **argv)
{
    std::set_new_handler(out_of_storage);
    process_command_line(argc, argv);
    open_streams();
    scanner::check_representation();

    first_pass = 1, second_pass = 0;
    decl::current = nullptr, decl::last_block = nullptr, decl::first_block = nullptr;
    if (debug)
        std::fputs("#if 0 /* start of translator debug output */\n\n", out_stream);
    tree::node *program = parse::program();
    int end_line = scanner::line_num; // the line where the input ends
    if (err_count == 0) {
        sema::resolve(program);
        sema::warn_unassigned(program);
    }
    if (debug)
        std::fputs("\n#endif /* end of translator debug output */\n\n", out_stream);
    if (err_count > 0)
        summary("first");

    first_pass = 0, second_pass = 1;
    out_code = new_code();
    file_head();
    for (decl::block *b = decl::first_block; b; b = b->next)
        if (b->proc)
            emit(decl::prototype(b->proc, decl::Heading::Declaration, decl::calls_value_entry(b->proc)));
    emit(decl::forward_declarations());
    decl::number_label_cases();
    emit(decl::dsa_structs());
    code *head = out_code;
    out_code = new_code();
    ahead_code = new_code();
    decl::last_block = nullptr;
    if (decl::program(program)) {
        // the startup function stands for the program as a whole
        for (decl::ident *id = decl::first_block->first; id; id = id->next)
            if (id->name == std::string_view("main_program"))
                line_mark(out_code, id->decl_line);
        append(out_code, "int main(void)\n");
        append(out_code, "{     /* Algol program startup code */\n");
        append(out_code, "      main_program_0();\n");
        append(out_code, "      return 0;\n");
        append(out_code, "}\n\n");
    }
    decl::entry_callers();
    catenate(head, ahead_code);
    catenate(head, out_code);
    out_code = head;
    tree::free_tree(program);
    scanner::line_num = end_line;
    if (err_count > 0)
        summary("second");

    append(out_code, "/* eof */\n");
    write_layout(out_stream, out_code, width);
    scanner::close_input();
    if (std::fflush(out_stream) != 0 || std::ferror(out_stream))
        fail("Write error on `%s' - %s\n", out_file.c_str(), std::strerror(errno));
    if (out_stream != stdout && (std::fclose(out_stream) != 0 || !commit_output()))
        fail("Write error on `%s' - %s\n", out_file.c_str(), std::strerror(errno));
    return 0;
}

// ---- output layout ----

namespace {

// Reads the text of a code object character by character.
struct reader {
    const segment *seg;
    const char *p;
    explicit reader(const code *c) : seg(c->head), p(c->head ? c->head->text : nullptr) {}
    int peek()
    {
        while (seg) {
            if (*p)
                return (unsigned char)*p;
            seg = seg->next;
            p = seg ? seg->text : nullptr;
        }
        return EOF;
    }
    int next()
    {
        int c = peek();
        if (c != EOF)
            p++;
        return c;
    }
};

bool is_break(int c)
{
    return c == '\n' || c == ' ' || c == '(' || c == ')' || c == ':' || c == ',' || c == ';' || c == '"';
}

// The output, gathered in large blocks.
struct sink {
    FILE *f;
    std::string buf;
    ~sink() { flush(); }
    void flush()
    {
        std::fwrite(buf.data(), 1, buf.size(), f);
        buf.clear();
    }
    void check()
    {
        if (buf.size() >= 1 << 16)
            flush();
    }
    void put(char c)
    {
        buf += c;
        check();
    }
    void put(const char *s)
    {
        buf += s;
        check();
    }
    void put(const std::string &s)
    {
        buf += s;
        check();
    }
};

// The #line directives of -g.  The text carries a mark with the Algol line
// where one begins; every output line after it is led by a directive of its
// own, so that the C compiler gives each line of the translation, however
// many it spans, the Algol line it came from.
struct directives {
    sink &out;
    std::string file; // the source name as the body of a C string
    int line = 0;     // the current Algol line; 0 before the first mark
    void lead()
    {
        if (line > 0)
            out.put("#line " + std::to_string(line) + " \"" + file + "\"\n");
    }
};

std::string c_string_body(const std::string &s)
{
    std::string r;
    for (unsigned char ch : s) {
        if (ch == '\\' || ch == '"')
            r += '\\';
        if (ch < 0x20 || ch == 0x7F) {
            char oct[8];
            std::snprintf(oct, sizeof oct, "\\%03o", ch);
            r += oct;
        } else
            r += (char)ch;
    }
    return r;
}

} // namespace

void line_mark(code *c, int line)
{
    if (line_directives)
        append(c, "%c%d\n", line_mark_char, line);
}

// The number of a line mark (its control character already taken).
static int read_line_mark(reader &r)
{
    int line = 0, ch;
    while ((ch = r.next()) != '\n' && ch != EOF)
        line = line * 10 + (ch - '0');
    return line;
}

// Reads a chunk: the text up to and including the next break character,
// or up to a line mark or the end.  Returns its last character, EOF at the
// end of the text.
static int read_chunk(reader &r, std::string &chunk)
{
    int ch = EOF;
    chunk.clear();
    for (;;) {
        int c = r.peek();
        if (c == EOF)
            return EOF;
        if (c == line_mark_char)
            return ch;
        // a run of characters that end nothing is taken at once
        const char *q = r.p;
        while (*q && !is_break((unsigned char)*q) && *q != line_mark_char)
            q++;
        if (q > r.p) {
            chunk.append(r.p, q - r.p);
            ch = (unsigned char)q[-1];
            r.p = q;
            continue;
        }
        ch = r.next();
        chunk += (char)ch;
        if (is_break(ch))
            return ch;
    }
}

// A C string literal after its opening quote: copied, cut into adjacent
// literals where it would pass the width, never between a backslash and its
// character.  Returns the column after it.  Only the C text of inline can
// leave a literal open; it is copied as it stands, for the C compiler to judge.
static int copy_string_literal(reader &r, sink &out, directives &dir, int col, int width)
{
    bool escaped = false;
    for (;;) {
        int c2 = r.next();
        if (c2 == EOF)
            return col;
        if (col + 2 > width && !escaped) {
            out.put("\"\n");
            dir.lead();
            out.put("         \"");
            col = 11;
        } else
            col++;
        out.put((char)c2);
        if (escaped)
            escaped = false;
        else if (c2 == '\\')
            escaped = true;
        else if (c2 == '"')
            return col;
    }
}

// A double quote after an apostrophe or a backslash is a character
// literal ('"' or '\"', in the C text of inline), not a string's start.
static bool opens_char_literal(const std::string &chunk)
{
    size_t n = chunk.size();
    return n >= 2 && (chunk[n - 2] == '\'' || chunk[n - 2] == '\\');
}

void write_layout(FILE *f, const code *c, int width)
{
    sink out{f, {}};
    ensure(50 <= width && width <= 255);
    reader r(c);
    directives dir{out, c_string_body(in_file)};
    // A chunk that is longer than a line (a long file name, inline text) is
    // written whole: breaking it would break a C token.
    std::string chunk;
    int col = 0;
    for (;;) {
        if (r.peek() == line_mark_char) {
            r.next();
            // a mark within a line breaks it where the line changes
            int line = read_line_mark(r);
            if (col > 0 && line != dir.line) {
                out.put('\n');
                col = 0;
            }
            dir.line = line;
            continue;
        }
        // a preprocessor line (-O's macros) is never broken
        if (col == 0 && r.peek() == '#') {
            dir.lead();
            int ch;
            while ((ch = r.next()) != EOF) {
                out.put((char)ch);
                if (ch == '\n')
                    break;
            }
            continue;
        }
        int ch = read_chunk(r, chunk);
        int n = (int)chunk.size();
        bool at_end = ch == EOF;
        int last = n > 0 ? chunk.back() : 0;
        int e = at_end ? 0 : last == '\n' ? -1 : last == '"' ? 6 : 0;
        if (col > 0 && col + n + e > width) {
            out.put('\n');
            dir.lead();
            out.put("         ");
            col = 9;
        } else if (col == 0 && n > 0)
            dir.lead();
        out.put(chunk);
        if (at_end)
            return;
        if (last == '\n')
            col = 0;
        else if (last == '"' && !opens_char_literal(chunk))
            col = copy_string_literal(r, out, dir, col + n, width);
        else
            col += n;
    }
}

} // namespace driver
