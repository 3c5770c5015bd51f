extern struct desc main_program_0 /* program */ (void);

static struct desc f_3 /* local real procedure */
(     struct arg /* a: by value real */,
      struct arg /* b: by name real */,
      struct arg /* k: by value integer */,
      struct arg /* arr: by value integer array */,
      struct arg /* s: by name string */,
      struct arg /* lab: by name label */,
      struct arg /* p: by name procedure */
);

struct dsa_main_program_0
...
      struct mem *old_top_2;
      struct mem *new_top_2;
      jmp_buf jump_2;
      /* procedure block 1 (level 0) beginning at line 1 */
      struct desc retval;
      /* local block 2 (level 1) beginning at line 1 */
      /* local block 3 (level 2) beginning at line 1 */
      /* y: real
         declared at line 1 and first referenced at line 9 */
      double y_3;
      /* v: integer array
         declared at line 1 and first referenced at line 9 */
      struct dv *v_3;
      /* f: real procedure
         declared at line 2 and first referenced at line 6 */
      /* L: label
         declared at line 10 and first referenced at line 9 */
};

struct dsa_f_3
{     /* procedure f (level 1) declared at line 2 */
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
      /* a: by value real
         specified at line 3 and first referenced at line 6 */
      double a_4;
      /* b: by name real
         specified at line 3 and first referenced at line 6 */
      struct arg b_4;
      /* k: by value integer
         specified at line 3 and first referenced at line 6 */
      int k_4;
      /* arr: by value integer array
         specified at line 3 and never referenced */
      struct dv *arr_4;
      /* s: by name string
         specified at line 4 and never referenced */
      char *s_4;
      /* lab: by name label
         specified at line 4 and never referenced */
      struct arg lab_4;
      /* p: by name procedure
         specified at line 4 and never referenced */
      struct arg p_4;
      /* local block 5 (level 1) beginning at line 5 */
};

struct desc f_3 /* local real procedure */
(     struct arg a_4 /* by value real */,
      struct arg b_4 /* by name real */,
      struct arg k_4 /* by value integer */,
      struct arg arr_4 /* by value integer array */,
      struct arg s_4 /* by name string */,
      struct arg lab_4 /* by name label */,
      struct arg p_4 /* by name procedure */
)
{     struct dsa_f_3 my_dsa;
      register struct dsa_f_3 *dsa_1 = &my_dsa;
      register struct dsa_main_program_0 *dsa_0 = (void *)global_dsa->vector[0];
      my_dsa.proc = "f";
      my_dsa.file = "procs.alg";
      my_dsa.line = 2;
      my_dsa.parent = active_dsa, active_dsa = (struct dsa *)&my_dsa;
      my_dsa.vector[0] = (void *)dsa_0;
      my_dsa.vector[1] = (void *)dsa_1;
      /* start of procedure block 4 (level 0) at line 2 */
      dsa_1->old_top_0 = stack_top;
      my_dsa.line = 3;
      my_dsa.a_4 = get_real((global_dsa = a_4.arg2, (*(struct desc (*)(void))a_4.arg1)()));
      my_dsa.b_4 = b_4;
      my_dsa.line = 3;
      my_dsa.k_4 = get_int((global_dsa = k_4.arg2, (*(struct desc (*)(void))k_4.arg1)()));
      my_dsa.line = 3;
      my_dsa.arr_4 = copy_int(arr_4);
      my_dsa.s_4 = s_4.arg1;
      my_dsa.lab_4 = lab_4;
      my_dsa.p_4 = p_4;
      dsa_1->new_top_0 = stack_top;
      /* start of local block 5 (level 1) at line 5 */
      dsa_1->old_top_1 = stack_top;
      dsa_1->new_top_1 = stack_top;
      dsa_1->line = 5;
      dsa_1->line = 6;
      dsa_1->retval.u.real_val = dsa_1->a_4 + get_real((global_dsa = dsa_1->b_4.arg2, (*(struct desc (*)(void))dsa_1->b_4.arg1)())) + int2real(dsa_1->k_4);
      dsa_1->line = 7;
      set_real((global_dsa = dsa_1->b_4.arg2, (*(struct desc (*)(void))dsa_1->b_4.arg1)()), int2real(2));
      pop_stack(dsa_1->old_top_1);
      /* end of block 5 */
      pop_stack(dsa_1->old_top_0);
      /* end of block 4 */
      my_dsa.retval.lval = 0;
      my_dsa.retval.type = 'r';
      active_dsa = my_dsa.parent;
      return my_dsa.retval;
}

