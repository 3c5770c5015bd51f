// The pseudo procedures inline (C text copied into the output) and print
// (one call of the runtime's print with a flag word per argument).
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "print_codes.h"
#include "scanner/scanner.h"
#include "statements/stmt.h"

namespace stmt {

// The codes of values are the expression types.
static_assert((int)PRINT_REAL == decl::F_REAL && (int)PRINT_INT == decl::F_INT && (int)PRINT_BOOL == decl::F_BOOL &&
              (int)PRINT_LABEL == decl::F_LABEL);

using namespace driver;
using namespace scanner;
using namespace decl;
using tree::node;

// The text of a string token: its image without the quotes, each backslash
// dropped and the character after it kept.
static std::string string_text(const char *image)
{
    std::string s;
    const char *q = image + 1;
    while (*q && *q != '"') {
        if (*q == '\\' && q[1])
            q++;
        s += *q++;
    }
    ensure(*q);
    return s;
}

// inline ( string )
static code *inline_statement(const node *call)
{
    if (call->list.size() == 1 && call->list[0]->kind == tree::N_STRING) {
        code *r = new_code();
        decl::inline_seen = true;
        append(r, "      /* inline code */\n      ");
        std::string text = string_text(call->list[0]->image.c_str());
        for (size_t i = 0; i < text.size(); i += 3000)
            append(r, "%s", text.substr(i, 3000).c_str());
        append(r, "\n");
        return r;
    }
    at(call->at_last);
    error("invalid use of pseudo procedure `inline'; translation terminated");
    std::exit(1);
}

// One argument of print: its code, its name when it is a lone identifier
// (or NULL), and its value.
static void print_argument(code *r, const node *n)
{
    if (n->kind == tree::N_NAME && n->lone) {
        at(n->at_first);
        const ident *id = look_up(n->image.c_str(), Declare::Reference, n->line);
        std::string name = id->name;
        if (id->flags & (F_ARRAY | F_STRING)) {
            code *p = emit_actual(n, nullptr);
            append(r, ", 0x%04X, ", id->flags & F_ARRAY ? PRINT_ARRAY : PRINT_STRING);
            append(r, "\"%s\", ", name.c_str());
            catenate(r, p);
        } else {
            expr *p = emit_expression(n);
            append(r, ", 0x%04X, ", p->type);
            append(r, "\"%s\", ", name.c_str());
            catenate(r, p);
        }
    } else if (n->kind == tree::N_STRING) {
        append(r, ", 0x%04X, ", PRINT_STRING);
        append(r, "NULL, ");
        catenate(r, emit_actual(n, nullptr));
    } else {
        expr *p = emit_expression(n);
        append(r, ", 0x%04X, ", p->type);
        append(r, "NULL, ");
        catenate(r, p);
    }
}

// print ( argument { parameter delimiter argument } )
static code *print_statement(const node *call)
{
    if (call->list.empty()) {
        at(call->at_middle);
        error("invalid use of pseudo procedure `print'");
        return new_code();
    }
    code *r = new_code();
    append(r, "      print(%3d", (int)call->list.size());
    for (const node *n : call->list)
        print_argument(r, n);
    append(r, ");\n");
    if (call->list.size() > 255) {
        at(call->at_last);
        error("too many arguments of pseudo procedure `print' (at most 255)");
    }
    return r;
}

code *pseudo_procedure(const node *call)
{
    if (call->image == "inline")
        return inline_statement(call);
    return print_statement(call);
}

} // namespace stmt
