// driver.cpp: the frame of the converter - command line, streams, the
// character reader, diagnostics and the one primitive that writes output.
#include <sys/stat.h>

#include <cerrno>
#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <iterator>

#include "tuvolk.h"

namespace tuvolk {

int free_coding, more_free, ignore_case, old_sc, old_ten;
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
static void fail(const char *fmt, ...) {
  va_list ap;
  va_start(ap, fmt);
  vfprintf(stderr, fmt, ap);
  va_end(ap);
  exit(1);
}

[[noreturn]] static void write_error(const char *name) {
  fail("Write error on `%s' - %s\n", name, strerror(errno));
}

// Makes sure that what went to fp has really been written: a full disk or a
// closed stream shows up only when the buffer is flushed.
static void flush_output(FILE *fp, const char *name) {
  if (fflush(fp) != 0 || ferror(fp)) write_error(name);
}

// Help and version texts end the run at once, with status 0.
[[noreturn]] static void print_text(const char *const *lines, size_t n) {
  for (size_t i = 0; i < n; i++) printf("%s\n", lines[i]);
  flush_output(stdout, "(stdout)");
  exit(0);
}

static bool is_option(const char *arg, const char *short_form, const char *long_form) {
  return strcmp(arg, short_form) == 0 || strcmp(arg, long_form) == 0;
}

static void process_arguments(int argc, char **argv) {
  const char *prog = argc > 0 && argv[0] ? argv[0] : "tuvolk";
  for (int i = 1; i < argc; i++) {
    const char *arg = argv[i];
    if (is_option(arg, "-c", "--classic")) {
      free_coding = 0, more_free = 0;
    } else if (is_option(arg, "-f", "--free-coding")) {
      free_coding = 1, more_free = 0;
    } else if (is_option(arg, "-h", "--help")) {
      printf("Usage: %s [options...] [filename]\n", prog);
      print_text(help_text, std::size(help_text));
    } else if (is_option(arg, "-i", "--ignore-case")) {
      ignore_case = 1;
    } else if (is_option(arg, "-m", "--more-free")) {
      free_coding = 1, more_free = 1;
    } else if (is_option(arg, "-o", "--output")) {
      if (++i == argc) fail("No output file name specified\n");
      if (out_file[0] != '\0') fail("Only one output file allowed\n");
      out_file = argv[i];
    } else if (is_option(arg, "-s", "--old-sc")) {
      old_sc = 1;
    } else if (is_option(arg, "-t", "--old-ten")) {
      old_ten = 1;
    } else if (is_option(arg, "-v", "--version")) {
      print_text(version_text, std::size(version_text));
    } else if (arg[0] == '-') {
      fail("Invalid option `%s'; try %s --help\n", arg, prog);
    } else {
      if (in_file[0] != '\0') fail("Only one input file allowed\n");
      in_file = arg;
    }
  }
}

// Opening the output would empty the input before it is read.
static bool same_file(const char *a, const char *b) {
  struct stat sa, sb;
  return stat(a, &sa) == 0 && stat(b, &sb) == 0 && S_ISREG(sa.st_mode) && sa.st_dev == sb.st_dev &&
         sa.st_ino == sb.st_ino;
}

static void open_streams() {
  if (in_file[0] == '\0') {
    in_file = "(stdin)";
    in_fp = stdin;
  } else if (!(in_fp = fopen(in_file, "r"))) {
    fail("Unable to open input file `%s' - %s\n", in_file, strerror(errno));
  }
  if (out_file[0] == '\0') {
    out_file = "(stdout)";
    out_fp = stdout;
  } else {
    if (in_fp != stdin && same_file(in_file, out_file))
      fail("Output file `%s' is the input file\n", out_file);
    if (!(out_fp = fopen(out_file, "w")))
      fail("Unable to open output file `%s' - %s\n", out_file, strerror(errno));
  }
}

// Reads the next character into c. Control characters other than white space
// are reported and read as blanks; at the end of the input c stays
// END_OF_INPUT.
void get_char() {
  static bool at_end = false;
  if (at_end) return;
  int ch = getc(in_fp);
  if (ch == EOF) {
    if (ferror(in_fp)) fail("Read error on `%s' - %s\n", in_file, strerror(errno));
    at_end = true;
    c = END_OF_INPUT;
    return;
  }
  if (is_control(ch) && !is_space(ch)) {
    error("invalid control character 0x%02X", ch);
    ch = ' ';
  } else if (ch == '\n') {
    line_count++;
  }
  c = ch;
}

// Reports a fault of the input, naming the line being read; the run goes on.
void error(const char *fmt, ...) {
  fprintf(stderr, "%s:%d: ", in_file, line_count + 1);
  va_list ap;
  va_start(ap, fmt);
  vfprintf(stderr, fmt, ap);
  va_end(ap);
  fputc('\n', stderr);
  err_count++;
}

void internal_error(const char *text, const char *file, int line) {
  fprintf(stderr, "Internal converter error: %s, file %s, line %d\n", text, file, line);
  fprintf(stderr, "%s\n", bug_report);
  fflush(stderr);
  if (out_fp) fflush(out_fp);
  exit(1);
}

void put_str(const char *str) {
  size_t len = strlen(str);
  CHECK_AS(len > 0, "strlen(str) > 0");
  // Most pieces are single characters: putc spares them the general path.
  if (len == 1 ? putc(str[0], out_fp) == EOF : fwrite(str, 1, len, out_fp) != len) write_error(out_file);
  last_char = (unsigned char)str[len - 1];
}

static int run(int argc, char **argv) {
  process_arguments(argc, argv);
  open_streams();
  get_char();
  convert();
  put_sym(S_EOF, 0);
  flush_output(out_fp, out_file);
  fclose(in_fp);
  if (fclose(out_fp) != 0) write_error(out_file);
  return err_count > 0 ? 1 : 0;
}

}  // namespace tuvolk

int main(int argc, char **argv) { return tuvolk::run(argc, argv); }
