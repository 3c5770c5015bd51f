// Code text objects: lists of text segments, built by formatting into one
// buffer and spliced together in constant time.
#include <cstdarg>
#include <cstring>

#include "driver/driver.h"

namespace driver {

code *out_code = nullptr;

static char codebuf[4000];

code *new_code()
{
    if (first_pass)
        return nullptr;
    return new code;
}

static segment *make_segment(const char *fmt, va_list ap)
{
    int n = std::vsnprintf(codebuf, sizeof codebuf, fmt, ap);
    ensure_text(n >= 0 && n < (int)sizeof codebuf, "strlen(codebuf) < sizeof(codebuf)");
    segment *s = static_cast<segment *>(my_malloc(sizeof(segment)));
    s->text = static_cast<char *>(my_malloc(n + 1));
    std::memcpy(s->text, codebuf, n + 1);
    s->next = nullptr;
    return s;
}

static void link_tail(code *c, segment *s)
{
    if (c->tail)
        c->tail->next = s;
    else
        c->head = s;
    c->tail = s;
}

void append(code *c, const char *fmt, ...)
{
    if (!second_pass)
        return;
    va_list ap;
    va_start(ap, fmt);
    segment *s = make_segment(fmt, ap);
    va_end(ap);
    link_tail(c, s);
}

void prepend(code *c, const char *fmt, ...)
{
    if (!second_pass)
        return;
    va_list ap;
    va_start(ap, fmt);
    segment *s = make_segment(fmt, ap);
    va_end(ap);
    s->next = c->head;
    c->head = s;
    if (!c->tail)
        c->tail = s;
}

void catenate(code *c, code *c2)
{
    if (!second_pass)
        return;
    if (c->head)
        c->tail->next = c2->head;
    else
        c->head = c2->head;
    if (c2->tail)
        c->tail = c2->tail;
    delete c2;
}

void free_code(code *c)
{
    if (!second_pass)
        return;
    for (segment *s = c->head, *next; s; s = next) {
        next = s->next;
        my_free(s->text);
        my_free(s);
    }
    delete c;
}

void append_text(code *c, const char *text)
{
    size_t n = std::strlen(text);
    for (size_t i = 0; i < n; i += 3000)
        append(c, "%.3000s", text + i);
}

code *copy_code(const code *c)
{
    if (!second_pass)
        return nullptr;
    code *copy = new code;
    copy->lval = c->lval;
    copy->type = c->type;
    for (const segment *s = c->head; s; s = s->next) {
        segment *t = static_cast<segment *>(my_malloc(sizeof(segment)));
        t->text = my_strdup(s->text);
        t->next = nullptr;
        link_tail(copy, t);
    }
    return copy;
}

bool code_contains(const code *c, const char *text)
{
    for (const segment *s = c->head; s; s = s->next)
        if (std::strstr(s->text, text))
            return true;
    return false;
}

char *code_place(code *c, char ch)
{
    if (!second_pass || !c->tail)
        return nullptr;
    return std::strchr(c->tail->text, ch);
}

} // namespace driver
