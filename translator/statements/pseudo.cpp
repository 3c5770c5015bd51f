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
static code *inline_statement()
{
    get_token();
    if (t_delim(S_LEFT)) {
        get_token();
        if (t_code() == T_STRING) {
            code *r = new_code();
            decl::inline_seen = true;
            append(r, "      /* inline code */\n      ");
            std::string text = string_text(t_image());
            for (size_t i = 0; i < text.size(); i += 3000)
                append(r, "%s", text.substr(i, 3000).c_str());
            append(r, "\n");
            get_token();
            if (t_delim(S_RIGHT) && !param_delim()) {
                get_token();
                return r;
            }
        }
    }
    error("invalid use of pseudo procedure `inline'; translation terminated");
    std::exit(1);
}

// One argument of print: its code, its name when it is a lone identifier
// (or NULL), and its value.
static void print_argument(code *r)
{
    bool lone_ident = false;
    if (t_code() == T_IDENT) {
        look_ahead();
        lone_ident = next_delim(S_COMMA) || next_delim(S_RIGHT);
    }
    if (lone_ident) {
        const ident *id = look_up(t_image(), Declare::Reference, t_line());
        std::string name = id->name;
        if (id->flags & (F_ARRAY | F_STRING)) {
            code *p = actual_parameter(nullptr);
            append(r, ", 0x%04X, ", id->flags & F_ARRAY ? PRINT_ARRAY : PRINT_STRING);
            append(r, "\"%s\", ", name.c_str());
            catenate(r, p);
        } else {
            expr *p = expression();
            append(r, ", 0x%04X, ", p->type);
            append(r, "\"%s\", ", name.c_str());
            catenate(r, p);
        }
    } else if (t_code() == T_STRING) {
        append(r, ", 0x%04X, ", PRINT_STRING);
        append(r, "NULL, ");
        catenate(r, actual_parameter(nullptr));
    } else {
        expr *p = expression();
        append(r, ", 0x%04X, ", p->type);
        append(r, "NULL, ");
        catenate(r, p);
    }
}

// print ( argument { parameter delimiter argument } )
static code *print_statement()
{
    get_token();
    if (!t_delim(S_LEFT)) {
        error("invalid use of pseudo procedure `print'");
        return new_code();
    }
    get_token();
    code *r = new_code();
    append(r, "      print(???");
    char *place = code_place(r, '?');
    ensure(place != NULL);
    int count = 0;
    for (;;) {
        print_argument(r);
        count++;
        if (!param_delim())
            break;
    }
    ensure(t_delim(S_RIGHT));
    get_token();
    append(r, ");\n");
    if (count > 255) {
        error("too many arguments of pseudo procedure `print' (at most 255)");
        return r;
    }
    char digits[16];
    std::snprintf(digits, sizeof digits, "%3d", count);
    std::memcpy(place, digits, 3);
    return r;
}

code *pseudo_procedure()
{
    if (std::strcmp(t_image(), "inline") == 0)
        return inline_statement();
    return print_statement();
}

} // namespace stmt
