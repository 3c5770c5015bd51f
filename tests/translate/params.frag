static struct desc g_3 /* local Boolean procedure */
(     struct arg /* k: by name integer */,
      struct arg /* S: by name switch */,
      struct arg /* P: by name real procedure */,
      struct arg /* str: by name string */,
      struct arg /* lv: by value label */,
      struct arg /* bv: by value Boolean */,
      struct arg /* ra: by value real array */,
      struct arg /* ba: by value Boolean array */
);

static struct desc inner_8 /* local void procedure */ (void);

...
      /* local block 3 (level 2) beginning at line 1 */
...
      /* oa: own real array
         declared at line 2 and first referenced at line 17 */
      /* ob: Boolean array
         declared at line 2 and first referenced at line 17 */
      struct dv *ob_3;
...
struct dsa_g_3
{     /* procedure g (level 1) declared at line 5 */
...
      struct mem *old_top_1;
      struct mem *new_top_1;
      jmp_buf jump_1;
      struct mem *old_top_2;
      struct mem *new_top_2;
      /* procedure block 6 (level 0) beginning at line 5 */
      struct desc retval;
      /* k: by name integer
         specified at line 6 and first referenced at line 9 */
      struct arg k_6;
      /* S: by name switch
         specified at line 6 and first referenced at line 11 */
      struct arg S_6;
      /* P: by name real procedure
         specified at line 6 and first referenced at line 12 */
      struct arg P_6;
      /* str: by name string
         specified at line 7 and first referenced at line 12 */
      char *str_6;
      /* lv: by value label
         specified at line 7 and first referenced at line 12 */
      struct label lv_6;
      /* bv: by value Boolean
         specified at line 7 and first referenced at line 10 */
      bool bv_6;
      /* ra: by value real array
         specified at line 7 and first referenced at line 12 */
      struct dv *ra_6;
      /* ba: by value Boolean array
         specified at line 7 and first referenced at line 12 */
      struct dv *ba_6;
      /* local block 7 (level 1) beginning at line 8 */
      /* L2: label
         declared at line 8 and first referenced at line 15 */
      /* local block 8 (level 2) beginning at line 8 */
      /* inner: procedure
         declared at line 8 and never referenced */
};

