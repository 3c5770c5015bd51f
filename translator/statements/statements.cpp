// Statements: assignments, labels, go to, dummy, conditional and compound
// statements, and the recovery after faulty statements.
#include <cstring>

#include "parse/parse.h"
#include "scanner/scanner.h"
#include "statements/stmt.h"

namespace stmt {

using namespace driver;
using namespace scanner;
using namespace decl;
using tree::node;

int label_count = 0;

// The number of a new pair of local labels _gamma_k and _omega_k.
int algol_labels = 0;

int new_label() { return ++label_count; }

void define_label(code *c, const char *kind, int k, const char *comment)
{
    append(c, "_%s_%d:%s\n", kind, k, comment);
    if (optimize && second_pass)
        c->c_labels.push_back(kind[0] == 'g' ? k : -k);
}

// labels: { (identifier | unsigned integer) : }, then the line marker
code *labels()
{
    code *r = new_code();
    if (t_delim(S_SEMICOLON) || t_delim(S_ELSE) || t_delim(S_END))
        warning(W::dummy_statement, "unlabelled dummy statement");
    for (;;) {
        if (t_code() != T_IDENT && t_code() != T_INT)
            break;
        look_ahead();
        if (!next_delim(S_COLON))
            break;
        if (t_code() == T_IDENT) {
            ident *id = look_up(t_image(), Declare::Definition, t_line());
            if (first_pass)
                id->flags = F_LABEL;
            append(r, "%s_%d:\n", id->name, id->block->seqn);
            algol_labels++;
        } else
            error("invalid use unsigned integer `%s' as a label", t_image());
        get_token();
        get_token();
    }
    catenate(r, line_marker(t_line()));
    return r;
}

static bool ends_statement() { return t_delim(S_SEMICOLON) || t_delim(S_ELSE) || t_delim(S_END) || t_delim(S_EOF); }

static void skip_statement()
{
    while (!ends_statement())
        get_token();
}

// go to statement: go to designational expression
static code *write_go_to(const node *g)
{
    const node *d = g->a;
    code *r = nullptr;
    if (g->lone) {
        at(d->at_first);
        const ident *id = look_up(d->image.c_str(), Declare::Reference, d->line);
        if (!(id->flags & F_LABEL))
            error("invalid use identifier `%s' as a label in go to statement", id->name);
        if (id->flags == F_LABEL && id->block == current) {
            r = new_code();
            append(r, "      goto %s_%d;\n", id->name, id->block->seqn);
        }
    }
    if (!r) {
        r = emit_expression(d);
        at(d->at_last);
        if (r->type != F_LABEL)
            error("expression following `go to' is not of label type");
        prepend(r, "      go_to(");
        append(r, ");\n");
    }
    return r;
}

static code *goto_statement() { return write_tree(parse::go_to(), write_go_to); }

// if statement: if expression then statement [ else statement ]
code *if_statement()
{
    expr *c = if_clause();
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
            int k = new_label();
            prepend(c, "      if (!(");
            append(c, ")) goto _gamma_%d;\n", k);
            catenate(c, s1);
            append(c, "      goto _omega_%d;\n", k);
            define_label(c, "gamma", k);
            catenate(c, s2);
            define_label(c, "omega", k);
        }
    } else if (second_pass) {
        int k = new_label();
        prepend(c, "      if (!(");
        append(c, ")) goto _omega_%d;\n", k);
        catenate(c, s1);
        define_label(c, "omega", k);
    }
    return c;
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
            r = assignment();
        else if (next_delim(S_LEFT) || next_delim(S_SEMICOLON) || next_delim(S_ELSE) || next_delim(S_END)) {
            if (second_pass && is_pseudo(look_up(t_image(), Declare::Reference, t_line())))
                r = pseudo_procedure();
            else {
                r = procedure_call(Call::Statement);
                prepend(r, "      ");
                append(r, ";\n");
            }
        } else {
            error("invalid use of identifier `%s'", t_image());
            if (next_delim(S_EQUAL))
                note("to assign a value, write `:=' (`=' compares)");
            skip_statement();
            return new_code();
        }
        break;
    case T_DELIM:
        switch (token[1].delim) {
        case S_BEGIN:
            r = block_or_compound();
            break;
        case S_GOTO:
            r = goto_statement();
            break;
        case S_IF:
            r = if_statement();
            break;
        case S_FOR:
            r = for_statement();
            break;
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
