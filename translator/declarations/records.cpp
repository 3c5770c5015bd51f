// Activation records: the prototype of every procedure and the structure of
// every procedure's activation record (DSA).
#include <algorithm>
#include <cstring>
#include <unordered_map>
#include <vector>

#include "declarations/decl.h"
#include "runtime-names/runtime_names.h"

namespace decl {

using namespace driver;

static const struct {
    int bit;
    const char *word;
} flag_words[] = {
    {F_OWN, " own"},       {F_BYVAL, " by value"}, {F_BYNAME, " by name"}, {F_REAL, " real"},
    {F_INT, " integer"},   {F_BOOL, " Boolean"},   {F_LABEL, " label"},    {F_ARRAY, " array"},
    {F_SWITCH, " switch"}, {F_PROC, " procedure"}, {F_STRING, " string"},
};

static void append_flag_words(code *c, int flags)
{
    for (const auto &w : flag_words)
        if (flags & w.bit)
            append(c, "%s", w.word);
}

static const char *type_word(int flags)
{
    return flags & F_REAL ? "real" : flags & F_INT ? "integer" : flags & F_BOOL ? "Boolean" : "void";
}

bool is_pseudo(const ident *id)
{
    return (id->flags & F_BLTIN) && (std::strcmp(id->name, "inline") == 0 || std::strcmp(id->name, "print") == 0);
}

// With -O, a procedure declared in the program that has simple parameters by
// value also gets a value entry, name_seqn_v: it takes those parameters as C
// values, evaluated by a caller that calls it directly.  The library has one
// for each standard procedure with such parameters; a precompiled procedure
// has none.
bool has_value_entry(const ident *proc)
{
    if (!optimize || !(proc->flags & F_PROC) || (proc->flags & (F_BYNAME | F_CODE)) || is_pseudo(proc) ||
        std::strcmp(proc->name, "main_program") == 0)
        return false;
    if (proc->block->seqn == 0 && !(proc->flags & F_BLTIN))
        return false;
    for (const ident *p = find_proc_block(proc)->first; p; p = p->next)
        if (is_value_scalar(p))
            return true;
    return false;
}

bool is_value_scalar(const ident *formal)
{
    return kind_of(formal->flags) == K_VALUE && (formal->flags & (F_REAL | F_INT | F_BOOL));
}

// The heading of the function of a procedure, or of its value entry.
static code *heading(ident *id, Heading kind, bool value_entry)
{
    bool is_decl = kind == Heading::Declaration;
    code *c = new_code();
    block *b = find_proc_block(id);
    bool local = id->block->seqn != 0;
    if (is_decl)
        append(c, "%s", local ? "static " : "extern ");
    // a value entry returns the C value of a function designator
    const char *result = !value_entry         ? "struct desc"
                         : type_of(id->flags) ? runtime_names::by_type(id->flags, "double", "int", "bool")
                                              : "void";
    append(c, "%s %s_%d%s", result, id->name, id->block->seqn, value_entry ? "_v" : "");
    if (std::strcmp(id->name, "main_program") == 0)
        append(c, " /* program */");
    else
        append(c, " /* %s %s procedure */",
               id->flags & F_CODE    ? "code"
               : id->flags & F_BLTIN ? "builtin"
               : local               ? "local"
                                     : "precompiled",
               type_word(id->flags));
    if (id->dim == 0)
        append(c, " (void)");
    else {
        append(c, "\n");
        // the value entry of a declared procedure takes the record it runs
        // in as a C parameter, not through global_dsa
        bool env = value_entry && !(id->flags & F_BLTIN);
        if (env)
            append(c, "(     struct dsa *%s /* environment */,\n", is_decl ? "" : "alg_env");
        for (ident *p = b->first; p; p = p->next) {
            const char *type = value_entry && is_value_scalar(p)
                                   ? runtime_names::by_type(p->flags, "double", "int", "bool")
                                   : "struct arg";
            append(c, "%s     %s ", p == b->first && !env ? "(" : " ", type);
            if (is_decl)
                append(c, "/* %s:", p->name);
            else
                append(c, "%s_%d /*", p->name, b->seqn);
            append_flag_words(c, p->flags & ~F_OWN);
            append(c, " */%s", p->next ? ",\n" : "\n)");
        }
    }
    append(c, is_decl ? ";\n\n" : "\n");
    return c;
}

bool calls_value_entry(const ident *proc) { return has_value_entry(proc) && !(proc->flags & F_BLTIN); }

code *prototype(ident *id, Heading kind, bool value_entry)
{
    if (is_pseudo(id))
        return new_code();
    if (kind == Heading::Declaration && calls_value_entry(id) && !value_entry)
        return heading(id, kind, false);
    code *c = heading(id, kind, value_entry);
    if (kind == Heading::Declaration && has_value_entry(id) && !calls_value_entry(id))
        catenate(c, heading(id, kind, true));
    return c;
}

static const char *member_type(const ident *id)
{
    switch (kind_of(id->flags)) {
    case K_SIMPLE:
    case K_VALUE:
        return runtime_names::by_type(id->flags, "double ", "int ", "bool ");
    case K_ARRAY:
    case K_VALUE_ARRAY:
    case K_NAME_ARRAY:
        return "struct dv *";
    case K_VALUE_LABEL:
        return "struct label ";
    case K_NAME:
    case K_NAME_LABEL:
    case K_NAME_SWITCH:
    case K_NAME_PROC:
        return "struct arg ";
    case K_NAME_STRING:
        return "char *";
    // file-scope objects and functions
    case K_LABEL:
    case K_SWITCH:
    case K_PROC:
    case K_OWN:
    case K_OWN_ARRAY:
        return nullptr;
    }
    ensure(false, "id->flags != id->flags");
}

// P's structure; its blocks are `blocks', in list order.
static void dsa_struct(code *c, block *P, const std::vector<block *> &blocks)
{
    ident *proc = P->proc;
    int L = ident_level(proc) + 1;
    int M = 0;
    for (block *b : blocks)
        M = std::max(M, block_level(b));
    std::vector<bool> jumps(M + 1), old_top(M + 1), new_top(M + 1);
    for (block *b : blocks) {
        int i = block_level(b);
        if (has_jumps(b))
            jumps[i] = new_top[i] = true;
        if (marks_stack(b))
            old_top[i] = new_top[i] = true;
    }

    append(c, "struct dsa_%s_%d\n", proc->name, proc->block->seqn);
    append(c, "{     /* procedure %s (level %d) declared at line %d */\n", proc->name, L, proc->decl_line);
    append(c, "      char *proc;\n");
    append(c, "      char *file;\n");
    append(c, "      int line;\n");
    append(c, "      struct dsa *parent;\n");
    append(c, "      struct dsa *vector[%d+1];\n", L);
    append(c, "      /* level of innermost block = %d */\n", M);
    // the stack marks of the levels whose blocks take them (with -O, not
    // every level)
    for (int i = 0; i <= M; i++) {
        if (old_top[i])
            append(c, "      struct mem *old_top_%d;\n", i);
        if (new_top[i])
            append(c, "      struct mem *new_top_%d;\n", i);
        if (jumps[i])
            append(c, "      jmp_buf jump_%d;\n", i);
    }
    for (block *b : blocks) {
        ensure(b == P || !b->proc, "b->proc == proc");
        append(c, "      /* %s block %d (level %d) beginning at line %d */\n", b->proc ? "procedure" : "local", b->seqn,
               block_level(b), b->line);
        if (b == P)
            append(c, "      struct desc retval;\n");
        for (ident *x = b->first; x; x = x->next) {
            ensure(!(x->flags & (F_CODE | F_BLTIN)), "!(id->flags & (F_CODE | F_BLTIN))");
            append(c, "      /* %s:", x->name);
            append_flag_words(c, x->flags);
            append(c, "\n         %s at line %d and ", x->flags & (F_BYVAL | F_BYNAME) ? "specified" : "declared",
                   x->decl_line);
            if (x->ref_line)
                append(c, "first referenced at line %d */\n", x->ref_line);
            else
                append(c, "never referenced */\n");
            if (const char *type = member_type(x))
                append(c, "      %s%s_%d;\n", type, x->name, b->seqn);
            if (view_candidate(x))
                append(c, "      struct alg_view_%d v_%s_%d;\n", x->dim, x->name, b->seqn);
        }
    }
    append(c, "};\n\n");
}

// Own variables, own arrays and switches are file-scope C objects, defined
// where the second pass meets their declarations.  A procedure declared
// before them in the same block head may use them, and its function comes
// first in the output, so those used at or before their declaration line
// are declared ahead (a tentative definition, or a prototype).
code *forward_declarations()
{
    code *c = new_code();
    for (block *b = first_block; b; b = b->next)
        for (ident *x = b->first; x; x = x->next) {
            if (!x->ref_line || x->ref_line > x->decl_line)
                continue;
            if (x->flags == F_SWITCH)
                append(c, "static struct label %s_%d(int kase);\n\n", x->name, b->seqn);
            else if (kind_of(x->flags) == K_OWN_ARRAY)
                append(c, "static struct dv *%s_%d;\n\n", x->name, b->seqn);
            else if (x->flags & F_OWN)
                append(c, "static %s %s_%d;\n\n", runtime_names::by_type(x->flags, "double", "int", "bool"), x->name,
                       b->seqn);
        }
    return c;
}

// The labels of a block that a go to may reach from outside it are numbered
// 1, 2, ... in the order of the block's list: their cases in the switch on
// setjmp at the block's entry and in make_label.
void number_label_cases()
{
    for (block *b = first_block; b; b = b->next) {
        int n = 0;
        for (ident *x = b->first; x; x = x->next)
            if (is_jump_target(x))
                x->kase = ++n;
    }
}

code *dsa_structs()
{
    code *c = new_code();
    // the blocks of each procedure, gathered in one walk over the list
    std::unordered_map<block *, std::vector<block *>> blocks;
    for (block *b = first_block; b; b = b->next)
        if (block *P = proc_block(b))
            blocks[P].push_back(b);
    for (block *P = first_block; P; P = P->next)
        if (P->proc && !(P->proc->flags & (F_CODE | F_BLTIN)))
            dsa_struct(c, P, blocks[P]);
    return c;
}

} // namespace decl