static struct desc _thunk_1(void)
{     /* actual parameter at line 9 */
      struct desc res;
      res.lval = 0;
      res.type = 'i';
      res.u.int_val = 1;
      return res;
}

static struct desc _thunk_2(void)
{     /* actual parameter at line 9 */
      struct desc res;
      register struct dsa_main_program_0 *dsa_0 = (void *)global_dsa->vector[0];
      dsa_0->line = 9;
      res.lval = 1;
      res.type = 'r';
      res.u.real_ptr = &(dsa_0->y_3);
      return res;
}

static struct desc _thunk_3(void)
{     /* actual parameter at line 9 */
      struct desc res;
      register struct dsa_main_program_0 *dsa_0 = (void *)global_dsa->vector[0];
      dsa_0->line = 9;
      res.lval = 0;
      res.type = 'l';
      res.u.label = make_label(dsa_0->jump_2, 1);
      return res;
}

static struct desc _thunk_4(void)
{     /* actual parameter at line 10 */
      struct desc res;
      res.lval = 0;
      res.type = 'r';
      res.u.real_val = .0;
      return res;
}

static struct desc _thunk_5(void)
{     /* actual parameter at line 10 */
      struct desc res;
      register struct dsa_main_program_0 *dsa_0 = (void *)global_dsa->vector[0];
      dsa_0->line = 10;
      res.lval = 0;
      res.type = 'r';
      res.u.real_val = dsa_0->y_3 + int2real(1);
      return res;
}

static struct desc _thunk_6(void)
{     /* actual parameter at line 10 */
      struct desc res;
      res.lval = 0;
      res.type = 'r';
      res.u.real_val = 1.0;
      return res;
}

static struct desc _thunk_7(void)
{     /* actual parameter at line 10 */
      struct desc res;
      register struct dsa_main_program_0 *dsa_0 = (void *)global_dsa->vector[0];
      dsa_0->line = 10;
      res.lval = 0;
      res.type = 'l';
      res.u.label = make_label(dsa_0->jump_2, 1);
      return res;
}

struct desc main_program_0 /* program */ (void)
...
      dsa_0->line = 1;
      dsa_0->v_3 = alloc_array('i', 1, 1, 3);
      dsa_0->new_top_2 = stack_top;
      dsa_0->line = 9;
      dsa_0->y_3 = get_real((global_dsa = (void *)dsa_0, f_3(make_arg((void *)_thunk_1, dsa_0), make_arg((void *)_thunk_2, dsa_0), make_arg((void *)_thunk_1, dsa_0), make_arg(dsa_0->v_3, (void *)'i'), make_arg("txt", NULL), make_arg((void *)_thunk_3, 
         dsa_0), make_arg((void *)f_3, dsa_0))));
L_3:
      dsa_0->line = 10;
      dsa_0->y_3 = get_real((global_dsa = (void *)dsa_0, f_3(make_arg((void *)_thunk_4, dsa_0), make_arg((void *)_thunk_5, dsa_0), make_arg((void *)_thunk_6, dsa_0), make_arg(dsa_0->v_3, (void *)'i'), make_arg("a", NULL), make_arg((void *)_thunk_7, dsa_0)
         , make_arg((void *)f_3, dsa_0))));
      pop_stack(dsa_0->old_top_2);
      /* end of block 3 */