struct dsa_inner_8
{     /* procedure inner (level 2) declared at line 8 */
...
struct desc inner_8 /* local void procedure */ (void)
{     struct dsa_inner_8 my_dsa;
      register struct dsa_inner_8 *dsa_2 = &my_dsa;
      register struct dsa_g_3 *dsa_1 = (void *)global_dsa->vector[1];
      register struct dsa_main_program_0 *dsa_0 = (void *)global_dsa->vector[0];
...
      dsa_2->line = 8;
      dsa_1->retval.u.bool_val = true;
...
static struct desc _thunk_1(void)
{     /* actual parameter at line 12 */
      struct desc res;
      register struct dsa_g_3 *dsa_1 = (void *)global_dsa->vector[1];
      register struct dsa_main_program_0 *dsa_0 = (void *)global_dsa->vector[0];
      dsa_1->line = 12;
      res.lval = 0;
      res.type = 'l';
      res.u.label = dsa_1->lv_6;
      return res;
}

static struct desc _thunk_2(void)
{     /* actual parameter at line 12 */
      struct desc res;
      register struct dsa_g_3 *dsa_1 = (void *)global_dsa->vector[1];
      register struct dsa_main_program_0 *dsa_0 = (void *)global_dsa->vector[0];
      dsa_1->line = 12;
      res.lval = 1;
      res.type = 'b';
      res.u.bool_ptr = &(dsa_1->bv_6);
      return res;
}

static struct desc _thunk_3(void)
{     /* actual parameter at line 13 */
      struct desc res;
      res.lval = 0;
      res.type = 'i';
      res.u.int_val = 1;
      return res;
}

static struct desc _thunk_4(void)
{     /* actual parameter at line 13 */
      struct desc res;
      res.lval = 0;
      res.type = 'i';
      res.u.int_val = 2;
      return res;
}

struct desc g_3 /* local Boolean procedure */
(     struct arg k_6 /* by name integer */,
      struct arg S_6 /* by name switch */,
      struct arg P_6 /* by name real procedure */,
      struct arg str_6 /* by name string */,
      struct arg lv_6 /* by value label */,
      struct arg bv_6 /* by value Boolean */,
      struct arg ra_6 /* by value real array */,
      struct arg ba_6 /* by value Boolean array */
)
...
      dsa_1->old_top_0 = stack_top;
      my_dsa.k_6 = k_6;
      my_dsa.S_6 = S_6;
      my_dsa.P_6 = P_6;
      my_dsa.str_6 = str_6.arg1;
      my_dsa.line = 7;
      my_dsa.lv_6 = get_label((global_dsa = lv_6.arg2, (*(struct desc (*)(void))lv_6.arg1)()));
      my_dsa.line = 7;
      my_dsa.bv_6 = get_bool((global_dsa = bv_6.arg2, (*(struct desc (*)(void))bv_6.arg1)()));
      my_dsa.line = 7;
      my_dsa.ra_6 = copy_real(ra_6);
      my_dsa.line = 7;
      my_dsa.ba_6 = copy_bool(ba_6);
      dsa_1->new_top_0 = stack_top;
      /* start of local block 7 (level 1) at line 8 */
      dsa_1->old_top_1 = stack_top;
      /* jmp_buf must be of array type (ISO) */
      switch (setjmp(&dsa_1->jump_1[0]))
      {  case 0: break;
         case 1: pop_stack(dsa_1->new_top_1); active_dsa = (struct dsa *)dsa_1; goto L2_7;
         default: fault("internal error on global go to");
      }
      dsa_1->new_top_1 = stack_top;
L2_7:
      dsa_1->line = 8;
      /* start of local block 8 (level 2) at line 8 */
      dsa_1->old_top_2 = stack_top;
      dsa_1->new_top_2 = stack_top;
      dsa_1->line = 9;
      set_int((global_dsa = dsa_1->k_6.arg2, (*(struct desc (*)(void))dsa_1->k_6.arg1)()), get_int((global_dsa = dsa_1->k_6.arg2, (*(struct desc (*)(void))dsa_1->k_6.arg1)())) + 1);
      dsa_1->line = 10;
      dsa_0->bb_3 = dsa_1->bv_6;
      dsa_1->line = 11;
      go_to((global_dsa = dsa_1->S_6.arg2, (*(struct label (*)(int))dsa_1->S_6.arg1)(1)));
      dsa_1->line = 12;
      dsa_0->bb_3 = get_bool((global_dsa = (void *)dsa_1, g_3(dsa_1->k_6, dsa_1->S_6, dsa_1->P_6, make_arg(dsa_1->str_6, NULL), make_arg((void *)_thunk_1, dsa_1), make_arg((void *)_thunk_2, dsa_1), make_arg(dsa_1->ra_6, (void *)'r'), make_arg(dsa_1->ba_6,
          (void *)'b'))));
      dsa_1->line = 13;
      dsa_0->y_3 = get_real((global_dsa = dsa_1->P_6.arg2, (*(struct desc (*)())dsa_1->P_6.arg1)(make_arg((void *)_thunk_3, dsa_1)))) + get_real((global_dsa = (void *)dsa_1, F_3(make_arg((void *)_thunk_4, dsa_1))));
      dsa_1->line = 14;
      go_to(dsa_1->lv_6);
      dsa_1->line = 15;
      go_to(make_label(dsa_1->jump_1, 1));
      pop_stack(dsa_1->old_top_2);
      /* end of block 8 */
      pop_stack(dsa_1->old_top_1);
      /* end of block 7 */
      pop_stack(dsa_1->old_top_0);
      /* end of block 6 */
      my_dsa.retval.lval = 0;
      my_dsa.retval.type = 'b';
...
static struct desc _thunk_5(void)
{     /* actual parameter at line 17 */
      struct desc res;
      register struct dsa_main_program_0 *dsa_0 = (void *)global_dsa->vector[0];
      dsa_0->line = 17;
      res.lval = 1;
      res.type = 'i';
      res.u.int_ptr = &(dsa_0->i_3);
      return res;
}

static struct desc _thunk_6(void)
{     /* actual parameter at line 17 */
      struct desc res;
      register struct dsa_main_program_0 *dsa_0 = (void *)global_dsa->vector[0];
      dsa_0->line = 17;
      res.lval = 0;
      res.type = 'l';
      res.u.label = make_label(dsa_0->jump_2, 1);
      return res;
}

static struct desc _thunk_7(void)
{     /* actual parameter at line 17 */
      struct desc res;
      res.lval = 0;
      res.type = 'b';
      res.u.bool_val = true;
      return res;
}

...
L1_3:
      dsa_0->line = 17;
      dsa_0->bb_3 = get_bool((global_dsa = (void *)dsa_0, g_3(make_arg((void *)_thunk_5, dsa_0), make_arg((void *)sw_3, dsa_0), make_arg((void *)F_3, dsa_0), make_arg("s", NULL), make_arg((void *)_thunk_6, dsa_0), make_arg((void *)_thunk_7, dsa_0), 
         make_arg(oa_3, (void *)'r'), make_arg(dsa_0->ob_3, (void *)'b'))));
