// Blocks and identifiers: the symbol table built in the first pass and read
// in the second, and the entry and exit text of every block.
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "declarations/decl.h"
#include "scanner/scanner.h"

namespace decl {

using namespace driver;

block *current = nullptr, *first_block = nullptr, *last_block = nullptr;
int in_bound_expr = 0;

// The scope: for every name, the record that a look-up finds now; the
// records it hides are chained through `shadow'.  In the first pass a block
// shows the records it has made so far, in the second all of its records
// from its entry on; a block's records are taken back when it is left.
// Each block shows the first of its records of a name.
//
// An open-addressing table: one probe of a flat array finds most names,
// which matters once the table no longer fits in the cache.  The key of a
// slot is the name of the record it holds.
namespace {

struct name_table {
    struct slot {
        size_t hash;
        const char *name; // the record's own name, compared without a visit to the record
        ident *id;        // null: empty
    };
    std::vector<slot> slots;
    size_t used = 0;

    size_t mask() const { return slots.size() - 1; }
    size_t find(std::string_view name, size_t h) const
    {
        for (size_t i = h & mask();; i = (i + 1) & mask())
            if (!slots[i].id || (slots[i].hash == h && name == slots[i].name))
                return i;
    }
    ident *get(std::string_view name) const
    {
        return slots.empty() ? nullptr : slots[find(name, std::hash<std::string_view>{}(name))].id;
    }
    // Shows id in place of any record of its name.
    void put(ident *id)
    {
        if (2 * (used + 1) > slots.size()) {
            std::vector<slot> old(std::max<size_t>(64, 2 * slots.size()));
            old.swap(slots);
            for (const slot &s : old)
                if (s.id)
                    slots[find(s.name, s.hash)] = s;
        }
        size_t h = std::hash<std::string_view>{}(id->name);
        size_t i = find(id->name, h);
        used += slots[i].id == nullptr;
        slots[i] = {h, id->name, id};
    }
    void remove(std::string_view name)
    {
        if (slots.empty())
            return;
        size_t i = find(name, std::hash<std::string_view>{}(name));
        if (!slots[i].id)
            return;
        slots[i].id = nullptr;
        used--;
        // close the gap: move up every later entry of the run that may not
        // stay behind it
        for (size_t j = (i + 1) & mask(); slots[j].id; j = (j + 1) & mask()) {
            size_t home = slots[j].hash & mask();
            bool stays = i <= j ? (i < home && home <= j) : (i < home || home <= j);
            if (!stays) {
                slots[i] = slots[j];
                slots[j].id = nullptr;
                i = j;
            }
        }
    }
};

} // namespace

static name_table scope;
// The procedure block of every procedure identifier.
static std::unordered_map<const ident *, block *> proc_blocks;

static void show(ident *id)
{
    ident *shown = scope.get(id->name);
    if (shown && shown->block == id->block)
        return; // hidden by an earlier record of its own block
    id->shadow = shown;
    scope.put(id);
}

static void hide(ident *id)
{
    if (scope.get(id->name) != id)
        return;
    if (id->shadow)
        scope.put(id->shadow);
    else
        scope.remove(id->name);
    id->shadow = nullptr;
}

static ident *visible(const char *name) { return scope.get(name); }

static ident *new_ident(const char *name)
{
    ident *id = static_cast<ident *>(my_malloc(sizeof(ident)));
    id->name = my_strdup(name);
    id->decl_line = 0;
    id->decl_column = -1;
    id->decl_at = {};
    id->ref_line = 0;
    id->flags = 0;
    id->dim = -1;
    id->kase = 0;
    id->block = current;
    id->next = nullptr;
    id->shadow = nullptr;
    id->escapes = false;
    id->far = false;
    id->written = false;
    id->inline_size = 0;
    id->entry_used = false;
    if (current->last)
        current->last->next = id;
    else
        current->first = id;
    current->last = id;
    show(id);
    return id;
}

// The place of the identifier being declared: the current token.
static driver::place place_of_declaration(const char *name)
{
    if (scanner::t_code() != scanner::T_IDENT || std::strcmp(scanner::t_image(), name) != 0)
        return {};
    return scanner::token_place(1);
}

ident *look_up(const char *name, Declare use, int line)
{
    if (second_pass) {
        ident *id = visible(name);
        ensure(id != NULL, "b != NULL");
        if (use == Declare::Reference && in_bound_expr && id->block == current)
            error("identifier `%s' in bound expression declared in same program block as array", name);
        return id;
    }
    ident *id = visible(name);
    if (id && id->block == current) {
        if (use == Declare::Reference) {
            if (id->ref_line == 0)
                id->ref_line = line;
            return id;
        }
        if (id->flags == 0) {
            id->decl_line = line;
            id->decl_at = place_of_declaration(name);
            return id;
        }
        error("identifier `%s' multiply declared (see line %d)", name, id->decl_line);
    }
    id = new_ident(name);
    if (use == Declare::Definition) {
        id->decl_line = line;
        id->decl_at = place_of_declaration(name);
    } else
        id->ref_line = line;
    return id;
}

// Blocks are listed in the order of the text, so the blocks inside P follow
// it, before any block outside it.
bool any_own_block(const block *P, bool (*test)(const block *))
{
    for (const block *b = P; b; b = b->next) {
        const block *up = b;
        while (up && up != P)
            up = up->parent;
        if (!up)
            return false; // past the end of P
        if (b->pblock == P && test(b))
            return true;
    }
    return false;
}

int proc_level(const block *b) { return b ? b->plevel : -1; }
std::string environment(const ident *id)
{
    if (!optimize)
        return "dsa_" + std::to_string(current_level());
    // a procedure of the environment block reads no record of the program
    if (ident_level(id) < 0)
        return "NULL";
    return "dsa_" + std::to_string(ident_level(id));
}
int ident_level(const ident *id) { return proc_level(id->block); }
int current_level() { return proc_level(current); }
int block_level(const block *b) { return b ? b->blevel : 0; }
block *proc_block(block *b) { return b ? b->pblock : nullptr; }

block *find_proc_block(const ident *id)
{
    auto it = proc_blocks.find(id);
    block *b = it == proc_blocks.end() ? nullptr : it->second;
    ensure(b != NULL);
    return b;
}

// A referenced label is one that a jump may reach through longjmp.  With -O
// a label that only go to statements of its own block name is not: those
// are C gotos.
bool is_jump_target(const ident *id) { return id->flags == F_LABEL && id->ref_line != 0 && (!optimize || id->far); }

int has_jumps(const block *b)
{
    ensure(second_pass);
    for (const ident *id = b->first; id; id = id->next)
        if (is_jump_target(id))
            return 1;
    return 0;
}

// A block takes runtime stack when it declares an array (own arrays live
// elsewhere) or its procedure takes an array by value.  Only such a block
// has anything to give back at its exit.
bool takes_stack(const block *b)
{
    for (const ident *id = b->first; id; id = id->next)
        if ((id->flags & F_ARRAY) && !(id->flags & (F_BYNAME | F_OWN)))
            return true;
    return false;
}

// With -O a block notes the stack only where it takes some; the mark after
// its declarations is also what a jump into the block returns to.
bool marks_stack(const block *b) { return !optimize || takes_stack(b); }

code *stack_mark_after_declarations()
{
    code *c = new_code();
    if (marks_stack(current) || has_jumps(current))
        append(c, "      dsa_%d->new_top_%d = stack_top;\n", current_level(), block_level(current));
    return c;
}

// With -O no line is stored: a fault report finds its lines from the
// program counter through the line tables (the #line marks).
static int marked = 0;
int marked_line() { return marked; }

code *line_marker(int line)
{
    code *c = new_code();
    marked = line;
    line_mark(c, line);
    if (!optimize)
        append(c, "      dsa_%d->line = %d;\n", current_level(), line);
    return c;
}

void dsa_pointers(code *c)
{
    int k = current_level();
    for (block *b = current; b; b = b->parent)
        if (b->proc) {
            append(c, "      register struct dsa_%s_%d *dsa_%d = (void *)global_dsa->vector[%d];\n", b->proc->name,
                   b->proc->block->seqn, k, k);
            k--;
        }
}

void open_block(ident *proc, int line)
{
    block *b = static_cast<block *>(my_malloc(sizeof(block)));
    b->seqn = last_block ? last_block->seqn + 1 : 0;
    b->line = line;
    b->proc = proc;
    b->first = b->last = nullptr;
    b->parent = current;
    b->next = nullptr;
    b->pblock = proc ? b : current ? current->pblock : nullptr;
    b->plevel = (current ? current->plevel : -1) + (proc ? 1 : 0);
    b->blevel = proc || !current ? 0 : current->blevel + 1;
    if (proc)
        proc_blocks[proc] = b;
    if (last_block)
        last_block->next = b;
    else
        first_block = b;
    last_block = current = b;
}

block *enter_scope()
{
    block *b = last_block ? last_block->next : first_block;
    ensure(b != NULL, "current != NULL");
    last_block = current = b;
    for (ident *id = b->first; id; id = id->next)
        show(id);
    return b;
}

void leave_scope()
{
    ensure(current != NULL);
    for (ident *id = current->first; id; id = id->next)
        hide(id);
    current = current->parent;
}

ident *resolve(const char *name)
{
    ident *id = visible(name);
    ensure(id != NULL);
    return id;
}

code *enter_block()
{
    block *b = enter_scope();
    code *c = new_code();
    int L = current_level(), B = block_level(b);
    append(c, "      /* start of %s block %d (level %d) at line %d */\n", b->proc ? "procedure" : "local", b->seqn, B,
           b->line);
    if (marks_stack(b))
        append(c, "      dsa_%d->old_top_%d = stack_top;\n", L, B);
    if (has_jumps(b)) {
        append(c, "      /* jmp_buf must be of array type (ISO) */\n");
        append(c, "      switch (setjmp(&dsa_%d->jump_%d[0]))\n", L, B);
        append(c, "      {  case 0: break;\n");
        for (ident *id = b->first; id; id = id->next)
            if (is_jump_target(id)) {
                ensure(id->kase > 0, "id->dim > 0");
                append(
                    c,
                    "         case %d: pop_stack(dsa_%d->new_top_%d); active_dsa = (struct dsa *)dsa_%d; goto %s_%d;\n",
                    id->kase, L, B, L, id->name, b->seqn);
            }
        append(c, "         default: fault(\"internal error on global go to\");\n");
        append(c, "      }\n");
    }
    return c;
}

code *leave_block()
{
    ensure(current != NULL);
    code *c = new_code();
    if (marks_stack(current))
        append(c, "      pop_stack(dsa_%d->old_top_%d);\n", current_level(), block_level(current));
    append(c, "      /* end of block %d */\n", current->seqn);
    leave_scope();
    return c;
}

void close_block()
{
    ensure(current != NULL);
    block *closed = current;
    for (ident *id = closed->first; id; id = id->next)
        hide(id);
    current = closed->parent;
    if (!current)
        return;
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
        ident *outer = look_up(id->name, Declare::Reference, id->ref_line);
        outer->far = true; // named from an inner block
        if (outer->dim == -1)
            outer->dim = id->dim;
        my_free(id->name);
        my_free(id);
    }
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
