// Statements into the tree: assignments, go to, procedure statements,
// conditional, for and compound statements, blocks.
#include <string>

#include "declarations/decl.h"
#include "parse/parse.h"
#include "scanner/scanner.h"

namespace parse {

using namespace driver;
using namespace scanner;
using tree::new_node;
using tree::node;

// left part list: { left part } expression, into the list and `a' of the
// assignment node
// left part: variable := | procedure identifier :=
static void left_parts(node *assignment)
{
    for (;;) {
        bool name_dest = false;
        if (t_code() == T_IDENT) {
            look_ahead();
            name_dest = next_delim(S_ASSIGN);
        }
        if (!name_dest) {
            node *e = expression();
            if (!t_delim(S_ASSIGN)) {
                assignment->a = e;
                return;
            }
            assignment->list.push_back(e);
            get_token();
            continue;
        }
        node *d = new_node(tree::N_DEST_NAME);
        d->line = t_line();
        d->column = token_place(1).begin, d->end_column = token_place(1).end;
        d->at_first = line_num;
        d->image = t_image();
        decl::look_up(t_image(), decl::Declare::Reference, t_line());
        get_token();
        get_token();
        d->at_last = line_num;
        assignment->list.push_back(d);
    }
}

node *assignment()
{
    node *r = new_node(tree::N_ASSIGN);
    r->line = t_line();
    r->at_first = line_num;
    left_parts(r);
    r->at_last = line_num;
    return r;
}

// go to statement: go to designational expression
// A label alone is noted as used by a go to statement only: one of the
// same block is reached by a C goto (see is_jump_target).
node *go_to()
{
    node *r = new_node(tree::N_GOTO);
    r->line = t_line();
    r->at_first = line_num;
    get_token();
    if (t_code() == T_IDENT) {
        cut_before_label();
        look_ahead();
        if (next_delim(S_SEMICOLON) || next_delim(S_ELSE) || next_delim(S_END)) {
            node *label = new_node(tree::N_NAME);
            label->line = t_line();
            label->column = token_place(1).begin, label->end_column = token_place(1).end;
            label->at_first = label->at_middle = line_num;
            label->image = t_image();
            decl::look_up(t_image(), decl::Declare::Reference, t_line());
            get_token();
            label->at_last = line_num;
            r->a = label;
            r->lone = true;
            r->at_last = line_num;
            return r;
        }
    }
    r->a = expression();
    r->at_last = line_num;
    return r;
}

static node *bad_statement()
{
    node *r = new_node(tree::N_BAD_STATEMENT);
    r->line = t_line();
    return r;
}

static bool ends_statement() { return t_delim(S_SEMICOLON) || t_delim(S_ELSE) || t_delim(S_END) || t_delim(S_EOF); }

// Whether the previous token is one after which a statement begins.
static bool after_separator()
{
    const struct token &t = token[0];
    return t.code == T_DELIM &&
           (t.delim == S_SEMICOLON || t.delim == S_BEGIN || t.delim == S_THEN || t.delim == S_ELSE || t.delim == S_DO);
}

// After an error, up to the end of the statement; with --caret not past a
// declaration or a `begin', which no statement holds inside it (the parser
// takes them up after the error).
static void skip_statement()
{
    while (!ends_statement() && !(caret && (t_delim(S_BEGIN) || declaration_follows())))
        get_token();
}

// With --caret, a declaration among the statements of a block or compound
// statement is read as one, so that its names are declared.  It is
// reported where no error came before it in the block or compound
// statement; after an error it is most likely a consequence (a broken
// heading, a lost `begin'), and is read as one.
static int errors_before = 0; // err_count where the block or compound statement began

// With --caret: a `begin' taken up after an error may be one that the
// error misplaced, so the first statement or declaration after it does not
// resync.
static bool lost_begin = false;

static node *statement();

node *labelled_statement(Body body)
{
    node *r = new_node(tree::N_LABELLED);
    if (after_separator() && body == Body::Statement && !lost_begin)
        resync();
    lost_begin = false;
    if (t_delim(S_SEMICOLON) || t_delim(S_ELSE) || t_delim(S_END))
        warning(W::dummy_statement, "unlabelled dummy statement");
    for (;;) {
        if (t_code() != T_IDENT && t_code() != T_INT)
            break;
        look_ahead();
        if (!next_delim(S_COLON))
            break;
        if (t_code() == T_IDENT) {
            decl::ident *id = decl::look_up(t_image(), decl::Declare::Definition, t_line());
            id->flags = decl::F_LABEL;
            node *label = new_node(tree::N_NAME);
            label->line = t_line();
            label->column = token_place(1).begin, label->end_column = token_place(1).end;
            label->image = t_image();
            r->list.push_back(label);
        } else
            error("invalid use unsigned integer `%s' as a label", t_image());
        get_token();
        get_token();
    }
    r->line = t_line();
    if (body == Body::Program && !t_delim(S_BEGIN)) {
        // with --caret after an error, most likely a consequence of it
        if (caret && err_count > 0)
            recovering = true;
        error("missing bracket 'begin'");
    }
    r->a = statement();
    return r;
}

// if statement: if expression then statement [ else statement ]
static node *if_statement()
{
    node *r = new_node(tree::N_IF_STATEMENT);
    r->line = t_line();
    r->a = if_clause();
    r->b = labelled_statement();
    tree::node_kind then = r->b->a->kind;
    if (t_delim(S_ELSE)) {
        if (then == tree::N_IF_STATEMENT || then == tree::N_FOR)
            error("invalid use of delimiter `else' after if or for statement");
        get_token();
        r->c = labelled_statement();
    }
    return r;
}

// The two step variables of a block, declared once for all its step-until
// elements.
static void declare_step_variables()
{
    static const struct {
        const char *name;
        int flags;
    } teta[] = {{"teta_r", decl::F_REAL}, {"teta_i", decl::F_INT}};
    for (const auto &t : teta) {
        decl::ident *id = decl::look_up(t.name, decl::Declare::Reference, 0);
        if (id->decl_line == 0)
            id->decl_line = t_line();
        id->flags = t.flags;
    }
}

// for list: for list element { , for list element }
// for list element: arithmetic expression
//                 | arithmetic expression step arithmetic expression until arithmetic expression
//                 | arithmetic expression while Boolean expression
static void for_list(node *r)
{
    for (;;) {
        node *e = new_node(tree::N_FOR_ELEMENT);
        e->line = t_line();
        r->list.push_back(e);
        e->a = expression();
        e->at_first = line_num;
        if (t_delim(S_STEP)) {
            e->op = S_STEP;
            declare_step_variables();
            get_token();
            e->b = expression();
            e->at_middle = line_num;
            e->line2 = t_line();
            take(S_UNTIL, "missing `until' delimiter");
            e->c = expression();
            e->at_last = line_num;
        } else if (t_delim(S_WHILE)) {
            e->op = S_WHILE;
            e->line2 = t_line();
            get_token();
            e->b = expression();
            e->at_middle = line_num;
        } else if (!t_delim(S_COMMA) && !t_delim(S_DO)) {
            error("missing `do' delimiter after for list");
            return;
        }
        if (take(S_COMMA))
            continue;
        if (!t_delim(S_DO))
            error("missing `do' delimiter after for list");
        return;
    }
}

// for statement: for variable := for list do statement
// The statement is a block of its own.
static node *for_statement()
{
    node *r = new_node(tree::N_FOR);
    get_token();
    r->line = t_line();
    if (t_code() == T_IDENT) {
        r->image = t_image();
        decl::look_up(t_image(), decl::Declare::Reference, t_line());
        get_token();
    } else {
        r->image = "i_" + std::to_string(t_line());
        error("missing controlled variable identifier after `for'; dummy identifier `%s' used", r->image.c_str());
        decl::ident *V = decl::look_up(r->image.c_str(), decl::Declare::Definition, t_line());
        V->decl_line = V->ref_line = t_line();
        V->flags = decl::F_REAL;
    }
    if (t_delim(S_BEGSUB))
        error("subscripted controlled variable not allowed");
    take(S_ASSIGN, "missing ':=' after controlled variable identifier");
    r->at_middle = line_num;
    for_list(r);
    r->line2 = t_line();
    decl::open_block(nullptr, t_line());
    take(S_DO);
    r->a = labelled_statement();
    decl::close_block();
    return r;
}

// statement: assignment | procedure statement | go to | dummy | conditional
//          | for | compound statement | block
static node *statement()
{
    decl::nesting guard;
    node *r = nullptr;
    switch (t_code()) {
    case T_IDENT:
        look_ahead();
        if (next_delim(S_ASSIGN) || next_delim(S_BEGSUB))
            r = assignment();
        else if (next_delim(S_LEFT) || next_delim(S_SEMICOLON) || next_delim(S_ELSE) || next_delim(S_END))
            r = procedure_call();
        else {
            error("invalid use of identifier `%s'", t_image());
            if (next_delim(S_EQUAL))
                note("to assign a value, write `:=' (`=' compares)");
            r = bad_statement();
            skip_statement();
            return r;
        }
        break;
    case T_DELIM:
        switch (token[1].delim) {
        case S_BEGIN:
            r = block_or_compound();
            break;
        case S_GOTO:
            r = go_to();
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
            r = new_node(tree::N_DUMMY);
            r->line = t_line();
            break;
        case S_EOF:
            bracket_consequence();
            error("unexpected eof");
            return bad_statement();
        default:
            if (caret && declaration_follows()) {
                if (err_count == errors_before)
                    error("declarator `%s' in invalid position", t_image());
                else if (!recovering)
                    recovering = true, lost_at = token_place(1);
                tree::free_tree(declaration());
                return bad_statement();
            }
            if (is_declarator())
                error("declarator `%s' in invalid position", t_image());
            else
                error("invalid use of delimiter `%s'", t_image());
            r = bad_statement();
            skip_statement();
            return r;
        }
        break;
    case T_STRING:
        error("invalid use of string");
        r = bad_statement();
        skip_statement();
        return r;
    default:
        error("invalid use of constant `%s'", t_image());
        r = bad_statement();
        skip_statement();
        return r;
    }
    if (!ends_statement()) {
        error("missing semicolon, `else', or `end' after statement");
        // with --caret a new line that begins a statement or declaration
        // is taken for one (the block resumes there)
        if (!(caret && starts_anew()))
            skip_statement();
    }
    return r;
}

// block or compound statement:
//   begin { declaration ; } statement { ; statement } end
node *block_or_compound()
{
    ensure(t_delim(S_BEGIN));
    get_token();
    int outer_errors = errors_before;
    errors_before = err_count;
    lost_begin = recovering;
    bool is_block = is_declarator();
    node *r = new_node(is_block ? tree::N_BLOCK : tree::N_COMPOUND);
    r->line = t_line();
    if (is_block) {
        decl::open_block(nullptr, t_line());
        while (is_declarator()) {
            if (!lost_begin)
                resync();
            lost_begin = false;
            r->list.push_back(declaration());
            // with --caret a declaration may end where the next line begins
            // a new one or a statement
            ensure(t_delim(S_SEMICOLON) || t_delim(S_EOF) || caret);
            if (t_delim(S_SEMICOLON))
                get_token();
            else if (on_new_line() && !t_delim(S_END))
                resync();
        }
        r->op = (int)r->list.size();
    }
    for (;;) {
        r->list.push_back(labelled_statement());
        if (t_delim(S_SEMICOLON)) {
            get_token();
            continue;
        }
        if (t_delim(S_END))
            break;
        if (t_delim(S_ELSE)) {
            // after an error, most likely the `end' before it lost its `begin'
            if (caret && err_count > 0 && token[0].code == T_DELIM && token[0].delim == S_END)
                recovering = true;
            bool lost = recovering;
            error("invalid use of delimiter `else' outside if statement");
            get_token();
            // after an error, what follows belongs to the lost statement
            if (lost)
                skip_statement();
            continue;
        }
        if (t_delim(S_EOF)) {
            bracket_consequence();
            error("missing `end' bracket");
            break;
        }
        // with --caret a statement may end where the next line begins a new
        // one, or before a declarator or `begin' after an error
        ensure(caret, "2 + 2 == 5");
        if (on_new_line())
            resync();
    }
    errors_before = outer_errors;
    if (is_block)
        decl::close_block();
    if (t_delim(S_END))
        get_token();
    return r;
}

} // namespace parse
