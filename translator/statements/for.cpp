// For statements: the for list is written in line with local labels, the
// controlled statement once, as a function that every element calls.  With
// -O a for list of one element has the statement in line, in the same C
// function, and a constant step tests the limit by one comparison.
#include <algorithm>
#include <climits>
#include <cmath>
#include <string>
#include <unordered_set>
#include <vector>

#include "scanner/scanner.h"
#include "statements/stmt.h"

namespace stmt {

using namespace driver;
using namespace scanner;
using namespace decl;
using tree::node;

int sigma_count = 0;

static bool arithmetic(const expr *e) { return e->type == F_REAL || e->type == F_INT; }

// ---- subscripts checked before the loop (-O) ----
//
// A for statement whose list is one step-until element with a constant
// integer step runs its variable V from its initial value to at most its
// limit C, evaluated before each execution of the statement.  Where the
// statement calls nothing (so that no other function runs while it does),
// has no Algol label and assigns neither V nor a variable of C nor one used
// as a subscript, a subscript that is V, a constant or such a variable stays
// within its bounds for the whole loop if it is within them where the loop
// begins (for V: its initial value and C).  The loop is then written twice:
// the copy whose subscripts go unchecked runs where that test holds, its C
// labels local to it (the fact c_labels).  A subscript of the statement is
// written with the mask ALG_SAFE_k & bits, ALG_SAFE_k defined around each
// copy, k the number of the loop's labels.

struct loop_facts {
    const ident *V = nullptr;
    const block *b = nullptr; // the block of the for statement
    int k = 0;                // the number of its labels
    code *head = nullptr;     // the text that gives V its initial value
    expr *C = nullptr;        // a copy of the limit, where it is plain
    int until_line = 0;       // the line of the limit
    struct use {
        const ident *array;
        int dim;
        const ident *var; // V, a variable, or null for a constant
        long long value;
        bool operator==(const use &) const = default;
    };
    std::vector<use> uses;
};

// The facts of the first element of the for list being parsed, and the for
// statements whose statements are being parsed, innermost last (null for a
// barrier).
static loop_facts element;
constexpr size_t max_uses = 32; // the subscripts one loop checks before it
static std::vector<loop_facts *> loops;

loop_barrier::loop_barrier() { loops.push_back(nullptr); }
loop_barrier::~loop_barrier() { loops.pop_back(); }

static bool encloses(const block *outer, const block *b)
{
    for (; b; b = b->parent)
        if (b == outer)
            return true;
    return false;
}

int checked_before_loop(const ident *array, const expr *const *subs, int n, int *k)
{
    loop_facts *f = loops.empty() ? nullptr : loops.back();
    if (!f || !encloses(array->block, f->b))
        return 0;
    int mask = 0;
    for (int i = 0; i < n; i++) {
        const expr *e = subs[i];
        loop_facts::use u{array, i, nullptr, 0};
        if (e->constant && e->type == F_INT)
            u.value = (long long)e->value;
        else if (e->lval && e->plain && e->type == F_INT && e->refs.size() == 1 && encloses(e->refs[0]->block, f->b))
            u.var = e->refs[0]; // a simple variable of the loop's blocks, a C local where it can be
        else
            continue;
        if (std::find(f->uses.begin(), f->uses.end(), u) == f->uses.end()) {
            if (f->uses.size() == max_uses)
                continue; // the test before the loop stays short
            f->uses.push_back(u);
        }
        mask |= 1 << i;
    }
    *k = f->k;
    return mask;
}

static bool names_variable(const code *c, const ident *x)
{
    return std::find(c->refs.begin(), c->refs.end(), x) != c->refs.end();
}

// Whether the statement s of loop f leaves its subscripts where they were.
static bool keeps_subscripts(const loop_facts &f, const code *s, int labels_before)
{
    if (!f.C || s->calls || algol_labels != labels_before || names_variable(f.C, f.V))
        return false;
    std::unordered_set<const ident *> kept(f.C->refs.begin(), f.C->refs.end());
    kept.insert(f.V);
    for (const auto &u : f.uses)
        kept.insert(u.var);
    for (const ident *x : s->stores)
        if (kept.count(x) || kind_of(x->flags) == K_OWN) // an own variable of C is no ref
            return false;
    return true;
}

// alg_within(sub, view.lo<dim>, view.ext<dim>) && ... for one use
static void bounds_test(code *r, const loop_facts &f, const loop_facts::use &u)
{
    for (int end = 0; end < (u.var == f.V ? 2 : 1); end++) {
        append(r, "%s\n         alg_within(", r->head ? " &&" : "");
        if (u.var == f.V && end == 1)
            catenate(r, copy_code(f.C));
        else if (u.var)
            name_variable(r, u.var);
        else
            append(r, "%lld", u.value);
        append(r, ", ");
        name_view(r, u.array);
        append(r, ".lo%d, ", u.dim);
        name_view(r, u.array);
        append(r, ".ext%d)", u.dim);
    }
}

// __label__ _gamma_1, _omega_1, ...: the labels of `loop', local to the
// block that begins here.
static void local_labels(code *r, const code *loop)
{
    std::vector<int> v(loop->c_labels);
    std::sort(v.begin(), v.end(),
              [](int a, int b) { return std::abs(a) != std::abs(b) ? std::abs(a) < std::abs(b) : a > b; });
    v.erase(std::unique(v.begin(), v.end()), v.end());
    append(r, "      __label__");
    for (size_t i = 0; i < v.size(); i++)
        append(r, "%s _%s_%d", i ? "," : "", v[i] > 0 ? "gamma" : "omega", std::abs(v[i]));
    append(r, ";\n");
}

// The loop of facts f (head, then loop) with ALG_SAFE_k defined: as it
// stands, and where `unchecked', first the copy whose subscripts go
// unchecked if the bounds test holds.  C's local labels (__label__) let the
// copies have the same labels.
static code *checked_before(code *loop, loop_facts &f, bool unchecked)
{
    code *r = f.head;
    int k = f.k;
    if (unchecked) {
        // the limit is evaluated here first, at its line
        catenate(r, line_marker(f.until_line));
        code *test = new_code();
        for (const auto &u : f.uses)
            bounds_test(test, f, u);
        append(r, "#if defined(__GNUC__)\n      if (");
        catenate(r, test);
        append(r, ") {\n");
        local_labels(r, loop);
        append(r, "#define ALG_SAFE_%d -1\n", k);
        catenate(r, copy_code(loop));
        append(r, "      ;\n#undef ALG_SAFE_%d\n      } else\n#endif\n      {\n", k);
    }
    append(r, "#define ALG_SAFE_%d 0\n", k);
    catenate(r, loop);
    append(r, "      ;\n#undef ALG_SAFE_%d\n", k);
    if (unchecked)
        append(r, "      }\n");
    return r;
}

// The text of a for list in pieces: the controlled statement is executed
// between each piece and the next.
using pieces = std::vector<code *>;

static void execute_statement(pieces &p) { p.push_back(new_code()); }

static void call_sigma(code *r, int n)
{
    append(r, "      global_dsa = (void *)dsa_%d, _sigma_%d();\n", current_level(), n);
    r->calls = true;
}

static void store_step(code *r, const ident *teta, code *B)
{
    append(r, "      ");
    name_variable(r, teta);
    append(r, " = ");
    catenate(r, B);
    append(r, ";\n");
}

// The test that ends a step-until element: (V - C) * sign(step) > 0, the
// limit C the element's.  A constant step of known sign (sign +1 or -1)
// makes it V > C or V < C, the same test for integers and for finite reals.
static void until_test(code *r, const node *el, const ident *V, const ident *teta, int k, int sign)
{
    expr *C = emit_expression(el->c);
    at(el->at_last);
    bool real_v = V->flags & F_REAL;
    if (real_v)
        coerce_to_real(C);
    else if (V->flags & F_INT)
        coerce_to_int(C);
    if (!arithmetic(C)) {
        error("expression following `until' is not of arithmetic type");
        C->type = F_REAL;
    }
    if (sign != 0) {
        if (element.k == k && C->plain && C->type == F_INT)
            element.C = copy_code(C);
        append(r, "      if (");
        catenate(r, load_variable(V));
        append(r, " %s (", sign > 0 ? ">" : "<");
        catenate(r, C);
        append(r, ")) goto _omega_%d;\n", k);
        return;
    }
    // an integer difference is taken in long long, where it cannot overflow
    append(r, "%s", real_v ? "      if ((" : "      if (((long long)");
    catenate(r, load_variable(V));
    append(r, " - (");
    catenate(r, C);
    append(r, "%s", real_v ? ")) * (double)(" : ")) * (");
    const char *zero = teta->flags & F_REAL ? "0.0" : "0";
    name_variable(r, teta);
    append(r, " < %s ? -1 : ", zero);
    name_variable(r, teta);
    append(r, " > %s ? +1 : 0", zero);
    append(r, "%s", real_v ? ") > 0.0) " : ") > 0) ");
    append(r, "goto _omega_%d;\n", k);
}

// V := step + V, where an integer increment past the range of integers ends
// the element: the next value would lie beyond any limit.  The variable
// keeps the last value, as it may, since after exhaustion it is undefined.
// With -O a constant integer step c (0 if none) of a variable whose value is
// read without effect is added after a comparison with the last value it may
// be added to, so that the C compiler knows the addition cannot overflow (and
// sees V as a plain induction variable).
static bool plain_increment(const ident *V, long long c)
{
    int kind = kind_of(V->flags);
    return c != 0 && (V->flags & F_INT) && (kind == K_SIMPLE || kind == K_VALUE || kind == K_OWN);
}

static void increment(code *r, const ident *V, const ident *teta, int k, long long c)
{
    if (plain_increment(V, c)) {
        append(r, "      if (");
        catenate(r, load_variable(V));
        append(r, c > 0 ? " > %lld" : " < %lld", c > 0 ? INT_MAX - c : INT_MIN - c);
        append(r, ") goto _omega_%d;\n", k);
        expr *next = load_variable(V);
        append(next, " + %lld", c);
        next->type = F_INT;
        catenate(r, store_variable(V, next));
        return;
    }
    expr *step = new_code();
    name_variable(step, teta);
    step->type = type_of(teta->flags);
    if ((V->flags & F_REAL) && step->type == F_INT)
        coerce_to_real(step);
    else if ((V->flags & F_INT) && step->type == F_REAL)
        coerce_to_int(step);
    if (!(V->flags & F_INT)) {
        append(step, " + ");
        catenate(step, load_variable(V));
        catenate(r, store_variable(V, step));
        return;
    }
    if (optimize) {
        // the same test: one addition that tells its overflow
        append(r, "      { int _next;\n      if (alg_add_overflow(");
        catenate(r, step);
        append(r, ", ");
        catenate(r, load_variable(V));
        append(r, ", &_next)) goto _omega_%d;\n", k);
    } else {
        append(step, " + ");
        catenate(step, load_variable(V));
        prepend(step, "      { long long _next = (long long)");
        append(step, ";\n");
        append(step, "      if ((int)_next != _next) goto _omega_%d;\n", k);
        catenate(r, step);
    }
    step = new_code();
    append(step, optimize ? "_next" : "(int)_next");
    step->type = F_INT;
    catenate(r, store_variable(V, step));
    append(r, "      }\n");
}

// step-until element: arithmetic expression step arithmetic expression until arithmetic expression
//
// The step is stored in teta_i or teta_r.  A constant step is stored once,
// when the element is entered; any other step is evaluated again for the
// test before each execution of the statement and for each increment, as
// Algol defines.
static void step_element(pieces &p, const node *el, const ident *V)
{
    code *r = p.back();
    expr *B = emit_expression(el->b);
    at(el->at_middle);
    code *again = nullptr;
    int sign = 0;
    long long c = 0; // a constant integer step of -O
    if (!arithmetic(B))
        error("expression following `step' is not of arithmetic type");
    const ident *teta = look_up(B->type == F_INT ? "teta_i" : "teta_r", Declare::Reference, 0);
    ensure(teta != NULL && teta->block == current);
    if (B->constant) {
        if (optimize && B->value != 0)
            sign = B->value > 0 ? +1 : -1;
        if (optimize && B->type == F_INT && std::fabs(B->value) <= INT_MAX)
            c = (long long)B->value;
        if (plain_increment(V, c))
            free_code(B); // the step is written where it is added
        else
            store_step(r, teta, B);
    } else
        again = B;
    int k = new_label();
    if (p.size() == 1 && plain_increment(V, c) && c_local_candidate(V)) {
        // the first element of its list, which may run without checks
        element = {V, current, k, r, nullptr, 0, {}};
        r = p.back() = new_code();
    }
    define_label(r, "gamma", k);
    element.until_line = el->line2;
    catenate(r, line_marker(el->line2));
    if (again)
        store_step(r, teta, copy_code(again));
    until_test(r, el, V, teta, k, sign);
    execute_statement(p);
    r = p.back();
    if (again)
        store_step(r, teta, again);
    increment(r, V, teta, k, c);
    append(r, "      goto _gamma_%d;\n", k);
    define_label(r, "omega", k, " /* element exhausted */");
}

static void while_element(pieces &p, const node *el, int k)
{
    code *r = p.back();
    expr *F = emit_expression(el->b);
    at(el->at_middle);
    if (F->type != F_BOOL) {
        error("expression following `while' is not of Boolean type");
        F->type = F_BOOL;
    }
    append(r, "      if (!(");
    catenate(r, F);
    append(r, ")) goto _omega_%d;\n", k);
    execute_statement(p);
    r = p.back();
    append(r, "      goto _gamma_%d;\n", k);
    define_label(r, "omega", k);
}

// for variable :=  (the controlled variable)
static const ident *controlled_variable(const node *f)
{
    const ident *V = look_up(f->image.c_str(), Declare::Reference, f->line);
    at(f->at_middle);
    if (V->flags & (F_LABEL | F_ARRAY | F_SWITCH | F_PROC | F_STRING))
        error("invalid use of identifier `%s' as controlled variable", V->name);
    else if (!(V->flags & (F_REAL | F_INT)))
        error("invalid type of controlled variable `%s'", V->name);
    return V;
}

// for list: for list element { , for list element }
// for list element: arithmetic expression
//                 | arithmetic expression step arithmetic expression until arithmetic expression
//                 | arithmetic expression while Boolean expression
static void for_list(pieces &p, const node *f, const ident *V)
{
    for (const node *el : f->list) {
        code *r = p.back();
        catenate(r, line_marker(el->line));
        expr *e = emit_expression(el->a);
        at(el->at_first);
        int k = 0;
        if (!arithmetic(e)) {
            error("invalid type of expression assigned to controlled variable");
            e->type = F_REAL;
        }
        if (el->op == S_WHILE) {
            k = new_label();
            define_label(r, "gamma", k);
            catenate(r, line_marker(el->line2));
        }
        catenate(r, store_variable(V, e));
        if (el->op == S_STEP)
            step_element(p, el, V);
        else if (el->op == S_WHILE)
            while_element(p, el, k);
        else
            execute_statement(p);
    }
}

// do statement, a block of its own
static code *controlled_statement(const node *f)
{
    code *s = enter_block();
    catenate(s, stack_mark_after_declarations());
    catenate(s, labelled(f->a));
    catenate(s, leave_block());
    return s;
}

// The function _sigma_n that the elements call
static void sigma_function(int n, code *s, int line)
{
    functions_made++;
    code *head = new_code();
    append(head, "static void _sigma_%d(void)\n", n);
    append(head, "{     /* statement following 'do' at line %d */\n", line);
    dsa_pointers(head);
    code *closing = new_code();
    append(closing, "      return;\n");
    append(closing, "}\n");
    make_function(line, head, names_in_function(s, nullptr), s, closing);
}

// for statement: for variable := for list do statement
code *for_statement(const node *f_node)
{
    const ident *V = controlled_variable(f_node);
    pieces p{new_code()};
    element = {};
    for_list(p, f_node, V);
    loop_facts f = element;
    element = {};
    bool in_line = optimize && p.size() == 2;
    if (f.head && !in_line) {
        catenate(f.head, p[0]);
        p[0] = f.head;
        f.head = nullptr;
    }
    int n = !in_line ? ++sigma_count : 0;
    int line = f_node->line2;
    bool may_check = in_line && f.k != 0;
    int labels_before = algol_labels;
    loops.push_back(may_check ? &f : nullptr);
    code *s = controlled_statement(f_node);
    loops.pop_back();
    code *r = p[0];
    if (in_line) {
        bool unchecked = may_check && keeps_subscripts(f, s, labels_before);
        catenate(r, s);
        catenate(r, p[1]);
        if (!f.uses.empty())
            r = checked_before(r, f, unchecked);
        else if (f.head) {
            catenate(f.head, r);
            r = f.head;
        }
        if (f.C)
            free_code(f.C);
        return r;
    }
    if (f.C)
        free_code(f.C);
    sigma_function(n, s, line);
    for (size_t i = 1; i < p.size(); i++) {
        call_sigma(r, n);
        catenate(r, p[i]);
    }
    return r;
}

} // namespace stmt
