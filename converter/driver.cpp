// driver.cpp: the frame of the converter - command line, streams, the
// character reader, diagnostics and the one primitive that writes output.
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <iterator>

#include "tuvolk.h"

namespace tuvolk {

int free_coding, more_free, ignore_case, old_sc, old_ten, unicode;
const char *in_file = "", *out_file = "";
FILE *in_fp, *out_fp;
int c, line_count, err_count, last_char;

static const char banner[] = "TUVOLK -- Algol 60 Converter, Version 2.5";
static const char bug_report[] = "Please report bugs to <algol60-bugs@example.org>.";

static const char *const help_text[] = {
    "",
    "Options:",
    "   -c, --classic        classic representation used (default)",
    "   -f, --free-coding    free representation used (excluding operators)",
    "   -h, --help           display this help information and exit(0)",
    "   -i, --ignore-case    convert to lower case",
    "   -m, --more-free      free representation used (including operators)",
    "   -o filename, --output filename",
    "                        send converted Algol 60 program to filename",
    "   -s, --old-sc         recognize ., as semicolon",
    "   -t, --old-ten        recognize single apostrophe as ten symbol",
    "   -u, --unicode        publication representation used (UTF-8)",
    "   -v, --version        display converter version and exit(0)",
    "",
    bug_report,
};

static const char *const version_text[] = {
    banner,
    "Copyright (C) 2026 the authors of this Algol 60 system.",
    "This is free software, distributed under the terms of the MIT licence.",
    "There is NO WARRANTY, to the extent permitted by law.",
};

// A run that ends early; every failure outside the input's own faults
// ends the run this way.
[[noreturn]] static void fail(const char *fmt, ...) __attribute__((format(printf, 1, 2)));
static void fail(const char *fmt, ...)
{
    va_list ap;
    va_start(ap, fmt);
    vfprintf(stderr, fmt, ap);
    va_end(ap);
    exit(1);
}

[[noreturn]] static void write_error(const char *name) { fail("Write error on `%s' - %s\n", name, strerror(errno)); }

// Makes sure that what went to fp has really been written: a full disk or a
// closed stream shows up only when the buffer is flushed.
static void flush_output(FILE *fp, const char *name)
{
    if (fflush(fp) != 0 || ferror(fp))
        write_error(name);
}

// Help and version texts end the run at once, with status 0.
[[noreturn]] static void print_text(const char *const *lines, size_t n)
{
    for (size_t i = 0; i < n; i++)
        printf("%s\n", lines[i]);
    flush_output(stdout, "(stdout)");
    exit(0);
}

static bool is_option(const char *arg, const char *short_form, const char *long_form)
{
    return strcmp(arg, short_form) == 0 || strcmp(arg, long_form) == 0;
}

static void process_arguments(int argc, char **argv)
{
    const char *prog = argc > 0 && argv[0] ? argv[0] : "tuvolk";
    for (int i = 1; i < argc; i++) {
        const char *arg = argv[i];
        if (is_option(arg, "-c", "--classic")) {
            free_coding = 0, more_free = 0, unicode = 0;
        } else if (is_option(arg, "-f", "--free-coding")) {
            free_coding = 1, more_free = 0, unicode = 0;
        } else if (is_option(arg, "-h", "--help")) {
            printf("Usage: %s [options...] [filename]\n", prog);
            print_text(help_text, std::size(help_text));
        } else if (is_option(arg, "-i", "--ignore-case")) {
            ignore_case = 1;
        } else if (is_option(arg, "-m", "--more-free")) {
            free_coding = 1, more_free = 1, unicode = 0;
        } else if (is_option(arg, "-o", "--output")) {
            if (++i == argc)
                fail("No output file name specified\n");
            if (out_file[0] != '\0')
                fail("Only one output file allowed\n");
            out_file = argv[i];
        } else if (is_option(arg, "-s", "--old-sc")) {
            old_sc = 1;
        } else if (is_option(arg, "-t", "--old-ten")) {
            old_ten = 1;
        } else if (is_option(arg, "-u", "--unicode")) {
            free_coding = 0, more_free = 0, unicode = 1;
        } else if (is_option(arg, "-v", "--version")) {
            print_text(version_text, std::size(version_text));
        } else if (arg[0] == '-') {
            fail("Invalid option `%s'; try %s --help\n", arg, prog);
        } else {
            if (in_file[0] != '\0')
                fail("Only one input file allowed\n");
            in_file = arg;
        }
    }
}

// Opening the output would empty the input before it is read.
static bool same_file(const char *a, const char *b)
{
    struct stat sa, sb;
    return stat(a, &sa) == 0 && stat(b, &sb) == 0 && S_ISREG(sa.st_mode) && sa.st_dev == sb.st_dev &&
           sa.st_ino == sb.st_ino;
}

// The output goes to a new file beside the one named, which takes its place
// only when the conversion succeeds: a failed run leaves an earlier output as
// it was. Empty when no such file is open.
static char temp_name[PATH_MAX];

static void remove_temp()
{
    if (temp_name[0] == '\0')
        return;
    remove(temp_name);
    temp_name[0] = '\0';
}

static void open_output()
{
    struct stat st;
    bool exists = lstat(out_file, &st) == 0;
    // A device, a pipe or a link is written to as it is: it cannot be replaced.
    if (exists && !S_ISREG(st.st_mode)) {
        if (!(out_fp = fopen(out_file, "w")))
            fail("Unable to open output file `%s' - %s\n", out_file, strerror(errno));
        return;
    }
    if (snprintf(temp_name, sizeof temp_name, "%s.XXXXXX", out_file) >= (int)sizeof temp_name) {
        temp_name[0] = '\0';
        fail("Unable to open output file `%s' - %s\n", out_file, strerror(ENAMETOOLONG));
    }
    int fd = mkstemp(temp_name);
    if (fd < 0) {
        int err = errno;
        temp_name[0] = '\0';
        fail("Unable to open output file `%s' - %s\n", out_file, strerror(err));
    }
    atexit(remove_temp);
    // The permissions of the file replaced, or those a new file would get.
    mode_t mode = st.st_mode & 07777;
    if (!exists) {
        mode_t mask = umask(0);
        umask(mask);
        mode = 0666 & ~mask;
    }
    fchmod(fd, mode);
    if (!(out_fp = fdopen(fd, "w")))
        fail("Unable to open output file `%s' - %s\n", out_file, strerror(errno));
}

static void open_streams()
{
    if (in_file[0] == '\0') {
        in_file = "(stdin)";
        in_fp = stdin;
    } else if (!(in_fp = fopen(in_file, "r"))) {
        fail("Unable to open input file `%s' - %s\n", in_file, strerror(errno));
    }
    // A program in another representation than the one chosen ends the run
    // before any output is made.
    recognize();
    if (out_file[0] == '\0') {
        out_file = "(stdout)";
        out_fp = stdout;
    } else {
        if (in_fp != stdin && same_file(in_file, out_file))
            fail("Output file `%s' is the input file\n", out_file);
        open_output();
    }
}

// Closes the output; a conversion with diagnostics leaves no output file.
static void close_output()
{
    flush_output(out_fp, out_file);
    if (fclose(out_fp) != 0)
        write_error(out_file);
    if (temp_name[0] == '\0')
        return;
    if (err_count > 0) {
        remove_temp();
    } else if (rename(temp_name, out_file) != 0) {
        fail("Unable to open output file `%s' - %s\n", out_file, strerror(errno));
    } else {
        temp_name[0] = '\0';
    }
}

// The input bytes: first those of the head (read by recognize), then the
// rest of the stream. The last byte read may be put back.
unsigned char head[HEAD_SIZE];
int head_len;
static int head_pos;
static bool from_stream; // the head has been read

[[noreturn, gnu::cold]] static void read_error() { fail("Read error on `%s' - %s\n", in_file, strerror(errno)); }

static inline int next_byte()
{
    if (head_pos < head_len)
        return head[head_pos++];
    from_stream = true;
    int b = getc_unlocked(in_fp);
    if (b == EOF && ferror(in_fp))
        read_error();
    return b;
}

static void put_back(int b)
{
    if (from_stream)
        ungetc(b, in_fp);
    else
        head_pos--;
}

// A byte that does not belong to a well-formed UTF-8 sequence, as next_unit
// returns it: the byte with this bit added.
constexpr int BAD_UTF8 = 0x2000000;

// The next code point of UTF-8 input. A sequence that is cut short, too long
// for its value or a surrogate gives its first byte as BAD_UTF8; a byte that
// cut it short is read again.
static int next_code_point()
{
    int b = next_byte();
    if (b == EOF || b < 0x80)
        return b;
    int n, cp;
    if (b >= 0xC2 && b <= 0xDF)
        n = 1, cp = b & 0x1F;
    else if (b >= 0xE0 && b <= 0xEF)
        n = 2, cp = b & 0x0F;
    else if (b >= 0xF0 && b <= 0xF4)
        n = 3, cp = b & 0x07;
    else
        return BAD_UTF8 | b;
    for (int i = 0; i < n; i++) {
        int next = next_byte();
        if (next == EOF || (next & 0xC0) != 0x80) {
            if (next != EOF)
                put_back(next);
            return BAD_UTF8 | b;
        }
        cp = cp << 6 | (next & 0x3F);
    }
    if ((n == 2 && cp < 0x800) || (n == 3 && (cp < 0x10000 || cp > 0x10FFFF)) || (cp >= 0xD800 && cp <= 0xDFFF))
        return BAD_UTF8 | b;
    return cp;
}

// The next byte, or with -u the next code point. A carriage return ends a line
// as a newline does, and with a newline after it is one line end.
static inline int next_unit()
{
    int ch = unicode ? next_code_point() : next_byte();
    if (ch == '\r') {
        int b = next_byte();
        if (b != '\n' && b != EOF)
            put_back(b);
        ch = '\n';
    }
    return ch;
}

// Reads the next character into c. Control characters other than white space
// are reported and read as blanks; at the end of the input c stays
// END_OF_INPUT. With -u an underlined letter is one character, and the
// underlines of an underlined blank are dropped.
void get_char()
{
    static bool at_end = false;
    static int ahead = -2; // the unit read after a letter or blank, -2 if none
    if (at_end)
        return;
    int ch;
    if (!unicode) {
        ch = next_unit();
    } else {
        do {
            ch = ahead != -2 ? ahead : next_unit();
            ahead = -2;
        } while (ch == 0xFEFF); // a byte order mark, or a zero-width no-break space
    }
    if (ch == EOF) {
        at_end = true;
        c = END_OF_INPUT;
        return;
    }
    if (ch >= ' ' && ch < 0x7F && !unicode) {
        c = ch; // the common case
        return;
    }
    if (ch & BAD_UTF8) {
        error("invalid UTF-8 byte 0x%02X", ch & 0xFF);
        ch = ' ';
    } else if (is_control(ch) && !is_space(ch)) {
        error("invalid control character 0x%02X", ch);
        ch = ' ';
    } else if (ch == '\n') {
        line_count++;
    } else if (unicode && ch == 0xA0) {
        ch = ' '; // the no-break space
    }
    if (unicode && (is_letter(ch) || ch == ' ')) {
        bool under = false;
        while ((ahead = next_unit()) == LOW_LINE)
            under = true;
        if (under && ch != ' ')
            ch |= UNDERLINED;
    }
    c = ch;
}

const char *utf8(int ch, char *buf)
{
    char *p = buf;
    int cp = ch & ~UNDERLINED;
    if (cp < 0x80) {
        *p++ = (char)cp;
    } else if (cp < 0x800) {
        *p++ = (char)(0xC0 | cp >> 6);
        *p++ = (char)(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        *p++ = (char)(0xE0 | cp >> 12);
        *p++ = (char)(0x80 | (cp >> 6 & 0x3F));
        *p++ = (char)(0x80 | (cp & 0x3F));
    } else {
        *p++ = (char)(0xF0 | cp >> 18);
        *p++ = (char)(0x80 | (cp >> 12 & 0x3F));
        *p++ = (char)(0x80 | (cp >> 6 & 0x3F));
        *p++ = (char)(0x80 | (cp & 0x3F));
    }
    if (ch & UNDERLINED) {
        *p++ = (char)0xCC;
        *p++ = (char)0xB2;
    }
    *p = '\0';
    return buf;
}

// One line on the standard error stream: input name, line, `kind' and the
// message.
static void report(int line, const char *kind, const char *fmt, va_list ap)
{
    fprintf(stderr, "%s:%d: %s", in_file, line, kind);
    vfprintf(stderr, fmt, ap);
    fputc('\n', stderr);
}

// Reports a fault of the input, naming the line being read; the run goes on.
void error(const char *fmt, ...)
{
    va_list ap;
    va_start(ap, fmt);
    report(line_count + 1, "", fmt, ap);
    va_end(ap);
    err_count++;
}

void warning(int line, const char *fmt, ...)
{
    va_list ap;
    va_start(ap, fmt);
    report(line, "warning: ", fmt, ap);
    va_end(ap);
}

void wrong_representation(int line, const char *fmt, ...)
{
    va_list ap;
    va_start(ap, fmt);
    report(line, "", fmt, ap);
    va_end(ap);
    exit(1);
}

void internal_error(const char *text, const char *file, int line)
{
    fprintf(stderr, "Internal converter error: %s, file %s, line %d\n", text, file, line);
    fprintf(stderr, "%s\n", bug_report);
    fflush(stderr);
    if (out_fp)
        fflush(out_fp);
    exit(1);
}

void put_str(const char *str)
{
    size_t len = strlen(str);
    CHECK_AS(len > 0, "strlen(str) > 0");
    // Most pieces are single characters: putc spares them the general path.
    if (len == 1 ? putc(str[0], out_fp) == EOF : fwrite(str, 1, len, out_fp) != len)
        write_error(out_file);
    last_char = (unsigned char)str[len - 1];
}

static int run(int argc, char **argv)
{
    process_arguments(argc, argv);
    open_streams();
    get_char();
    convert();
    put_sym(S_EOF, 0);
    fclose(in_fp);
    close_output();
    return err_count > 0 ? 1 : 0;
}

} // namespace tuvolk

int main(int argc, char **argv) { return tuvolk::run(argc, argv); }
