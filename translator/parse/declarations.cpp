// Declarations into the tree: type, own, array and switch declarations,
// procedure declarations with their headings, and the program.  The
// headings are read into the symbol table only: the emitters find a
// procedure's parameters in its block.
#include <string>
#include <vector>

#include "declarations/decl.h"
#include "parse/parse.h"
#include "scanner/scanner.h"

namespace parse {

using namespace driver;
using namespace scanner;
using decl::Declare;
using decl::ident;
using decl::look_up;
using tree::new_node;
using tree::node;

void skip_to_semicolon()
{
    while (!t_delim(S_SEMICOLON) && !t_delim(S_EOF))
        get_token();
}

static bool is_specifier();

// The current token is `begin' and what follows it may begin a statement
// or declaration.
static bool body_follows()
{
    if (!t_delim(S_BEGIN))
        return false;
    look_ahead();
    const struct token &n = token[2];
    return n.code == T_IDENT || (n.code == T_DELIM && (n.delim == S_BEGIN || n.delim == S_IF || n.delim == S_FOR ||
                                                       n.delim == S_GOTO || n.delim == S_REAL || n.delim == S_INTEGER ||
                                                       n.delim == S_BOOLEAN || n.delim == S_ARRAY || n.delim == S_OWN ||
                                                       n.delim == S_SWITCH || n.delim == S_PROCEDURE));
}

// With --caret, after an error in a declaration: the parser resumes at the
// current token, where a `;' is most likely missing before it: a
// declaration, a new line that begins a statement, and in a heading its
// value part, a specification, `code' or the `begin' of the body.
static bool resumes(bool heading)
{
    if (!caret)
        return false;
    if (starts_anew() || declaration_follows() || (on_new_line() && t_delim(S_BEGIN)))
        return true;
    return heading && (body_follows() || begins_line() ||
                       (on_new_line() && (t_delim(S_VALUE) || t_delim(S_CODE) || is_specifier())));
}

// After an error in a declaration: up to its `;', and with --caret not past
// an `end' or a place where the parser resumes.
static void skip_declaration(bool heading = false)
{
    while (!t_delim(S_SEMICOLON) && !t_delim(S_EOF) && !(caret && (t_delim(S_END) || resumes(heading))))
        get_token();
}

// The `;' that ends a declaration or a heading: anything else is reported
// with the message and skipped (skip_declaration).
static void end_declaration(const char *message, bool heading = false)
{
    if (!t_delim(S_SEMICOLON)) {
        error("%s", message);
        skip_declaration(heading);
    }
}

// The same in a heading, and the `;' is taken.
static void take_semicolon(const char *message)
{
    end_declaration(message, true);
    take(S_SEMICOLON);
}

// With --caret: a name being declared that runs over a line end into what
// may not follow it (integer i <newline> x := 1) ends at the line end, where
// a `;' is most likely missing.
static void cut_joined_name(int follow, int follow2)
{
    if (!caret || token[1].end_line == token[1].line)
        return;
    look_ahead();
    if (!next_delim(follow) && !next_delim(follow2))
        cut_at_line_end();
}

// The identifier being declared, as a node.
static node *declared_name()
{
    node *n = new_node(tree::N_NAME);
    n->line = t_line();
    n->column = token_place(1).begin, n->end_column = token_place(1).end;
    n->image = t_image();
    return n;
}

// A simple variable of a type declaration.
static void declare_variable(node *r, int flags)
{
    look_up(t_image(), Declare::Definition, t_line())->flags = flags;
    r->names.push_back(declared_name());
}

// With --caret, the rest of a type or array declaration after an error, up
// to its end or a place where the parser resumes: the names in it that
// stand as in a list (before `,' or `;', or `[' of an array) are declared
// all the same.  `depth' tells whether the error came inside a bound pair
// list; names inside one are none.
static void declare_rest(node *r, int flags, int depth = 0)
{
    bool array = flags & decl::F_ARRAY;
    while (!t_delim(S_SEMICOLON) && !t_delim(S_EOF) && !t_delim(S_END) && !(depth == 0 && resumes(false))) {
        if (t_delim(S_BEGSUB))
            depth++;
        else if (t_delim(S_ENDSUB))
            depth = depth > 0 ? depth - 1 : 0;
        else if (t_code() == T_IDENT && depth == 0) {
            look_ahead();
            if (next_delim(S_COMMA) || next_delim(S_SEMICOLON) || (array && next_delim(S_BEGSUB))) {
                if (array)
                    look_up(t_image(), Declare::Definition, t_line())->flags = flags;
                else
                    declare_variable(r, flags);
            }
        }
        get_token();
    }
}

// type declaration: [own] type identifier { , identifier }
static node *type_declaration(int flags)
{
    node *r = new_node(tree::N_TYPE_DECL);
    r->op = flags;
    for (;;) {
        if (t_code() != T_IDENT) {
            error("missing simple variable identifier");
            if (caret)
                declare_rest(r, flags);
            end_declaration("missing semicolon after type declaration");
            break;
        }
        cut_joined_name(S_COMMA, S_SEMICOLON);
        declare_variable(r, flags);
        get_token();
        if (take(S_COMMA))
            continue;
        if (caret && !t_delim(S_SEMICOLON) && !resumes(false)) {
            error("missing semicolon after type declaration");
            declare_rest(r, flags);
        }
        end_declaration("missing semicolon after type declaration");
        break;
    }
    return r;
}

// bound: arithmetic expression; of an own array: [ + | - ] unsigned integer
static node *bound(bool own)
{
    node *r = new_node(tree::N_ITEM);
    r->line = t_line();
    if (own) {
        if (t_delim(S_PLUS) || t_delim(S_MINUS)) {
            r->op = token[1].delim;
            get_token();
        }
        bool ok = t_code() == T_INT;
        if (ok) {
            look_ahead();
            ok = next_delim(S_COLON) || next_delim(S_COMMA) || next_delim(S_ENDSUB);
        }
        if (!ok)
            error("invalid bound expression for own array");
    }
    r->a = expression();
    r->at_last = line_num;
    return r;
}

// The identifiers of an array segment, up to its `['; false after an error,
// which skips to the next `;' (with --caret, the caller reads the rest).
static bool array_identifiers(node *seg, std::vector<ident *> &ids, int flags)
{
    for (;;) {
        if (t_code() != T_IDENT) {
            error("missing array identifier");
            if (!caret)
                skip_declaration();
            return false;
        }
        if (ids.size() == 100) {
            error("too many identifiers in array segment");
            ids.clear();
            for (node *n : seg->names)
                tree::free_tree(n);
            seg->names.clear();
        }
        cut_joined_name(S_COMMA, S_BEGSUB);
        ident *id = look_up(t_image(), Declare::Definition, t_line());
        id->flags = flags;
        ids.push_back(id);
        seg->names.push_back(declared_name());
        get_token();
        if (t_delim(S_COMMA)) {
            get_token();
            continue;
        }
        if (t_delim(S_BEGSUB))
            return true;
        error("missing left parenthesis after array segment");
        if (!caret)
            skip_declaration();
        return false;
    }
}

// bound pair list: bound pair { , bound pair }, up to and including `]'
// bound pair: arithmetic expression : arithmetic expression
// Counts the pairs into dim; false after an error, which skips to the next
// `;' (with --caret, the caller reads the rest).
static bool bound_pair_list(node *seg, bool own, int *dim)
{
    for (;;) {
        if (*dim == 9) {
            error("array dimension exceeds allowable maximum");
            *dim = 1;
        } else
            ++*dim;
        seg->list.push_back(bound(own));
        if (!take(S_COLON, "missing colon between bound expressions")) {
            if (!caret)
                skip_declaration();
            return false;
        }
        seg->list.push_back(bound(own));
        if (take(S_COMMA))
            continue;
        if (take(S_ENDSUB, "missing right parenthesis after bound list"))
            return true;
        if (!caret)
            skip_declaration();
        return false;
    }
}

// array segment: identifier { , identifier } [ bound pair list ]
// After an error, `inside' tells whether it came in the bound pair list.
static bool array_segment(node *r, int flags, bool *inside)
{
    node *seg = new_node(tree::N_SEGMENT);
    seg->op = flags;
    r->list.push_back(seg);
    std::vector<ident *> ids;
    if (!array_identifiers(seg, ids, flags))
        return false;
    get_token();
    int dim = 0;
    *inside = true;
    if (!bound_pair_list(seg, flags & decl::F_OWN, &dim))
        return false;
    *inside = false;
    for (ident *id : ids)
        id->dim = dim;
    return true;
}

// array declaration: array segment { , array segment }
static node *array_declaration(int flags)
{
    node *r = new_node(tree::N_ARRAY_DECL);
    r->op = flags;
    bool ok, inside = false;
    do
        ok = array_segment(r, flags, &inside);
    while (ok && take(S_COMMA));
    if (ok)
        end_declaration("missing semicolon after array declaration");
    else if (caret)
        declare_rest(r, flags, inside);
    return r;
}

// switch declaration: switch identifier := expression { , expression }
static node *switch_declaration()
{
    node *r = new_node(tree::N_SWITCH_DECL);
    r->op = decl::F_SWITCH;
    r->line = t_line();
    if (t_code() != T_IDENT) {
        error("missing switch identifier");
        skip_declaration();
        return r;
    }
    look_up(t_image(), Declare::Definition, t_line())->flags = decl::F_SWITCH;
    r->image = t_image();
    get_token();
    if (!take(S_ASSIGN, "missing `:=' after switch identifier")) {
        skip_declaration();
        return r;
    }
    for (;;) {
        node *e = new_node(tree::N_ITEM);
        e->line = t_line();
        e->a = expression();
        e->at_last = line_num;
        e->line2 = t_line();
        r->list.push_back(e);
        if (!t_delim(S_COMMA))
            break;
        get_token();
    }
    end_declaration("missing semicolon after switch declaration");
    return r;
}

// ---- procedure declarations ----

static int specifier_bits()
{
    using namespace decl;
    int type = t_delim(S_REAL) ? F_REAL : t_delim(S_INTEGER) ? F_INT : t_delim(S_BOOLEAN) ? F_BOOL : 0;
    if (type) {
        get_token();
        if (t_delim(S_ARRAY)) {
            get_token();
            return type | F_ARRAY;
        }
        if (t_delim(S_PROCEDURE)) {
            get_token();
            return type | F_PROC;
        }
        return type;
    }
    int bits = t_delim(S_ARRAY)       ? F_ARRAY | F_REAL
               : t_delim(S_PROCEDURE) ? F_PROC
               : t_delim(S_LABEL)     ? F_LABEL
               : t_delim(S_SWITCH)    ? F_SWITCH
               : t_delim(S_STRING)    ? F_STRING
                                      : 0;
    if (bits)
        get_token();
    return bits;
}

static bool is_specifier()
{
    return t_delim(S_REAL) || t_delim(S_INTEGER) || t_delim(S_BOOLEAN) || t_delim(S_ARRAY) || t_delim(S_PROCEDURE) ||
           t_delim(S_LABEL) || t_delim(S_SWITCH) || t_delim(S_STRING);
}

// The identifier list of a value part or a specification:
//   identifier { , identifier } ;
// `record' marks each parameter.
template <class F> static void parameter_list(F record, const char *missing_semicolon)
{
    for (;;) {
        if (t_code() != T_IDENT) {
            error("missing formal parameter identifier");
            break;
        }
        cut_joined_name(S_COMMA, S_SEMICOLON);
        ident *p = look_up(t_image(), Declare::Reference, t_line());
        if (p->flags == 0)
            error("identifier `%s' missing from formal parameter list", p->name);
        record(p);
        get_token();
        if (!take(S_COMMA))
            break;
    }
    take_semicolon(missing_semicolon);
}

// value part: value identifier list ;
static void value_part()
{
    get_token();
    parameter_list(
        [](ident *p) {
            if (p->flags & decl::F_BYVAL)
                error("formal parameter `%s' repeated in value part", p->name);
            p->flags = decl::F_BYVAL;
        },
        "missing semicolon after value part");
}

// specification: specifier identifier list ;
static void specification()
{
    int bits = specifier_bits();
    parameter_list(
        [bits](ident *p) {
            using namespace decl;
            if (p->flags & ~F_FORMAL)
                error("formal parameter `%s' multiply specified", p->name);
            p->ref_line = 0;
            p->decl_line = t_line();
            p->flags |= bits;
            if ((p->flags & F_BYVAL) && (p->flags & (F_SWITCH | F_PROC | F_STRING)))
                error("invalid call by value of switch, procedure, or string `%s'", p->name);
        },
        "missing semicolon after specification");
}

// formal parameter part: [ ( identifier { parameter delimiter identifier } ) ] ;
// Returns the number of parameters.
static int formal_parameter_part(const ident *proc)
{
    int count = 0;
    if (take(S_LEFT)) {
        for (;;) {
            if (t_code() != T_IDENT) {
                error("missing formal parameter identifier");
                break;
            }
            ident *p = look_up(t_image(), Declare::Reference, t_line());
            if (p->flags & decl::F_BYNAME)
                error("formal parameter `%s' repeated in formal parameter list", p->name);
            p->flags = decl::F_BYNAME;
            p->decl_at = token_place(1);
            if (p->name == std::string(proc->name))
                error("formal parameter identifier `%s' is the same as procedure identifier", p->name);
            get_token();
            count++;
            if (!param_delim())
                break;
        }
        take(S_RIGHT, "missing right parenthesis after formal parameter list");
    }
    take_semicolon("missing semicolon after formal parameter part");
    return count;
}

// The current token is a formal parameter of the procedure being declared,
// and `,' or `;' follows it.
static bool parameter_list_follows()
{
    if (t_code() != T_IDENT)
        return false;
    look_ahead();
    if (!next_delim(S_COMMA) && !next_delim(S_SEMICOLON))
        return false;
    for (ident *p = decl::current->first; p; p = p->next)
        if ((p->flags & decl::F_FORMAL) && std::string(p->name) == t_image())
            return true;
    return false;
}

// [ value part ] { specification }: every parameter must be specified.
static void value_and_specification_part(const ident *proc)
{
    if (t_delim(S_VALUE))
        value_part();
    while (is_specifier() || t_delim(S_VALUE)) {
        if (t_delim(S_VALUE)) {
            error("specification part precedes value part");
            value_part();
        } else
            specification();
    }
    bool incomplete = false;
    for (ident *p = decl::current->first; p; p = p->next)
        if ((p->flags & ~decl::F_FORMAL) == 0) {
            error("formal parameter `%s' not specified", p->name);
            incomplete = true;
        }
    if (incomplete)
        error("specification part of procedure `%s' incomplete", proc->name);
    // with --caret, parameters listed where the body should begin are most
    // likely a value part without `value': read as one, after the error
    if (caret && incomplete && parameter_list_follows()) {
        parameter_list([](ident *p) { p->flags |= decl::F_BYVAL; }, "missing semicolon after value part");
        while (is_specifier())
            specification();
    }
}

// The body of a procedure or of the program, a block of its own inside the
// procedure's block.
static node *procedure_body(Body body)
{
    decl::open_block(nullptr, t_line());
    node *r = labelled_statement(body);
    decl::close_block();
    decl::close_block();
    return r;
}

// The program: a procedure without parameters, main_program.
static node *main_program()
{
    ensure(decl::current->seqn == 0);
    ident *id = look_up("main_program", Declare::Definition, t_line());
    id->flags = decl::F_PROC;
    id->dim = 0;
    node *r = new_node(tree::N_MAIN);
    r->line = t_line();
    decl::open_block(id, t_line());
    r->a = procedure_body(Body::Program);
    if (t_delim(S_SEMICOLON))
        warning(W::semicolon_after_program, "semicolon found after program");
    return r;
}

// procedure declaration:
//   procedure heading (statement | code)
//   heading: identifier formal parameter part [ value part ] { specification }
// The word `procedure' has been read, unless this is the program.
static node *procedure_declaration(int flags)
{
    if (!(token[0].code == T_DELIM && token[0].delim == S_PROCEDURE))
        return main_program();
    node *r = new_node(tree::N_PROC_DECL);
    r->op = flags;
    ident *id;
    if (t_code() == T_IDENT) {
        r->image = t_image();
        id = look_up(t_image(), Declare::Definition, t_line());
        id->decl_column = pos;
        get_token();
    } else {
        r->image = "p_" + std::to_string(t_line());
        error("missing procedure identifier after `procedure'; dummy identifier `%s' used", r->image.c_str());
        id = look_up(r->image.c_str(), Declare::Definition, t_line());
    }
    id->flags = flags;
    r->line = t_line();
    decl::open_block(id, t_line());
    int count = formal_parameter_part(id);
    value_and_specification_part(id);
    id->dim = count;

    if (t_delim(S_CODE)) {
        if (decl::current->parent->seqn != 0)
            error("invalid declaration of code procedure inside block");
        id->flags |= decl::F_CODE;
        decl::close_block();
        get_token();
        end_declaration("missing semicolon after 'code'");
        return r;
    }
    r->a = procedure_body(Body::Statement);
    if (!t_delim(S_SEMICOLON))
        bracket_consequence();
    end_declaration("missing semicolon after procedure declaration");
    return r;
}

// ---- declarations ----

static int current_delim() { return t_code() == T_DELIM ? token[1].delim : -1; }

static int type_bits(int delim)
{
    return delim == S_REAL ? decl::F_REAL : delim == S_INTEGER ? decl::F_INT : delim == S_BOOLEAN ? decl::F_BOOL : 0;
}

node *declaration()
{
    using namespace decl;
    int flags = 0;
    if (t_delim(S_OWN)) {
        get_token();
        if (int type = type_bits(current_delim())) {
            flags = F_OWN | type;
            get_token();
            if (t_delim(S_ARRAY)) {
                flags |= F_ARRAY;
                get_token();
            }
        } else if (t_delim(S_ARRAY)) {
            flags = F_OWN | F_ARRAY | F_REAL;
            get_token();
        } else {
            error("missing declarator after 'own'");
            flags = F_OWN | F_REAL;
        }
    } else if (int type = type_bits(current_delim())) {
        flags = type;
        get_token();
        if (t_delim(S_ARRAY)) {
            flags |= F_ARRAY;
            get_token();
        } else if (t_delim(S_PROCEDURE)) {
            flags |= F_PROC;
            get_token();
        }
    } else if (t_delim(S_ARRAY)) {
        flags = F_ARRAY | F_REAL;
        get_token();
    } else if (t_delim(S_PROCEDURE)) {
        flags = F_PROC;
        get_token();
    } else {
        ensure(t_delim(S_SWITCH));
        get_token();
        return switch_declaration();
    }
    if (flags & F_ARRAY)
        return array_declaration(flags);
    if (flags & F_PROC)
        return procedure_declaration(flags);
    return type_declaration(flags);
}

// ---- the program ----

// An error in the structure of the input as a whole.  With --caret, after
// any other error it is taken for a consequence of that one (brackets that
// no longer match): the parser takes up no statement or declaration at the
// outermost level after an error.
static void structure_error(const char *message)
{
    if (caret && err_count > 0)
        recovering = true;
    error("%s", message);
}

// program: { precompiled procedure ; } [ program ] ...
// The first pass ends here: names declared nowhere are looked up among the
// standard identifiers, and, where no error was found, names never used
// are warned of.
node *program()
{
    decl::open_block(nullptr, 0);
    init_scanner();
    node *r = new_node(tree::N_PROGRAM);
    bool seen = false;
    if (t_delim(S_EOF))
        error("null program not allowed");
    while (!t_delim(S_EOF)) {
        node *d = nullptr;
        bool labelled = false;
        if (t_code() == T_IDENT) {
            look_ahead();
            labelled = next_delim(S_COLON);
        }
        // with --caret a declaration here is read after the error, so that
        // its names are declared
        if (caret && declaration_follows() && !t_delim(S_PROCEDURE) && !next_delim(S_PROCEDURE)) {
            structure_error("invalid start of program or precompiled procedure");
            tree::free_tree(declaration());
            if (t_delim(S_SEMICOLON))
                get_token();
            continue;
        }
        if (t_delim(S_BEGIN) || labelled) {
            if (seen)
                structure_error("only one program allowed");
            seen = true;
            d = procedure_declaration(decl::F_PROC);
        } else if (t_delim(S_PROCEDURE)) {
            get_token();
            d = procedure_declaration(decl::F_PROC);
        } else if (t_delim(S_REAL) || t_delim(S_INTEGER) || t_delim(S_BOOLEAN)) {
            int type = type_bits(current_delim());
            get_token();
            if (t_delim(S_PROCEDURE)) {
                get_token();
                d = procedure_declaration(decl::F_PROC | type);
            } else
                structure_error("invalid start of program or precompiled procedure");
        } else
            structure_error("invalid start of program or precompiled procedure");
        if (d) {
            r->list.push_back(d);
            if (t_delim(S_SEMICOLON)) {
                get_token();
                continue;
            }
            if (t_delim(S_EOF))
                break;
            structure_error("equal number of 'begin' and 'end' brackets found");
        }
        // with --caret up to what may begin a program (where none was
        // read), a precompiled procedure or a declaration
        if (caret)
            while (!t_delim(S_SEMICOLON) && !t_delim(S_EOF) && !(t_delim(S_BEGIN) && !seen) && !t_delim(S_PROCEDURE) &&
                   !declaration_follows())
                get_token();
        else
            skip_to_semicolon();
        if (t_delim(S_SEMICOLON))
            get_token();
    }
    finish_reading();
    decl::end_of_symbols();
    decl::close_block();
    ensure(decl::current == NULL);
    return r;
}

} // namespace parse
