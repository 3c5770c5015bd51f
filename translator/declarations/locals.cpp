// Variables as C locals (-O).  A simple variable or simple parameter is
// named l_<name>_<block> in every text that uses it, the view of an array
// v_<name>_<block>, the value of a function designator r_<name>_<block>, and
// the name is a fact of that text (code::refs).  Where the text becomes a C
// function, the function decides what each name is: a C local of the
// function of its own procedure, or, where another function (a thunk, an
// inner procedure, a for statement's function, a switch) reaches it too, a
// macro for the field of the activation record.  Those other functions are
// complete before the procedure's own function, so by then it is known
// which variables they reach.
#include <algorithm>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "declarations/decl.h"
#include "runtime-names/runtime_names.h"

namespace decl {

using namespace driver;

bool inline_seen = false;
int functions_made = 0;

bool c_local_candidate(const ident *id)
{
    if (!optimize || !(id->flags & F_TYPE))
        return false;
    int kind = kind_of(id->flags);
    return kind == K_SIMPLE || kind == K_VALUE || kind == K_NAME;
}

bool view_candidate(const ident *id)
{
    int kind = kind_of(id->flags);
    return optimize && (kind == K_ARRAY || kind == K_NAME_ARRAY || kind == K_VALUE_ARRAY) && id->dim >= 1 &&
           id->dim <= 3;
}

// ---- the C locals that carry their Algol names (-O -g) ----
//
// A debugger then shows the variable by its Algol name.  The name must be
// none that the C text sees through algol.h (c_names.inc, made by the build
// from what the C compiler reads), nor a keyword, nor one of the text's own
// (main, a switch's kase, a record's retval), and no other quantity of the same name may stand
// in a procedure around the variable's or inside it: their texts may come
// together in one C function, and a name written as a macro there replaces
// every token it spells.

static const char *const c_names[] = {
#include "c_names.inc"
    "auto",     "break",   "case",      "char",     "const",  "continue", "default", "do",      "double",  "else",
    "enum",     "extern",  "float",     "for",      "goto",   "if",       "inline",  "int",     "long",    "register",
    "restrict", "return",  "short",     "signed",   "sizeof", "static",   "struct",  "switch",  "typedef", "union",
    "unsigned", "void",    "volatile",  "while",    "asm",    "typeof",   "alignas", "alignof", "bool",    "true",
    "false",    "complex", "imaginary", "noreturn", "main",   "kase",     "retval"};

// Whether block b lies in procedure block P (a null P: the environment's
// block 0, around everything).
static bool within(const block *b, const block *P)
{
    for (; b; b = b->parent)
        if (b == P)
            return true;
    return P == nullptr;
}

static bool algol_named(const ident *id)
{
    static std::unordered_set<std::string_view> taken(std::begin(c_names), std::end(c_names));
    static std::unordered_map<std::string_view, std::vector<const ident *>> quantities;
    if (quantities.empty())
        for (const block *b = first_block; b; b = b->next)
            for (const ident *x = b->first; x; x = x->next)
                quantities[x->name].push_back(x);
    if (taken.count(id->name))
        return false;
    const block *P = id->block->pblock;
    for (const ident *x : quantities[id->name]) {
        const block *Q = x->block->pblock;
        if (x != id && (within(P, Q) || within(Q, P)))
            return false;
    }
    return true;
}

std::string simple_name(const ident *id)
{
    std::string s = id->name + ("_" + std::to_string(id->block->seqn));
    if (c_local_candidate(id) && line_directives && algol_named(id))
        return id->name;
    if (c_local_candidate(id))
        return "l_" + s;
    return "dsa_" + std::to_string(ident_level(id)) + "->" + s;
}

// Notes in c's facts that its text names id.
static void note_name(code *c, const ident *id)
{
    if (c->refs.empty() || c->refs.back() != id)
        c->refs.push_back(id);
}

void name_variable(code *c, const ident *id)
{
    append(c, "%s", simple_name(id).c_str());
    if (c_local_candidate(id))
        note_name(c, id);
}

void name_result(code *c, const ident *proc)
{
    if (!optimize) {
        append(c, "dsa_%d->retval", ident_level(proc) + 1);
        return;
    }
    append(c, "r_%s_%d", proc->name, proc->block->seqn);
    note_name(c, proc);
}

void name_view(code *c, const ident *id)
{
    append(c, "v_%s_%d", id->name, id->block->seqn);
    note_name(c, id);
}

void fill_view(code *c, const ident *id, int level)
{
    append(c, "      ");
    name_view(c, id);
    append(c, " = alg_view_%d(dsa_%d->%s_%d, '%c');\n", id->dim, level, id->name, id->block->seqn,
           runtime_names::letter(id->flags));
}

// The variables a text names, each once.
static std::vector<const ident *> named(const code *text)
{
    std::vector<const ident *> v(text->refs);
    std::sort(v.begin(), v.end());
    v.erase(std::unique(v.begin(), v.end()), v.end());
    std::sort(v.begin(), v.end(), [](const ident *a, const ident *b) {
        return a->block->seqn != b->block->seqn ? a->block->seqn < b->block->seqn
                                                : std::string_view(a->name) < std::string_view(b->name);
    });
    return v;
}

// Can the function of procedure block P keep its variables in C locals?
// Not where a jump may come back to it through longjmp, which leaves C
// locals changed since the setjmp undefined, nor where inline C text may
// name the fields of the activation record.
static bool jumps_into(const block *b) { return has_jumps(b) != 0; }

static bool keeps_locals(const block *P) { return !inline_seen && !any_own_block(P, jumps_into); }

// The name as a macro for the field of the record that holds it.
static void define(function_names &f, const ident *id)
{
    std::string seqn = "_" + std::to_string(id->block->seqn);
    std::string name, field;
    int level = ident_level(id);
    if (id->flags & F_PROC)
        name = "r_" + (id->name + seqn), field = "retval", level++;
    else if (view_candidate(id))
        name = "v_" + (id->name + seqn), field = name;
    else
        name = simple_name(id), field = id->name + seqn;
    append(f.define, "#define %s (dsa_%d->%s)\n", name.c_str(), level, field.c_str());
    append(f.undefine, "#undef %s\n", name.c_str());
}

// The C type of a C local of an Algol value type
static const char *c_type(int type) { return type == F_REAL ? "double" : type == F_INT ? "int" : "bool"; }

function_names names_in_function(const code *text, const block *P, bool value_entry, bool lean)
{
    function_names f{new_code(), new_code()};
    // the temporaries of operands evaluated first, each once (a text
    // copied for a loop's two versions names them twice)
    std::vector<std::pair<int, int>> temps(text->temps);
    std::sort(temps.begin(), temps.end());
    temps.erase(std::unique(temps.begin(), temps.end()), temps.end());
    for (auto [k, type] : temps)
        append(f.define, "      %s _t_%d;\n", c_type(type), k);
    std::vector<const ident *> names = named(text);
    bool locals = P && !names.empty() && keeps_locals(P);
    for (const ident *id : names) {
        if (id->flags & F_PROC) {
            // the value of the procedure: the lean function's own C local
            if (!(lean && find_proc_block(id) == P))
                define(f, id);
            continue;
        }
        bool own = P && id->block->pblock == P;
        if (!own)
            const_cast<ident *>(id)->escapes = true;
        if (!own || !locals || id->escapes) {
            define(f, id);
            continue;
        }
        if (view_candidate(id)) {
            append(f.define, "      struct alg_view_%d v_%s_%d;\n", id->dim, id->name, id->block->seqn);
            continue;
        }
        // a parameter starts from the C parameter of a value entry or the
        // field the function copied it into, a variable from 0
        bool by_name = kind_of(id->flags) == K_NAME;
        const char *type = by_name ? "struct arg" : c_type(type_of(id->flags));
        std::string name = simple_name(id);
        if (kind_of(id->flags) == K_SIMPLE)
            append(f.define, "      %s %s = 0;\n", type, name.c_str());
        else
            append(f.define, "      %s %s = %s%s_%d;\n", type, name.c_str(), value_entry ? "" : "my_dsa.", id->name,
                   id->block->seqn);
    }
    return f;
}

} // namespace decl
