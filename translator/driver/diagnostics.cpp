// Diagnostics, the error allowance and storage.
#include <cerrno>
#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <string>

#include "driver/driver.h"
#include "scanner/scanner.h"

namespace driver {

int err_count = 0;

std::string declaration_place(int line, int column)
{
    static std::string text;
    static bool read = false;
    if (line == 1 && !declarations_file.empty() && !read) {
        read = true;
        if (FILE *f = std::fopen(declarations_file.c_str(), "rb")) {
            char buf[4096];
            for (size_t n; (n = std::fread(buf, 1, sizeof buf, f)) > 0;)
                text.append(buf, n);
            std::fclose(f);
        }
    }
    if (line != 1 || column < 0 || (size_t)column >= text.size())
        return "line " + std::to_string(line);
    // olcc made each line end a blank, so the column is an offset in the file
    int n = 1;
    for (int i = 0; i < column; i++)
        if (text[i] == '\n' || (text[i] == '\r' && text[i + 1] != '\n'))
            n++;
    return "line " + std::to_string(n) + " of `" + declarations_file + "'";
}

static void report(const char *kind, const char *fmt, va_list ap)
{
    va_list copy;
    va_copy(copy, ap);
    std::fprintf(stderr, "%s:%d: %s", in_file.c_str(), scanner::line_num, kind);
    std::vfprintf(stderr, fmt, ap);
    std::fputc('\n', stderr);
    if (debug && first_pass && out_stream) {
        std::fprintf(out_stream, ">>%s:%d: %s", in_file.c_str(), scanner::line_num, kind);
        std::vfprintf(out_stream, fmt, copy);
        std::fputc('\n', out_stream);
    }
    va_end(copy);
}

void error(const char *fmt, ...)
{
    va_list ap;
    va_start(ap, fmt);
    report("", fmt, ap);
    va_end(ap);
    err_count++;
    if (err_count == errmax) {
        error("too many errors detected; translation terminated");
        std::exit(1);
    }
}

void warning(const char *fmt, ...)
{
    if (!first_pass || !warn)
        return;
    va_list ap;
    va_start(ap, fmt);
    report("warning: ", fmt, ap);
    va_end(ap);
}

// The file of a check is named from the translator's folder on
// (statements/calls.cpp), wherever the sources were built.
static const char *source_name(const char *file)
{
    const char *name = file;
    for (const char *p = file; (p = std::strstr(p, "translator/")); p++)
        name = p + std::strlen("translator/");
    return name;
}

void internal_error(const char *text, const char *file, int line)
{
    file = source_name(file);
    std::fprintf(stderr, "Internal translator error: %s, file %s, line %d\n", text, file, line);
    std::fprintf(stderr, "Please report this problem, with the input that caused it, to <algol60-bugs@example.org>.\n");
    std::exit(1);
}

void out_of_storage()
{
    std::fputs("Main storage requested not available\n", stderr);
    std::exit(1);
}

void *my_malloc(long size)
{
    ensure(size > 0);
    void *p = std::malloc(size);
    if (!p)
        out_of_storage();
    return p;
}

void *my_realloc(void *ptr, long size)
{
    ensure(ptr != NULL && size > 0);
    void *p = std::realloc(ptr, size);
    if (!p)
        out_of_storage();
    return p;
}

void my_free(void *ptr)
{
    ensure(ptr != NULL);
    std::free(ptr);
}

char *my_strdup(const char *s)
{
    long n = std::strlen(s) + 1;
    char *p = static_cast<char *>(my_malloc(n));
    std::memcpy(p, s, n);
    return p;
}

} // namespace driver
