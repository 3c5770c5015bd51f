/* Deep recursion, in the shape of a translated program.  With the input
   1000000 it recurses a million levels deep; with -1 it never ends, and the
   runtime must report the stack overflow after the output so far.

 1 begin integer n;
 2    integer procedure depth(n); value n; integer n; depth := if n = 0 then 0 else depth(n - 1) + 1;
 3    ininteger(0, n); outstring(1, "depth "); outinteger(1, depth(n))
 4 end
*/

#include "algol.h"

extern struct desc main_program_0 /* program */ (void);

static struct desc depth_3 /* local integer procedure */
(     struct arg /* n: by value integer */
);

extern struct desc ininteger_0 /* builtin void procedure */
(     struct arg /* channel: by value integer */,
      struct arg /* int: by name integer */
);

extern struct desc outstring_0 /* builtin void procedure */
(     struct arg /* channel: by value integer */,
      struct arg /* str: string */
);

extern struct desc outinteger_0 /* builtin void procedure */
(     struct arg /* channel: by value integer */,
      struct arg /* int: by value integer */
);

struct dsa_main_program_0
{     /* procedure main_program (level 0) declared at line 1 */
      char *proc;
      char *file;
      int line;
      struct dsa *parent;
      struct dsa *vector[0+1];
      /* level of innermost block = 2 */
      struct mem *old_top_0;
      struct mem *new_top_0;
      struct mem *old_top_1;
      struct mem *new_top_1;
      struct mem *old_top_2;
      struct mem *new_top_2;
      /* procedure block 1 (level 0) beginning at line 1 */
      struct desc retval;
      /* local block 3 (level 2) beginning at line 1 */
      /* n: integer
         declared at line 1 and first referenced at line 3 */
      int n_3;
};

struct dsa_depth_3
{     /* procedure depth (level 1) declared at line 2 */
      char *proc;
      char *file;
      int line;
      struct dsa *parent;
      struct dsa *vector[1+1];
      /* level of innermost block = 1 */
      struct mem *old_top_0;
      struct mem *new_top_0;
      struct mem *old_top_1;
      struct mem *new_top_1;
      /* procedure block 4 (level 0) beginning at line 2 */
      struct desc retval;
      /* n: by value integer
         specified at line 2 and first referenced at line 2 */
      int n_4;
};

static struct desc _thunk_1(void)
{     /* actual parameter at line 2 */
      struct desc res;
      register struct dsa_depth_3 *dsa_1 = (void *)global_dsa->vector[1];
      dsa_1->line = 2;
      res.lval = 0;
      res.type = 'i';
      res.u.int_val = dsa_1->n_4 - 1;
      return res;
}

static struct desc depth_3 /* local integer procedure */
(     struct arg n_4 /* by value integer */
)
{     struct dsa_depth_3 my_dsa;
      register struct dsa_depth_3 *dsa_1 = &my_dsa;
      register struct dsa_main_program_0 *dsa_0 = (void *)global_dsa->vector[0];
      my_dsa.proc = "depth";
      my_dsa.file = "deep.alg";
      my_dsa.line = 2;
      my_dsa.parent = active_dsa, active_dsa = (struct dsa *)&my_dsa;
      my_dsa.vector[0] = (void *)dsa_0;
      my_dsa.vector[1] = (void *)dsa_1;
      /* start of procedure block 4 (level 0) at line 2 */
      dsa_1->old_top_0 = stack_top;
      my_dsa.line = 2;
      my_dsa.n_4 = get_int((global_dsa = n_4.arg2, (*(struct desc (*)(void))n_4.arg1)()));
      dsa_1->new_top_0 = stack_top;
      /* start of local block 5 (level 1) at line 2 */
      dsa_1->old_top_1 = stack_top;
      dsa_1->new_top_1 = stack_top;
      dsa_1->line = 2;
      dsa_1->retval.u.int_val = ((equal(dsa_1->n_4, 0)) ? (0) : (get_int((global_dsa
         = (void *)dsa_1, depth_3(make_arg((void *)_thunk_1, dsa_1)))) + 1));
      pop_stack(dsa_1->old_top_1);
      /* end of block 5 */
      pop_stack(dsa_1->old_top_0);
      /* end of block 4 */
      my_dsa.retval.lval = 0;
      my_dsa.retval.type = 'i';
      active_dsa = my_dsa.parent;
      return my_dsa.retval;
}

static struct desc _thunk_2(void)
{     /* actual parameter at line 3 */
      struct desc res;
      res.lval = 0;
      res.type = 'i';
      res.u.int_val = 0;
      return res;
}

static struct desc _thunk_3(void)
{     /* actual parameter at line 3 */
      struct desc res;
      register struct dsa_main_program_0 *dsa_0 = (void *)global_dsa->vector[0];
      dsa_0->line = 3;
      res.lval = 1;
      res.type = 'i';
      res.u.int_ptr = &(dsa_0->n_3);
      return res;
}

static struct desc _thunk_4(void)
{     /* actual parameter at line 3 */
      struct desc res;
      res.lval = 0;
      res.type = 'i';
      res.u.int_val = 1;
      return res;
}

static struct desc _thunk_5(void)
{     /* actual parameter at line 3 */
      struct desc res;
      register struct dsa_main_program_0 *dsa_0 = (void *)global_dsa->vector[0];
      dsa_0->line = 3;
      res.lval = 0;
      res.type = 'i';
      res.u.int_val = get_int((global_dsa = (void *)dsa_0, depth_3(make_arg((void *)
         _thunk_3, dsa_0))));
      return res;
}

extern struct desc main_program_0 /* program */ (void)
{     struct dsa_main_program_0 my_dsa;
      register struct dsa_main_program_0 *dsa_0 = &my_dsa;
      my_dsa.proc = "main_program";
      my_dsa.file = "deep.alg";
      my_dsa.line = 1;
      my_dsa.parent = active_dsa, active_dsa = (struct dsa *)&my_dsa;
      my_dsa.vector[0] = (void *)dsa_0;
      /* start of procedure block 1 (level 0) at line 1 */
      dsa_0->old_top_0 = stack_top;
      dsa_0->new_top_0 = stack_top;
      /* start of local block 2 (level 1) at line 1 */
      dsa_0->old_top_1 = stack_top;
      dsa_0->new_top_1 = stack_top;
      /* start of local block 3 (level 2) at line 2 */
      dsa_0->old_top_2 = stack_top;
      dsa_0->new_top_2 = stack_top;
      dsa_0->line = 3;
      ((global_dsa = (void *)dsa_0, ininteger_0(make_arg((void *)_thunk_2, dsa_0),
         make_arg((void *)_thunk_3, dsa_0))));
      dsa_0->line = 3;
      ((global_dsa = (void *)dsa_0, outstring_0(make_arg((void *)_thunk_4, dsa_0),
         make_arg("depth ", NULL))));
      dsa_0->line = 3;
      ((global_dsa = (void *)dsa_0, outinteger_0(make_arg((void *)_thunk_4, dsa_0),
         make_arg((void *)_thunk_5, dsa_0))));
      pop_stack(dsa_0->old_top_2);
      /* end of block 3 */
      pop_stack(dsa_0->old_top_1);
      /* end of block 2 */
      pop_stack(dsa_0->old_top_0);
      /* end of block 1 */
      my_dsa.retval.lval = 0;
      my_dsa.retval.type = 0;
      active_dsa = my_dsa.parent;
      return my_dsa.retval;
}

int main(void)
{     /* Algol program startup code */
      main_program_0();
      return 0;
}

/* eof */
