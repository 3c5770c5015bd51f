#include "algol.h"

extern struct desc q_0 /* precompiled real procedure */
(     struct arg /* x: by value real */
);

static struct desc inner_3 /* local void procedure */
(     struct arg /* n: by name integer */
);

static struct desc deepest_6 /* local void procedure */ (void);

extern struct desc c_0 /* code integer procedure */
(     struct arg /* s: by name string */
);

extern struct desc main_program_0 /* program */ (void);

extern struct desc sin_0 /* builtin real procedure */
(     struct arg /* E: by value real */
);

extern struct desc maxreal_0 /* builtin real procedure */ (void);

extern struct desc outstring_0 /* builtin void procedure */
(     struct arg /* channel: by value integer */,
      struct arg /* str: by name string */
);

struct dsa_q_0
{     /* procedure q (level 0) declared at line 1 */
...
struct dsa_inner_3
{     /* procedure inner (level 1) declared at line 3 */
...
struct dsa_deepest_6
{     /* procedure deepest (level 2) declared at line 5 */
      char *proc;
      char *file;
      int line;
      struct dsa *parent;
      struct dsa *vector[2+1];
      /* level of innermost block = 1 */
      struct mem *old_top_0;
      struct mem *new_top_0;
      struct mem *old_top_1;
      struct mem *new_top_1;
      /* procedure block 7 (level 0) beginning at line 5 */
      struct desc retval;
      /* local block 8 (level 1) beginning at line 5 */
};

struct dsa_main_program_0
{     /* procedure main_program (level 0) declared at line 12 */
...
struct desc deepest_6 /* local void procedure */ (void)
{     struct dsa_deepest_6 my_dsa;
      register struct dsa_deepest_6 *dsa_2 = &my_dsa;
      register struct dsa_inner_3 *dsa_1 = (void *)global_dsa->vector[1];
      register struct dsa_q_0 *dsa_0 = (void *)global_dsa->vector[0];
      my_dsa.proc = "deepest";
      my_dsa.file = "precompiled.alg";
      my_dsa.line = 5;
      my_dsa.parent = active_dsa, active_dsa = (struct dsa *)&my_dsa;
      my_dsa.vector[0] = (void *)dsa_0;
      my_dsa.vector[1] = (void *)dsa_1;
      my_dsa.vector[2] = (void *)dsa_2;
      /* start of procedure block 7 (level 0) at line 5 */
      dsa_2->old_top_0 = stack_top;
      dsa_2->new_top_0 = stack_top;
      /* start of local block 8 (level 1) at line 5 */
      dsa_2->old_top_1 = stack_top;
      dsa_2->new_top_1 = stack_top;
      dsa_2->line = 5;
      set_int((global_dsa = dsa_1->n_4.arg2, (*(struct desc (*)(void))dsa_1->n_4.arg1)()), get_int((global_dsa = dsa_1->n_4.arg2, (*(struct desc (*)(void))dsa_1->n_4.arg1)())));
      pop_stack(dsa_2->old_top_1);
      /* end of block 8 */
      pop_stack(dsa_2->old_top_0);
      /* end of block 7 */
      my_dsa.retval.lval = 0;
      my_dsa.retval.type = 0;
      active_dsa = my_dsa.parent;
      return my_dsa.retval;
}

struct desc inner_3 /* local void procedure */
(     struct arg n_4 /* by name integer */
)
...
      dsa_1->line = 6;
      ((global_dsa = (void *)dsa_1, deepest_6()));
...
static struct desc _thunk_1(void)
{     /* actual parameter at line 8 */
      struct desc res;
      res.lval = 0;
      res.type = 'i';
      res.u.int_val = 1;
      return res;
}

static struct desc _thunk_2(void)
{     /* actual parameter at line 9 */
      struct desc res;
      register struct dsa_q_0 *dsa_0 = (void *)global_dsa->vector[0];
      dsa_0->line = 9;
      res.lval = 1;
      res.type = 'r';
      res.u.real_ptr = &(dsa_0->x_1);
      return res;
}

struct desc q_0 /* precompiled real procedure */
(     struct arg x_1 /* by value real */
)
{     struct dsa_q_0 my_dsa;
      register struct dsa_q_0 *dsa_0 = &my_dsa;
      my_dsa.proc = "q";
...
      dsa_0->line = 8;
      ((global_dsa = (void *)dsa_0, inner_3(make_arg((void *)_thunk_1, dsa_0))));
      dsa_0->line = 9;
      dsa_0->retval.u.real_val = get_real((global_dsa = (void *)dsa_0, sin_0(make_arg((void *)_thunk_2, dsa_0)))) + get_real((global_dsa = (void *)dsa_0, maxreal_0()));
...
      my_dsa.retval.type = 'r';
...
struct desc main_program_0 /* program */ (void)
...
      dsa_0->line = 13;
      ((global_dsa = (void *)dsa_0, outstring_0(make_arg((void *)_thunk_1, dsa_0), make_arg("x", NULL))));
...
int main(void)
