// Statements: assignments, labels, go to, dummy, conditional and compound
// statements, and the recovery after faulty statements.
#include <cstring>

#include "runtime-names/runtime_names.h"
#include "scanner/scanner.h"
#include "statements/stmt.h"

namespace stmt {

using namespace driver;
using namespace scanner;
using namespace decl;

int label_count = 0;

static bool inside_own_body(const ident *proc)
{
    for (block *b = current; b; b = b->parent)
        if (b->proc == proc)
            return true;
    return false;
}

static void make_statement(code *c)
{
    prepend(c, "      ");
    append(c, ";\n");
}

// assignment statement: left part { left part } expression
// left part: variable := | procedure identifier :=
expr *assignment(int nested, bool *is_rest)
{
    expr *result;
    bool ident_dest = false;
    if (t_code() == T_IDENT) {
        look_ahead();
        ident_dest = next_delim(S_ASSIGN);
    }
    if (!ident_dest) {
        expr *e = expression();
        if (t_delim(S_ASSIGN)) {
            if (second_pass && e->lval == 0)
                error("invalid use of delimiter `:=' after expression in assignment statement");
            get_token();
            bool rest;
            expr *r = assignment(1, &rest);
            if (!second_pass)
                return nullptr;
            int D = e->type;
            if (rest) {
                if (r->type != D)
                    error("different types in left part list of assignment statement");
            } else {
                if (D == F_REAL)
                    coerce_to_real(r);
                else if (D == F_INT)
                    coerce_to_int(r);
                if (r->type != D)
                    error("type of destination in left part of assignment statement incompatible with type of "
                          "assigned expression");
            }
            e->lval = 1;
            append(e, " = ");
            catenate(e, r);
            result = e;
            if (is_rest)
                *is_rest = true;
        } else {
            if (!second_pass)
                return e;
            if (is_rest)
                *is_rest = false;
            if (nested) {
                if (e->type != F_REAL && e->type != F_INT && e->type != F_BOOL) {
                    error("invalid type of assigned expression in assignment statement");
                    e->type = F_REAL;
                }
                return e;
            }
            error("invalid use of expression");
            result = e;
        }
    } else {
        ident *id = look_up(t_image(), 0, t_line());
        if (second_pass) {
            const char *n = id->name;
            if (id->flags & F_LABEL)
                error("invalid use of label `%s' in left part of assignment statement", n);
            else if (id->flags & F_ARRAY)
                error("invalid use of array identifier `%s' in left part of assignment statement", n);
            else if (id->flags & F_SWITCH)
                error("invalid use of switch identifier `%s' in left part of assignment statement", n);
            else if (id->flags & F_STRING)
                error("invalid use of formal string `%s' in left part of assignment statement", n);
            else if (id->flags & F_PROC) {
                if (!inside_own_body(id))
                    error("invalid assignment to procedure identifier `%s' outside procedure declaration body", n);
                if ((id->flags & 7) == 0)
                    error("invalid use of typeless procedure identifier `%s' in left part of assignment statement", n);
            }
        }
        get_token();
        get_token();
        bool rest;
        expr *r = assignment(1, &rest);
        if (!second_pass)
            return nullptr;
        int D = id->flags & 7;
        if (rest) {
            if (r->type != D)
                error("different types in left part list of assignment statement");
        } else {
            if (D == F_REAL)
                coerce_to_real(r);
            else if (D == F_INT)
                coerce_to_int(r);
            if (r->type != D)
                error("type of identifier `%s' in left part of assignment statement incompatible with type of "
                      "assigned expression",
                      id->name);
        }
        int L = ident_level(id), s = id->block->seqn;
        result = r;
        switch (id->flags) {
        case 0x001: case 0x002: case 0x004:
        case 0x101: case 0x102: case 0x104:
            prepend(r, "dsa_%d->%s_%d = ", L, id->name, s);
            r->lval = 1, r->type = D;
            break;
        case 0x401: case 0x402: case 0x404:
            prepend(r, "%s_%d = ", id->name, s);
            r->lval = 1, r->type = D;
            break;
        case 0x041: case 0x042: case 0x044:
            prepend(r, "dsa_%d->retval.u.%s = ", L + 1, runtime_names::desc_field(D, 0));
            r->lval = 1, r->type = D;
            break;
        case 0x201: case 0x202: case 0x204:
            result = call_thunk(id);
            prepend(result, "%s(", runtime_names::setter(D));
            append(result, ", ");
            catenate(result, r);
            append(result, ")");
            result->lval = 1, result->type = D;
            break;
        }
        if (is_rest)
            *is_rest = true;
    }
    if (!nested)
        make_statement(result);
    return result;
}

// labels: { (identifier | unsigned integer) : }, then the line marker
code *labels()
{
    code *r = new_code();
    if (t_delim(S_SEMICOLON) || t_delim(S_ELSE) || t_delim(S_END))
        warning("unlabelled dummy statement");
    for (;;) {
        if (t_code() != T_IDENT && t_code() != T_INT)
            break;
        look_ahead();
        if (!next_delim(S_COLON))
            break;
        if (t_code() == T_IDENT) {
            ident *id = look_up(t_image(), 1, t_line());
            if (first_pass)
                id->flags = F_LABEL;
            append(r, "%s_%d:\n", id->name, id->block->seqn);
        } else
            error("invalid use unsigned integer `%s' as a label", t_image());
        get_token();
        get_token();
    }
    catenate(r, line_marker(t_line()));
    return r;
}

static bool ends_statement()
{
    return t_delim(S_SEMICOLON) || t_delim(S_ELSE) || t_delim(S_END) || t_delim(S_EOF);
}

static void skip_statement()
{
    while (!ends_statement())
        get_token();
}

// go to statement: go to designational expression
static code *goto_statement()
{
    get_token();
    if (second_pass && t_code() == T_IDENT) {
        look_ahead();
        if (next_delim(S_SEMICOLON) || next_delim(S_ELSE) || next_delim(S_END)) {
            const ident *id = look_up(t_image(), 0, t_line());
            if (!(id->flags & F_LABEL))
                error("invalid use identifier `%s' as a label in go to statement", id->name);
            if (id->flags == F_LABEL && id->block == current) {
                code *r = new_code();
                append(r, "      goto %s_%d;\n", id->name, id->block->seqn);
                get_token();
                return r;
            }
        }
    }
    expr *e = expression();
    if (second_pass) {
        if (e->type != F_LABEL)
            error("expression following `go to' is not of label type");
        prepend(e, "      go_to(");
        append(e, ");\n");
    }
    return e;
}

// if statement: if expression then statement [ else statement ]
code *if_statement()
{
    ensure_text(t_delim(S_IF), "t_delim(S_IF)");
    get_token();
    expr *c = expression();
    if (!t_delim(S_THEN))
        error("missing `then' delimiter");
    if (second_pass && c->type != F_BOOL)
        error("expression following `if' is not of Boolean type");
    if (t_delim(S_THEN))
        get_token();
    code *s1 = labels();
    bool conditional_then = t_delim(S_IF) || t_delim(S_FOR);
    catenate(s1, statement());
    if (t_delim(S_ELSE)) {
        if (conditional_then)
            error("invalid use of delimiter `else' after if or for statement");
        get_token();
        code *s2 = labels();
        catenate(s2, statement());
        if (second_pass) {
            int k = ++label_count;
            prepend(c, "      if (!(");
            append(c, ")) goto _gamma_%d;\n", k);
            catenate(c, s1);
            append(c, "      goto _omega_%d;\n_gamma_%d:\n", k, k);
            catenate(c, s2);
            append(c, "_omega_%d:\n", k);
        }
    } else if (second_pass) {
        int k = ++label_count;
        prepend(c, "      if (!(");
        append(c, ")) goto _omega_%d;\n", k);
        catenate(c, s1);
        append(c, "_omega_%d:\n", k);
    }
    return c;
}

static bool is_pseudo(const ident *id)
{
    return (id->flags & F_BLTIN) && (std::strcmp(id->name, "inline") == 0 || std::strcmp(id->name, "print") == 0);
}

// statement: assignment | procedure statement | go to | dummy | conditional
//          | for | compound statement | block
code *statement()
{
    nesting guard;
    code *r = nullptr;
    switch (t_code()) {
    case T_IDENT:
        look_ahead();
        if (next_delim(S_ASSIGN) || next_delim(S_BEGSUB))
            r = assignment(0);
        else if (next_delim(S_LEFT) || next_delim(S_SEMICOLON) || next_delim(S_ELSE) || next_delim(S_END)) {
            if (second_pass && is_pseudo(look_up(t_image(), 0, t_line())))
                r = pseudo_procedure();
            else {
                r = procedure_call(1);
                make_statement(r);
            }
        } else {
            error("invalid use of identifier `%s'", t_image());
            skip_statement();
            return new_code();
        }
        break;
    case T_DELIM:
        switch (token[1].delim) {
        case S_BEGIN: r = block_or_compound(); break;
        case S_GOTO: r = goto_statement(); break;
        case S_IF: r = if_statement(); break;
        case S_FOR: r = for_statement(); break;
        case S_SEMICOLON:
        case S_ELSE:
        case S_END:
            r = new_code();
            append(r, "      /* <dummy statement> */;\n");
            break;
        case S_EOF:
            error("unexpected eof");
            return new_code();
        default:
            if (is_declarator())
                error("declarator `%s' in invalid position", t_image());
            else
                error("invalid use of delimiter `%s'", t_image());
            skip_statement();
            return new_code();
        }
        break;
    case T_STRING:
        error("invalid use of string");
        skip_statement();
        return new_code();
    default:
        error("invalid use of constant `%s'", t_image());
        skip_statement();
        return new_code();
    }
    if (!ends_statement()) {
        error("missing semicolon, `else', or `end' after statement");
        skip_statement();
    }
    return r;
}

} // namespace stmt
