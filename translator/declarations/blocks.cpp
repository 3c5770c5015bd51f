// Blocks and identifiers: the symbol table built in the first pass and read
// in the second, and the entry and exit text of every block.
#include <cstdlib>
#include <cstring>

#include "declarations/decl.h"
#include "scanner/scanner.h"

namespace decl {

using namespace driver;

block *current = nullptr, *first_block = nullptr, *last_block = nullptr;
int in_bound_expr = 0;

static ident *new_ident(const char *name)
{
    ident *id = static_cast<ident *>(my_malloc(sizeof(ident)));
    id->name = my_strdup(name);
    id->decl_line = 0;
    id->ref_line = 0;
    id->flags = 0;
    id->dim = -1;
    id->block = current;
    id->next = nullptr;
    if (current->last)
        current->last->next = id;
    else
        current->first = id;
    current->last = id;
    return id;
}

ident *look_up(const char *name, int declare, int line)
{
    if (second_pass) {
        for (block *b = current; b; b = b->parent)
            for (ident *id = b->first; id; id = id->next)
                if (std::strcmp(id->name, name) == 0) {
                    if (!declare && in_bound_expr && b == current)
                        error("identifier `%s' in bound expression declared in same program block as array", name);
                    return id;
                }
        ensure_text(false, "b != NULL");
    }
    for (ident *id = current->first; id; id = id->next) {
        if (std::strcmp(id->name, name) != 0)
            continue;
        if (!declare) {
            if (id->ref_line == 0)
                id->ref_line = line;
            return id;
        }
        if (id->flags == 0) {
            id->decl_line = line;
            return id;
        }
        error("identifier `%s' multiply declared (see line %d)", name, id->decl_line);
        break;
    }
    ident *id = new_ident(name);
    if (declare)
        id->decl_line = line;
    else
        id->ref_line = line;
    return id;
}

int proc_level(const block *b)
{
    int n = 0;
    for (; b; b = b->parent)
        if (b->proc)
            n++;
    return n - 1;
}

int ident_level(const ident *id) { return proc_level(id->block); }
int current_level() { return proc_level(current); }

int block_level(const block *b)
{
    int n = 0;
    for (; b && !b->proc && b->parent; b = b->parent)
        n++;
    return n;
}

block *proc_block(block *b)
{
    while (b && !b->proc)
        b = b->parent;
    return b;
}

block *find_proc_block(const ident *id)
{
    block *b = first_block;
    while (b && b->proc != id)
        b = b->next;
    ensure_text(b != nullptr, "b != NULL");
    return b;
}

// A referenced label is one that a jump may reach.
static bool is_jump_target(const ident *id)
{
    return id->flags == F_LABEL && id->ref_line != 0;
}

int has_jumps(const block *b)
{
    ensure_text(second_pass, "second_pass");
    for (const ident *id = b->first; id; id = id->next)
        if (is_jump_target(id))
            return 1;
    return 0;
}

code *line_marker(int line)
{
    code *c = new_code();
    line_mark(c, line);
    append(c, "      dsa_%d->line = %d;\n", current_level(), line);
    return c;
}

void dsa_pointers(code *c)
{
    int k = current_level();
    for (block *b = current; b; b = b->parent)
        if (b->proc) {
            append(c, "      register struct dsa_%s_%d *dsa_%d = (void *)global_dsa->vector[%d];\n",
                   b->proc->name, b->proc->block->seqn, k, k);
            k--;
        }
}

code *enter_block(ident *proc, int line)
{
    if (first_pass) {
        block *b = static_cast<block *>(my_malloc(sizeof(block)));
        b->seqn = last_block ? last_block->seqn + 1 : 0;
        b->line = line;
        b->proc = proc;
        b->first = b->last = nullptr;
        b->parent = current;
        b->next = nullptr;
        if (last_block)
            last_block->next = b;
        else
            first_block = b;
        last_block = current = b;
        return nullptr;
    }
    block *b = last_block ? last_block->next : first_block;
    ensure_text(b != nullptr, "current != NULL");
    last_block = current = b;

    code *c = new_code();
    int L = current_level(), B = block_level(b);
    append(c, "      /* start of %s block %d (level %d) at line %d */\n", b->proc ? "procedure" : "local",
           b->seqn, B, b->line);
    append(c, "      dsa_%d->old_top_%d = stack_top;\n", L, B);
    if (has_jumps(b)) {
        append(c, "      /* jmp_buf must be of array type (ISO) */\n");
        append(c, "      switch (setjmp(&dsa_%d->jump_%d[0]))\n", L, B);
        append(c, "      {  case 0: break;\n");
        for (ident *id = b->first; id; id = id->next)
            if (is_jump_target(id)) {
                ensure_text(id->dim > 0, "id->dim > 0");
                append(c, "         case %d: pop_stack(dsa_%d->new_top_%d); active_dsa = (struct dsa *)dsa_%d; goto %s_%d;\n",
                       id->dim, L, B, L, id->name, b->seqn);
            }
        append(c, "         default: fault(\"internal error on global go to\");\n");
        append(c, "      }\n");
    }
    return c;
}

code *leave_block()
{
    ensure_text(current != nullptr, "current != NULL");
    code *c = new_code();
    append(c, "      pop_stack(dsa_%d->old_top_%d);\n", current_level(), block_level(current));
    append(c, "      /* end of block %d */\n", current->seqn);

    block *closed = current;
    current = closed->parent;
    if (first_pass && current) {
        // references to names the closed block does not declare move outward
        ident *prev = nullptr, *next;
        for (ident *id = closed->first; id; id = next) {
            next = id->next;
            if (id->flags != 0) {
                prev = id;
                continue;
            }
            if (prev)
                prev->next = next;
            else
                closed->first = next;
            if (closed->last == id)
                closed->last = prev;
            ident *outer = look_up(id->name, 0, id->ref_line);
            if (outer->dim == -1)
                outer->dim = id->dim;
            my_free(id->name);
            my_free(id);
        }
    }
    return c;
}

// ---- the parser's recursion guard ----

static int depth = 0;
static const int max_depth = 1000;

nesting::nesting()
{
    if (++depth > max_depth) {
        error("program structure nested too deeply; translation terminated");
        std::exit(1);
    }
}

nesting::~nesting() { depth--; }

} // namespace decl
