// Activation records: the prototype of every procedure and the structure of
// every procedure's activation record (DSA).
#include <algorithm>
#include <cstring>
#include <unordered_map>
#include <vector>

#include "declarations/decl.h"

namespace decl {

using namespace driver;

static const struct {
    int bit;
    const char *word;
} flag_words[] = {
    {F_OWN, " own"},        {F_BYVAL, " by value"}, {F_BYNAME, " by name"}, {F_REAL, " real"},
    {F_INT, " integer"},    {F_BOOL, " Boolean"},   {F_LABEL, " label"},    {F_ARRAY, " array"},
    {F_SWITCH, " switch"},  {F_PROC, " procedure"}, {F_STRING, " string"},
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

void emit_prototype(ident *id, int is_decl)
{
    if (!second_pass || is_pseudo(id))
        return;
    block *b = find_proc_block(id);
    code *c = out_code;
    bool local = id->block->seqn != 0;
    if (is_decl)
        append(c, "%s", local ? "static " : "extern ");
    append(c, "struct desc %s_%d", id->name, id->block->seqn);
    if (std::strcmp(id->name, "main_program") == 0)
        append(c, " /* program */");
    else
        append(c, " /* %s %s procedure */",
               id->flags & F_CODE ? "code" : id->flags & F_BLTIN ? "builtin" : local ? "local" : "precompiled",
               type_word(id->flags));
    if (id->dim == 0)
        append(c, " (void)");
    else {
        append(c, "\n");
        for (ident *p = b->first; p; p = p->next) {
            append(c, "%s     struct arg ", p == b->first ? "(" : " ");
            if (is_decl)
                append(c, "/* %s:", p->name);
            else
                append(c, "%s_%d /*", p->name, b->seqn);
            append_flag_words(c, p->flags & ~F_OWN);
            append(c, " */%s", p->next ? ",\n" : "\n)");
        }
    }
    append(c, is_decl ? ";\n\n" : "\n");
}

static const char *member_type(const ident *id)
{
    switch (id->flags) {
    case 0x001: case 0x101: return "double ";
    case 0x002: case 0x102: return "int ";
    case 0x004: case 0x104: return "bool ";
    case 0x011: case 0x012: case 0x014:
    case 0x111: case 0x112: case 0x114:
    case 0x211: case 0x212: case 0x214: return "struct dv *";
    case 0x108: return "struct label ";
    case 0x201: case 0x202: case 0x204: case 0x208: case 0x220:
    case 0x240: case 0x241: case 0x242: case 0x244: return "struct arg ";
    case 0x280: return "char *";
    case 0x008: case 0x020: case 0x040: case 0x041: case 0x042: case 0x044:
    case 0x401: case 0x402: case 0x404: case 0x411: case 0x412: case 0x414: return nullptr;
    }
    ensure_text(false, "id->flags != id->flags");
}

// P's structure; its blocks are `blocks', in list order.
static void emit_dsa_struct(block *P, const std::vector<block *> &blocks)
{
    ident *proc = P->proc;
    int L = ident_level(proc) + 1;
    code *c = out_code;
    int M = 0;
    for (block *b : blocks)
        M = std::max(M, block_level(b));
    std::vector<bool> jumps(M + 1);
    for (block *b : blocks)
        if (has_jumps(b))
            jumps[block_level(b)] = true;

    append(c, "struct dsa_%s_%d\n", proc->name, proc->block->seqn);
    append(c, "{     /* procedure %s (level %d) declared at line %d */\n", proc->name, L, proc->decl_line);
    append(c, "      char *proc;\n");
    append(c, "      char *file;\n");
    append(c, "      int line;\n");
    append(c, "      struct dsa *parent;\n");
    append(c, "      struct dsa *vector[%d+1];\n", L);
    append(c, "      /* level of innermost block = %d */\n", M);
    for (int i = 0; i <= M; i++) {
        append(c, "      struct mem *old_top_%d;\n", i);
        append(c, "      struct mem *new_top_%d;\n", i);
        if (jumps[i])
            append(c, "      jmp_buf jump_%d;\n", i);
    }
    for (block *b : blocks) {
        ensure_text(b == P || !b->proc, "b->proc == proc");
        append(c, "      /* %s block %d (level %d) beginning at line %d */\n", b->proc ? "procedure" : "local",
               b->seqn, block_level(b), b->line);
        if (b == P)
            append(c, "      struct desc retval;\n");
        int n = 0;
        for (ident *x = b->first; x; x = x->next) {
            ensure_text(!(x->flags & (F_CODE | F_BLTIN)), "!(id->flags & (F_CODE | F_BLTIN))");
            append(c, "      /* %s:", x->name);
            append_flag_words(c, x->flags);
            append(c, "\n         %s at line %d and ", x->flags & (F_BYVAL | F_BYNAME) ? "specified" : "declared",
                   x->decl_line);
            if (x->ref_line)
                append(c, "first referenced at line %d */\n", x->ref_line);
            else
                append(c, "never referenced */\n");
            if (x->ref_line && x->flags == F_LABEL)
                x->dim = ++n;
            if (const char *type = member_type(x))
                append(c, "      %s%s_%d;\n", type, x->name, b->seqn);
        }
    }
    append(c, "};\n\n");
}

// Own variables, own arrays and switches are file-scope C objects, defined
// where the second pass meets their declarations.  A procedure declared
// before them in the same block head may use them, and its function comes
// first in the output, so those used at or before their declaration line
// are declared ahead (a tentative definition, or a prototype).
void emit_forward_declarations()
{
    if (!second_pass)
        return;
    for (block *b = first_block; b; b = b->next)
        for (ident *x = b->first; x; x = x->next) {
            if (!x->ref_line || x->ref_line > x->decl_line)
                continue;
            if (x->flags == F_SWITCH)
                append(out_code, "static struct label %s_%d(int kase);\n\n", x->name, b->seqn);
            else if ((x->flags & F_OWN) && (x->flags & F_ARRAY))
                append(out_code, "static struct dv *%s_%d;\n\n", x->name, b->seqn);
            else if (x->flags & F_OWN)
                append(out_code, "static %s %s_%d;\n\n",
                       x->flags & F_REAL ? "double" : x->flags & F_INT ? "int" : "bool", x->name, b->seqn);
        }
}

void emit_dsa_structs()
{
    if (!second_pass)
        return;
    // the blocks of each procedure, gathered in one walk over the list
    std::unordered_map<block *, std::vector<block *>> blocks;
    for (block *b = first_block; b; b = b->next)
        if (block *P = proc_block(b))
            blocks[P].push_back(b);
    for (block *P = first_block; P; P = P->next)
        if (P->proc && !(P->proc->flags & (F_CODE | F_BLTIN)))
            emit_dsa_struct(P, blocks[P]);
}

} // namespace decl
