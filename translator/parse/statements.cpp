// Statements into the tree.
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
        d->at_first = line_num;
        d->image = t_image();
        if (first_pass)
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
        look_ahead();
        if (next_delim(S_SEMICOLON) || next_delim(S_ELSE) || next_delim(S_END)) {
            node *label = new_node(tree::N_NAME);
            label->line = t_line();
            label->at_first = label->at_middle = line_num;
            label->image = t_image();
            if (first_pass)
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

} // namespace parse
