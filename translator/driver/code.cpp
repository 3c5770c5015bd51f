// Code text objects: lists of text segments, built by formatting into one
// buffer and spliced together in constant time.
#include <algorithm>
#include <cstdarg>
#include <cstring>

#include "driver/driver.h"

namespace driver {

static char codebuf[4000];

code *new_code() { return new code; }

// A segment grows by doubling up to this size; longer text starts a new one.
static const int full_segment = 4096;
// Text of up to this length is copied when objects are joined; longer text
// is linked, so that joining takes time in proportion to the short pieces.
static const int short_text = 256;

static segment *new_segment(int cap)
{
    segment *s = static_cast<segment *>(my_malloc(sizeof(segment)));
    s->text = static_cast<char *>(my_malloc(cap + 1));
    s->text[0] = '\0';
    s->next = nullptr;
    s->len = 0, s->cap = cap;
    return s;
}

static void free_segment(segment *s)
{
    my_free(s->text);
    my_free(s);
}

// Gives back the unused room of a segment that no longer grows.
static void shrink(segment *s)
{
    if (s->cap == s->len)
        return;
    s->text = static_cast<char *>(my_realloc(s->text, s->len + 1));
    s->cap = s->len;
}

static void link_tail(code *c, segment *s)
{
    if (c->tail) {
        shrink(c->tail);
        c->tail->next = s;
    } else
        c->head = s;
    c->tail = s;
}

// Adds n characters at the end of c.
static void add(code *c, const char *text, int n)
{
    segment *t = c->tail;
    if (t && t->len + n > t->cap && t->len + n <= full_segment) {
        int cap = std::min(full_segment, std::max(2 * t->cap, t->len + n));
        t->text = static_cast<char *>(my_realloc(t->text, cap + 1));
        t->cap = cap;
    }
    if (!t || t->len + n > t->cap) {
        t = new_segment(std::max(n, 32));
        link_tail(c, t);
    }
    std::memcpy(t->text + t->len, text, n);
    t->len += n;
    t->text[t->len] = '\0';
}

static int format(const char *fmt, va_list ap)
{
    int n = std::vsnprintf(codebuf, sizeof codebuf, fmt, ap);
    ensure(n >= 0 && n < (int)sizeof codebuf, "strlen(codebuf) < sizeof(codebuf)");
    return n;
}

void append(code *c, const char *fmt, ...)
{
    va_list ap;
    va_start(ap, fmt);
    int n = format(fmt, ap);
    va_end(ap);
    c->constant = false;
    c->plain = false;
    add(c, codebuf, n);
}

void prepend(code *c, const char *fmt, ...)
{
    va_list ap;
    va_start(ap, fmt);
    int n = format(fmt, ap);
    va_end(ap);
    c->constant = false;
    c->plain = false;
    segment *h = c->head;
    if (!h) {
        add(c, codebuf, n);
        return;
    }
    // short text of one segment: the new text goes in front, in place
    if (h == c->tail && h->len + n <= short_text) {
        if (h->len + n > h->cap) {
            h->text = static_cast<char *>(my_realloc(h->text, h->len + n + 1));
            h->cap = h->len + n;
        }
        std::memmove(h->text + n, h->text, h->len + 1);
        std::memcpy(h->text, codebuf, n);
        h->len += n;
        return;
    }
    segment *s = new_segment(n);
    std::memcpy(s->text, codebuf, n + 1);
    s->len = n;
    s->next = h;
    c->head = s;
}

void catenate(code *c, code *c2)
{
    // the facts of the joined text
    c->constant = c->head ? false : c2->constant;
    c->value = c2->value;
    c->calls |= c2->calls;
    c->refs.insert(c->refs.end(), c2->refs.begin(), c2->refs.end());
    c->callees.insert(c->callees.end(), c2->callees.begin(), c2->callees.end());
    c->stores.insert(c->stores.end(), c2->stores.begin(), c2->stores.end());
    c->c_labels.insert(c->c_labels.end(), c2->c_labels.begin(), c2->c_labels.end());
    c->temps.insert(c->temps.end(), c2->temps.begin(), c2->temps.end());
    c->plain = false;
    segment *s = c2->head;
    if (s && !c->head) {
        c->head = s, c->tail = c2->tail;
        s = nullptr;
    }
    if (s && s->len <= short_text) {
        // the short first piece is copied
        segment *rest = s->next;
        add(c, s->text, s->len);
        free_segment(s);
        s = rest;
    }
    if (s) {
        link_tail(c, s);
        c->tail = c2->tail;
    }
    delete c2;
}

void free_code(code *c)
{
    for (segment *s = c->head, *next; s; s = next) {
        next = s->next;
        free_segment(s);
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
    code *copy = new code;
    copy->lval = c->lval;
    copy->type = c->type;
    copy->calls = c->calls;
    copy->constant = c->constant;
    copy->value = c->value;
    copy->assigned = c->assigned;
    copy->plain = c->plain;
    copy->refs = c->refs;
    copy->callees = c->callees;
    copy->stores = c->stores;
    copy->c_labels = c->c_labels;
    copy->temps = c->temps;
    for (const segment *s = c->head; s; s = s->next)
        add(copy, s->text, s->len);
    return copy;
}

} // namespace driver
