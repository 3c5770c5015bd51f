/* A translated program, written in the shape the translator gives it, that
   uses the runtime for arrays, parameters, labels and standard procedures:

 1 begin integer i, j; real x; Boolean b;
 2    real array P, A[1:3, 0:2];
 3    integer array V[-2:2];
 4    switch S := L1, L2;
 5    real procedure sum(k, lo, hi, term); value lo, hi;
 6       integer k, lo, hi; real term;
 7    begin real s; s := 0;
 8       for k := lo step 1 until hi do s := s + term;
 9       sum := s
10    end;
11    procedure count(n); integer n; n := n + 1;
12    real procedure total(W); value W; array W;
13    begin integer m; real t; t := 0;
14       for m := -2 step 1 until 2 do begin t := t + W[m]; W[m] := 0 end;
15       total := t
16    end;
17    procedure jump(L); label L;
18    begin integer array junk[1:1000]; go to L end;
19    procedure tally;
20    begin own integer calls; own real array hist[1:2];
21       calls := calls + 1; hist[1] := hist[1] + 0.5;
22       outinteger(1, calls); outreal(1, hist[1])
23    end;
24    for i := 1 step 1 until 3 do for j := 0 step 1 until 2 do
25       A[i, j] := i + j / 10;
26    x := sum(i, 1, 3, A[i, 1]); outreal(1, x);
27    for i := -2 step 1 until 2 do V[i] := i * i;
28    outreal(1, total(V)); outinteger(1, V[2]);
29    j := 5; count(j); count(V[1]); outinteger(1, j); outinteger(1, V[1]);
30    tally; tally;
31    i := 0;
32 L1: i := i + 1;
33    if i < 3 then jump(L1);
34    outinteger(1, i);
35    inline("print(1, 0x4, \"popped\", stack_top == dsa_0->new_top_2);");
36    go to S[2];
37    outstring(1, "skipped");
38 L2: outstring(1, "done\n");
39    b := i = 3 & !(x < 0); P[3, 2] := 2 ^ 0.5;
40    print(b, i, x, "text", V, P[3, 2])
41 end
*/

#include "algol.h"

extern struct desc main_program_0 /* program */ (void);

static struct desc sum_3 /* local real procedure */
(     struct arg /* k: by name integer */,
      struct arg /* lo: by value integer */,
      struct arg /* hi: by value integer */,
      struct arg /* term: by name real */
);

static struct desc count_3 /* local void procedure */
(     struct arg /* n: by name integer */
);

static struct desc total_3 /* local real procedure */
(     struct arg /* W: by value real array */
);

static struct desc jump_3 /* local void procedure */
(     struct arg /* L: by name label */
);

static struct desc tally_3 /* local void procedure */ (void);

extern struct desc outinteger_0 /* builtin void procedure */
(     struct arg /* channel: by value integer */,
      struct arg /* int: by value integer */
);

extern struct desc outreal_0 /* builtin void procedure */
(     struct arg /* channel: by value integer */,
      struct arg /* re: by value real */
);

extern struct desc outstring_0 /* builtin void procedure */
(     struct arg /* channel: by value integer */,
      struct arg /* str: string */
);

struct dsa_main_program_0
{     /* procedure main_program (level 0) declared at line 1 */
      char *proc;
      char *file;
      int line;
      struct dsa *parent;
      struct dsa *vector[0+1];
      /* level of innermost block = 4 */
      struct mem *old_top_0;
      struct mem *new_top_0;
      struct mem *old_top_1;
      struct mem *new_top_1;
      struct mem *old_top_2;
      struct mem *new_top_2;
      jmp_buf jump_2;
      struct mem *old_top_3;
      struct mem *new_top_3;
      struct mem *old_top_4;
      struct mem *new_top_4;
      /* procedure block 1 (level 0) beginning at line 1 */
      struct desc retval;
      /* local block 2 (level 1) beginning at line 1 */
      /* local block 3 (level 2) beginning at line 1 */
      int i_3;
      int j_3;
      double x_3;
      bool b_3;
      struct dv *P_3;
      struct dv *A_3;
      struct dv *V_3;
      double teta_r_3;
      int teta_i_3;
      /* for-statement blocks 15 (level 3), 16 (level 4), 17 (level 3) */
      double teta_r_15;
      int teta_i_15;
};

struct dsa_sum_3
{     /* procedure sum (level 1) declared at line 5 */
      char *proc;
      char *file;
      int line;
      struct dsa *parent;
      struct dsa *vector[1+1];
      /* level of innermost block = 3 */
      struct mem *old_top_0;
      struct mem *new_top_0;
      struct mem *old_top_1;
      struct mem *new_top_1;
      struct mem *old_top_2;
      struct mem *new_top_2;
      struct mem *old_top_3;
      struct mem *new_top_3;
      /* procedure block 4 (level 0) beginning at line 5 */
      struct desc retval;
      struct arg k_4;
      int lo_4;
      int hi_4;
      struct arg term_4;
      /* local block 6 (level 2) beginning at line 7 */
      double s_6;
      double teta_r_6;
      int teta_i_6;
};

struct dsa_count_3
{     /* procedure count (level 1) declared at line 11 */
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
      /* procedure block 8 (level 0) beginning at line 11 */
      struct desc retval;
      struct arg n_8;
};

struct dsa_total_3
{     /* procedure total (level 1) declared at line 12 */
      char *proc;
      char *file;
      int line;
      struct dsa *parent;
      struct dsa *vector[1+1];
      /* level of innermost block = 3 */
      struct mem *old_top_0;
      struct mem *new_top_0;
      struct mem *old_top_1;
      struct mem *new_top_1;
      struct mem *old_top_2;
      struct mem *new_top_2;
      struct mem *old_top_3;
      struct mem *new_top_3;
      /* procedure block 10 (level 0) beginning at line 12 */
      struct desc retval;
      struct dv *W_10;
      /* local block 11 (level 2) beginning at line 13 */
      int m_11;
      double t_11;
      double teta_r_11;
      int teta_i_11;
};

struct dsa_jump_3
{     /* procedure jump (level 1) declared at line 17 */
      char *proc;
      char *file;
      int line;
      struct dsa *parent;
      struct dsa *vector[1+1];
      /* level of innermost block = 2 */
      struct mem *old_top_0;
      struct mem *new_top_0;
      struct mem *old_top_1;
      struct mem *new_top_1;
      struct mem *old_top_2;
      struct mem *new_top_2;
      /* procedure block 12 (level 0) beginning at line 17 */
      struct desc retval;
      struct arg L_12;
      /* local block 13 (level 2) beginning at line 18 */
      struct dv *junk_13;
};

struct dsa_tally_3
{     /* procedure tally (level 1) declared at line 19 */
      char *proc;
      char *file;
      int line;
      struct dsa *parent;
      struct dsa *vector[1+1];
      /* level of innermost block = 2 */
      struct mem *old_top_0;
      struct mem *new_top_0;
      struct mem *old_top_1;
      struct mem *new_top_1;
      struct mem *old_top_2;
      struct mem *new_top_2;
      /* procedure block 14 (level 0) beginning at line 19 */
      struct desc retval;
};

static struct label S_3(int kase)
{     /* switch declaration at line 4 */
      register struct dsa_main_program_0 *dsa_0 = (void *)global_dsa->vector[0];
      dsa_0->line = 4;
      switch (kase)
      {  case 1: dsa_0->line = 4; return make_label(dsa_0->jump_2, 1);
         case 2: dsa_0->line = 4; return make_label(dsa_0->jump_2, 2);
         default: fault("switch designator undefined");
      }
      return make_label(NULL, 0);
}

static void _sigma_1(void)
{     /* statement following 'do' at line 8 */
      register struct dsa_sum_3 *dsa_1 = (void *)global_dsa->vector[1];
      /* start of local block 7 (level 3) at line 8 */
      dsa_1->old_top_3 = stack_top;
      dsa_1->new_top_3 = stack_top;
      dsa_1->line = 8;
      dsa_1->s_6 = dsa_1->s_6 + get_real((global_dsa = dsa_1->term_4.arg2, (*(struct
         desc (*)(void))dsa_1->term_4.arg1)()));
      pop_stack(dsa_1->old_top_3);
      /* end of block 7 */
      return;
}

static struct desc sum_3 /* local real procedure */
(     struct arg k_4 /* by name integer */,
      struct arg lo_4 /* by value integer */,
      struct arg hi_4 /* by value integer */,
      struct arg term_4 /* by name real */
)
{     struct dsa_sum_3 my_dsa;
      register struct dsa_sum_3 *dsa_1 = &my_dsa;
      register struct dsa_main_program_0 *dsa_0 = (void *)global_dsa->vector[0];
      my_dsa.proc = "sum";
      my_dsa.file = "shapes.alg";
      my_dsa.line = 5;
      my_dsa.parent = active_dsa, active_dsa = (struct dsa *)&my_dsa;
      my_dsa.vector[0] = (void *)dsa_0;
      my_dsa.vector[1] = (void *)dsa_1;
      /* start of procedure block 4 (level 0) at line 5 */
      dsa_1->old_top_0 = stack_top;
      my_dsa.k_4 = k_4;
      my_dsa.line = 6;
      my_dsa.lo_4 = get_int((global_dsa = lo_4.arg2, (*(struct desc (*)(void))lo_4.arg1)()));
      my_dsa.line = 6;
      my_dsa.hi_4 = get_int((global_dsa = hi_4.arg2, (*(struct desc (*)(void))hi_4.arg1)()));
      my_dsa.term_4 = term_4;
      dsa_1->new_top_0 = stack_top;
      /* start of local block 5 (level 1) at line 7 */
      dsa_1->old_top_1 = stack_top;
      dsa_1->new_top_1 = stack_top;
      dsa_1->line = 7;
      /* start of local block 6 (level 2) at line 7 */
      dsa_1->old_top_2 = stack_top;
      dsa_1->new_top_2 = stack_top;
      dsa_1->line = 7;
      dsa_1->s_6 = int2real(0);
      dsa_1->line = 8;
      dsa_1->line = 8;
      set_int((global_dsa = dsa_1->k_4.arg2, (*(struct desc (*)(void))dsa_1->k_4.arg1)()),
         dsa_1->lo_4);
      dsa_1->teta_i_6 = 1;
_gamma_1:
      dsa_1->line = 8;
      if ((get_int((global_dsa = dsa_1->k_4.arg2, (*(struct desc (*)(void))dsa_1->k_4.arg1)
         ())) - (dsa_1->hi_4)) * (dsa_1->teta_i_6 < 0 ? -1 : dsa_1->teta_i_6 > 0 ? +1 : 0)
         > 0) goto _omega_1;
      global_dsa = (void *)dsa_1, _sigma_1();
      set_int((global_dsa = dsa_1->k_4.arg2, (*(struct desc (*)(void))dsa_1->k_4.arg1)()),
         dsa_1->teta_i_6 + get_int((global_dsa = dsa_1->k_4.arg2, (*(struct desc (*)(void))
         dsa_1->k_4.arg1)())));
      goto _gamma_1;
_omega_1: /* element exhausted */
      dsa_1->line = 9;
      dsa_1->retval.u.real_val = dsa_1->s_6;
      pop_stack(dsa_1->old_top_2);
      /* end of block 6 */
      pop_stack(dsa_1->old_top_1);
      /* end of block 5 */
      pop_stack(dsa_1->old_top_0);
      /* end of block 4 */
      my_dsa.retval.lval = 0;
      my_dsa.retval.type = 'r';
      active_dsa = my_dsa.parent;
      return my_dsa.retval;
}

static struct desc count_3 /* local void procedure */
(     struct arg n_8 /* by name integer */
)
{     struct dsa_count_3 my_dsa;
      register struct dsa_count_3 *dsa_1 = &my_dsa;
      register struct dsa_main_program_0 *dsa_0 = (void *)global_dsa->vector[0];
      my_dsa.proc = "count";
      my_dsa.file = "shapes.alg";
      my_dsa.line = 11;
      my_dsa.parent = active_dsa, active_dsa = (struct dsa *)&my_dsa;
      my_dsa.vector[0] = (void *)dsa_0;
      my_dsa.vector[1] = (void *)dsa_1;
      /* start of procedure block 8 (level 0) at line 11 */
      dsa_1->old_top_0 = stack_top;
      my_dsa.n_8 = n_8;
      dsa_1->new_top_0 = stack_top;
      /* start of local block 9 (level 1) at line 11 */
      dsa_1->old_top_1 = stack_top;
      dsa_1->new_top_1 = stack_top;
      dsa_1->line = 11;
      set_int((global_dsa = dsa_1->n_8.arg2, (*(struct desc (*)(void))dsa_1->n_8.arg1)()),
         get_int((global_dsa = dsa_1->n_8.arg2, (*(struct desc (*)(void))dsa_1->n_8.arg1)
         ())) + 1);
      pop_stack(dsa_1->old_top_1);
      /* end of block 9 */
      pop_stack(dsa_1->old_top_0);
      /* end of block 8 */
      my_dsa.retval.lval = 0;
      my_dsa.retval.type = 0;
      active_dsa = my_dsa.parent;
      return my_dsa.retval;
}

static void _sigma_2(void)
{     /* statement following 'do' at line 14 */
      register struct dsa_total_3 *dsa_1 = (void *)global_dsa->vector[1];
      /* start of local block 12 (level 3) at line 14 */
      dsa_1->old_top_3 = stack_top;
      dsa_1->new_top_3 = stack_top;
      dsa_1->line = 14;
      dsa_1->line = 14;
      dsa_1->t_11 = dsa_1->t_11 + (*loc_real(dsa_1->W_10, 1, dsa_1->m_11));
      dsa_1->line = 14;
      (*loc_real(dsa_1->W_10, 1, dsa_1->m_11)) = int2real(0);
      pop_stack(dsa_1->old_top_3);
      /* end of block 12 */
      return;
}

static struct desc total_3 /* local real procedure */
(     struct arg W_10 /* by value real array */
)
{     struct dsa_total_3 my_dsa;
      register struct dsa_total_3 *dsa_1 = &my_dsa;
      register struct dsa_main_program_0 *dsa_0 = (void *)global_dsa->vector[0];
      my_dsa.proc = "total";
      my_dsa.file = "shapes.alg";
      my_dsa.line = 12;
      my_dsa.parent = active_dsa, active_dsa = (struct dsa *)&my_dsa;
      my_dsa.vector[0] = (void *)dsa_0;
      my_dsa.vector[1] = (void *)dsa_1;
      /* start of procedure block 10 (level 0) at line 12 */
      dsa_1->old_top_0 = stack_top;
      my_dsa.line = 12;
      my_dsa.W_10 = copy_real(W_10);
      dsa_1->new_top_0 = stack_top;
      /* start of local block 11 (level 1) at line 13 */
      dsa_1->old_top_1 = stack_top;
      dsa_1->new_top_1 = stack_top;
      dsa_1->line = 13;
      /* start of local block 11 (level 2) at line 13 */
      dsa_1->old_top_2 = stack_top;
      dsa_1->new_top_2 = stack_top;
      dsa_1->line = 13;
      dsa_1->t_11 = int2real(0);
      dsa_1->line = 14;
      dsa_1->line = 14;
      dsa_1->m_11 = -2;
      dsa_1->teta_i_11 = 1;
_gamma_2:
      dsa_1->line = 14;
      if ((dsa_1->m_11 - (2)) * (dsa_1->teta_i_11 < 0 ? -1 : dsa_1->teta_i_11 > 0 ? +1 : 0)
         > 0) goto _omega_2;
      global_dsa = (void *)dsa_1, _sigma_2();
      dsa_1->m_11 = dsa_1->teta_i_11 + dsa_1->m_11;
      goto _gamma_2;
_omega_2: /* element exhausted */
      dsa_1->line = 15;
      dsa_1->retval.u.real_val = dsa_1->t_11;
      pop_stack(dsa_1->old_top_2);
      /* end of block 11 */
      pop_stack(dsa_1->old_top_1);
      /* end of block 11 */
      pop_stack(dsa_1->old_top_0);
      /* end of block 10 */
      my_dsa.retval.lval = 0;
      my_dsa.retval.type = 'r';
      active_dsa = my_dsa.parent;
      return my_dsa.retval;
}

static struct desc jump_3 /* local void procedure */
(     struct arg L_12 /* by name label */
)
{     struct dsa_jump_3 my_dsa;
      register struct dsa_jump_3 *dsa_1 = &my_dsa;
      register struct dsa_main_program_0 *dsa_0 = (void *)global_dsa->vector[0];
      my_dsa.proc = "jump";
      my_dsa.file = "shapes.alg";
      my_dsa.line = 17;
      my_dsa.parent = active_dsa, active_dsa = (struct dsa *)&my_dsa;
      my_dsa.vector[0] = (void *)dsa_0;
      my_dsa.vector[1] = (void *)dsa_1;
      /* start of procedure block 12 (level 0) at line 17 */
      dsa_1->old_top_0 = stack_top;
      my_dsa.L_12 = L_12;
      dsa_1->new_top_0 = stack_top;
      /* start of local block 13 (level 1) at line 18 */
      dsa_1->old_top_1 = stack_top;
      dsa_1->new_top_1 = stack_top;
      dsa_1->line = 18;
      /* start of local block 13 (level 2) at line 18 */
      dsa_1->old_top_2 = stack_top;
      dsa_1->line = 18;
      dsa_1->junk_13 = alloc_array('i', 1, 1, 1000);
      dsa_1->new_top_2 = stack_top;
      dsa_1->line = 18;
      go_to(get_label((global_dsa = dsa_1->L_12.arg2, (*(struct desc (*)(void))dsa_1->L_12.arg1)())));
      pop_stack(dsa_1->old_top_2);
      /* end of block 13 */
      pop_stack(dsa_1->old_top_1);
      /* end of block 13 */
      pop_stack(dsa_1->old_top_0);
      /* end of block 12 */
      my_dsa.retval.lval = 0;
      my_dsa.retval.type = 0;
      active_dsa = my_dsa.parent;
      return my_dsa.retval;
}

static int calls_15 = 0;

static struct dv *hist_15 = NULL;

static struct desc _thunk_1(void)
{     /* actual parameter at line 22 */
      struct desc res;
      res.lval = 0;
      res.type = 'i';
      res.u.int_val = 1;
      return res;
}

static struct desc _thunk_2(void)
{     /* actual parameter at line 22 */
      struct desc res;
      register struct dsa_tally_3 *dsa_1 = (void *)global_dsa->vector[1];
      dsa_1->line = 22;
      res.lval = 1;
      res.type = 'i';
      res.u.int_ptr = &(calls_15);
      return res;
}

static struct desc _thunk_3(void)
{     /* actual parameter at line 22 */
      struct desc res;
      register struct dsa_tally_3 *dsa_1 = (void *)global_dsa->vector[1];
      dsa_1->line = 22;
      res.lval = 1;
      res.type = 'r';
      res.u.real_ptr = &((*loc_real(hist_15, 1, 1)));
      return res;
}

static struct desc tally_3 /* local void procedure */ (void)
{     struct dsa_tally_3 my_dsa;
      register struct dsa_tally_3 *dsa_1 = &my_dsa;
      register struct dsa_main_program_0 *dsa_0 = (void *)global_dsa->vector[0];
      my_dsa.proc = "tally";
      my_dsa.file = "shapes.alg";
      my_dsa.line = 19;
      my_dsa.parent = active_dsa, active_dsa = (struct dsa *)&my_dsa;
      my_dsa.vector[0] = (void *)dsa_0;
      my_dsa.vector[1] = (void *)dsa_1;
      /* start of procedure block 14 (level 0) at line 19 */
      dsa_1->old_top_0 = stack_top;
      dsa_1->new_top_0 = stack_top;
      /* start of local block 15 (level 1) at line 20 */
      dsa_1->old_top_1 = stack_top;
      dsa_1->new_top_1 = stack_top;
      dsa_1->line = 20;
      /* start of local block 15 (level 2) at line 20 */
      dsa_1->old_top_2 = stack_top;
      dsa_1->line = 20;
      if (hist_15 == NULL) hist_15 = own_array('r', 1, 1, 2);
      dsa_1->new_top_2 = stack_top;
      dsa_1->line = 21;
      calls_15 = calls_15 + 1;
      dsa_1->line = 21;
      (*loc_real(hist_15, 1, 1)) = (*loc_real(hist_15, 1, 1)) + .5;
      dsa_1->line = 22;
      ((global_dsa = (void *)dsa_1, outinteger_0(make_arg((void *)_thunk_1, dsa_1),
         make_arg((void *)_thunk_2, dsa_1))));
      dsa_1->line = 22;
      ((global_dsa = (void *)dsa_1, outreal_0(make_arg((void *)_thunk_1, dsa_1), make_arg(
         (void *)_thunk_3, dsa_1))));
      pop_stack(dsa_1->old_top_2);
      /* end of block 15 */
      pop_stack(dsa_1->old_top_1);
      /* end of block 15 */
      pop_stack(dsa_1->old_top_0);
      /* end of block 14 */
      my_dsa.retval.lval = 0;
      my_dsa.retval.type = 0;
      active_dsa = my_dsa.parent;
      return my_dsa.retval;
}

static void _sigma_4(void)
{     /* statement following 'do' at line 25 */
      register struct dsa_main_program_0 *dsa_0 = (void *)global_dsa->vector[0];
      /* start of local block 16 (level 4) at line 25 */
      dsa_0->old_top_4 = stack_top;
      dsa_0->new_top_4 = stack_top;
      dsa_0->line = 25;
      (*loc_real(dsa_0->A_3, 2, dsa_0->i_3, dsa_0->j_3)) = int2real(dsa_0->i_3) + int2real(
         dsa_0->j_3) / int2real(10);
      pop_stack(dsa_0->old_top_4);
      /* end of block 16 */
      return;
}

static void _sigma_3(void)
{     /* statement following 'do' at line 24 */
      register struct dsa_main_program_0 *dsa_0 = (void *)global_dsa->vector[0];
      /* start of local block 15 (level 3) at line 24 */
      dsa_0->old_top_3 = stack_top;
      dsa_0->new_top_3 = stack_top;
      dsa_0->line = 24;
      dsa_0->line = 24;
      dsa_0->j_3 = 0;
      dsa_0->teta_i_15 = 1;
_gamma_4:
      dsa_0->line = 24;
      if ((dsa_0->j_3 - (2)) * (dsa_0->teta_i_15 < 0 ? -1 : dsa_0->teta_i_15 > 0 ? +1 : 0) >
         0) goto _omega_4;
      global_dsa = (void *)dsa_0, _sigma_4();
      dsa_0->j_3 = dsa_0->teta_i_15 + dsa_0->j_3;
      goto _gamma_4;
_omega_4: /* element exhausted */
      pop_stack(dsa_0->old_top_3);
      /* end of block 15 */
      return;
}

static struct desc _thunk_4(void)
{     /* actual parameter at line 26 */
      struct desc res;
      register struct dsa_main_program_0 *dsa_0 = (void *)global_dsa->vector[0];
      dsa_0->line = 26;
      res.lval = 1;
      res.type = 'i';
      res.u.int_ptr = &(dsa_0->i_3);
      return res;
}

static struct desc _thunk_5(void)
{     /* actual parameter at line 26 */
      struct desc res;
      res.lval = 0;
      res.type = 'i';
      res.u.int_val = 3;
      return res;
}

static struct desc _thunk_6(void)
{     /* actual parameter at line 26 */
      struct desc res;
      register struct dsa_main_program_0 *dsa_0 = (void *)global_dsa->vector[0];
      dsa_0->line = 26;
      res.lval = 1;
      res.type = 'r';
      res.u.real_ptr = &((*loc_real(dsa_0->A_3, 2, dsa_0->i_3, 1)));
      return res;
}

static struct desc _thunk_7(void)
{     /* actual parameter at line 26 */
      struct desc res;
      register struct dsa_main_program_0 *dsa_0 = (void *)global_dsa->vector[0];
      dsa_0->line = 26;
      res.lval = 1;
      res.type = 'r';
      res.u.real_ptr = &(dsa_0->x_3);
      return res;
}

static void _sigma_5(void)
{     /* statement following 'do' at line 27 */
      register struct dsa_main_program_0 *dsa_0 = (void *)global_dsa->vector[0];
      /* start of local block 17 (level 3) at line 27 */
      dsa_0->old_top_3 = stack_top;
      dsa_0->new_top_3 = stack_top;
      dsa_0->line = 27;
      (*loc_int(dsa_0->V_3, 1, dsa_0->i_3)) = dsa_0->i_3 * dsa_0->i_3;
      pop_stack(dsa_0->old_top_3);
      /* end of block 17 */
      return;
}

static struct desc _thunk_8(void)
{     /* actual parameter at line 28 */
      struct desc res;
      register struct dsa_main_program_0 *dsa_0 = (void *)global_dsa->vector[0];
      dsa_0->line = 28;
      res.lval = 0;
      res.type = 'r';
      res.u.real_val = get_real((global_dsa = (void *)dsa_0, total_3(make_arg(dsa_0->V_3,
         (void *)'i'))));
      return res;
}

static struct desc _thunk_9(void)
{     /* actual parameter at line 28 */
      struct desc res;
      register struct dsa_main_program_0 *dsa_0 = (void *)global_dsa->vector[0];
      dsa_0->line = 28;
      res.lval = 1;
      res.type = 'i';
      res.u.int_ptr = &((*loc_int(dsa_0->V_3, 1, 2)));
      return res;
}

static struct desc _thunk_10(void)
{     /* actual parameter at line 29 */
      struct desc res;
      register struct dsa_main_program_0 *dsa_0 = (void *)global_dsa->vector[0];
      dsa_0->line = 29;
      res.lval = 1;
      res.type = 'i';
      res.u.int_ptr = &(dsa_0->j_3);
      return res;
}

static struct desc _thunk_11(void)
{     /* actual parameter at line 29 */
      struct desc res;
      register struct dsa_main_program_0 *dsa_0 = (void *)global_dsa->vector[0];
      dsa_0->line = 29;
      res.lval = 1;
      res.type = 'i';
      res.u.int_ptr = &((*loc_int(dsa_0->V_3, 1, 1)));
      return res;
}

static struct desc _thunk_12(void)
{     /* actual parameter at line 33 */
      struct desc res;
      register struct dsa_main_program_0 *dsa_0 = (void *)global_dsa->vector[0];
      dsa_0->line = 33;
      res.lval = 0;
      res.type = 'l';
      res.u.label = make_label(dsa_0->jump_2, 1);
      return res;
}

extern struct desc main_program_0 /* program */ (void)
{     struct dsa_main_program_0 my_dsa;
      register struct dsa_main_program_0 *dsa_0 = &my_dsa;
      my_dsa.proc = "main_program";
      my_dsa.file = "shapes.alg";
      my_dsa.line = 1;
      my_dsa.parent = active_dsa, active_dsa = (struct dsa *)&my_dsa;
      my_dsa.vector[0] = (void *)dsa_0;
      /* start of procedure block 1 (level 0) at line 1 */
      dsa_0->old_top_0 = stack_top;
      dsa_0->new_top_0 = stack_top;
      /* start of local block 2 (level 1) at line 1 */
      dsa_0->old_top_1 = stack_top;
      dsa_0->new_top_1 = stack_top;
      dsa_0->line = 1;
      /* start of local block 3 (level 2) at line 1 */
      dsa_0->old_top_2 = stack_top;
      /* jmp_buf must be of array type (ISO) */
      switch (setjmp(&dsa_0->jump_2[0]))
      {  case 0: break;
         case 1: pop_stack(dsa_0->new_top_2); active_dsa = (struct dsa *)dsa_0; goto L1_3;
         case 2: pop_stack(dsa_0->new_top_2); active_dsa = (struct dsa *)dsa_0; goto L2_3;
         default: fault("internal error on global go to");
      }
      dsa_0->line = 2;
      dsa_0->A_3 = alloc_array('r', 2, 1, 3, 0, 2);
      dsa_0->line = 2;
      dsa_0->P_3 = alloc_same('r', dsa_0->A_3);
      dsa_0->line = 3;
      dsa_0->V_3 = alloc_array('i', 1, -2, 2);
      dsa_0->new_top_2 = stack_top;
      dsa_0->line = 24;
      dsa_0->line = 24;
      dsa_0->i_3 = 1;
      dsa_0->teta_i_3 = 1;
_gamma_3:
      dsa_0->line = 24;
      if ((dsa_0->i_3 - (3)) * (dsa_0->teta_i_3 < 0 ? -1 : dsa_0->teta_i_3 > 0 ? +1 : 0) > 0)
         goto _omega_3;
      global_dsa = (void *)dsa_0, _sigma_3();
      dsa_0->i_3 = dsa_0->teta_i_3 + dsa_0->i_3;
      goto _gamma_3;
_omega_3: /* element exhausted */
      dsa_0->line = 26;
      dsa_0->x_3 = get_real((global_dsa = (void *)dsa_0, sum_3(make_arg((void *)_thunk_4,
         dsa_0), make_arg((void *)_thunk_1, dsa_0), make_arg((void *)_thunk_5, dsa_0),
         make_arg((void *)_thunk_6, dsa_0))));
      dsa_0->line = 26;
      ((global_dsa = (void *)dsa_0, outreal_0(make_arg((void *)_thunk_1, dsa_0), make_arg(
         (void *)_thunk_7, dsa_0))));
      dsa_0->line = 27;
      dsa_0->line = 27;
      dsa_0->i_3 = -2;
      dsa_0->teta_i_3 = 1;
_gamma_5:
      dsa_0->line = 27;
      if ((dsa_0->i_3 - (2)) * (dsa_0->teta_i_3 < 0 ? -1 : dsa_0->teta_i_3 > 0 ? +1 : 0) > 0)
         goto _omega_5;
      global_dsa = (void *)dsa_0, _sigma_5();
      dsa_0->i_3 = dsa_0->teta_i_3 + dsa_0->i_3;
      goto _gamma_5;
_omega_5: /* element exhausted */
      dsa_0->line = 28;
      ((global_dsa = (void *)dsa_0, outreal_0(make_arg((void *)_thunk_1, dsa_0), make_arg(
         (void *)_thunk_8, dsa_0))));
      dsa_0->line = 28;
      ((global_dsa = (void *)dsa_0, outinteger_0(make_arg((void *)_thunk_1, dsa_0),
         make_arg((void *)_thunk_9, dsa_0))));
      dsa_0->line = 29;
      dsa_0->j_3 = 5;
      dsa_0->line = 29;
      ((global_dsa = (void *)dsa_0, count_3(make_arg((void *)_thunk_10, dsa_0))));
      dsa_0->line = 29;
      ((global_dsa = (void *)dsa_0, count_3(make_arg((void *)_thunk_11, dsa_0))));
      dsa_0->line = 29;
      ((global_dsa = (void *)dsa_0, outinteger_0(make_arg((void *)_thunk_1, dsa_0),
         make_arg((void *)_thunk_10, dsa_0))));
      dsa_0->line = 29;
      ((global_dsa = (void *)dsa_0, outinteger_0(make_arg((void *)_thunk_1, dsa_0),
         make_arg((void *)_thunk_11, dsa_0))));
      dsa_0->line = 30;
      ((global_dsa = (void *)dsa_0, tally_3()));
      dsa_0->line = 30;
      ((global_dsa = (void *)dsa_0, tally_3()));
      dsa_0->line = 31;
      dsa_0->i_3 = 0;
L1_3:
      dsa_0->line = 32;
      dsa_0->i_3 = dsa_0->i_3 + 1;
      dsa_0->line = 33;
      if (!(less(dsa_0->i_3, 3))) goto _omega_6;
      dsa_0->line = 33;
      ((global_dsa = (void *)dsa_0, jump_3(make_arg((void *)_thunk_12, dsa_0))));
_omega_6:
      dsa_0->line = 34;
      ((global_dsa = (void *)dsa_0, outinteger_0(make_arg((void *)_thunk_1, dsa_0),
         make_arg((void *)_thunk_4, dsa_0))));
      dsa_0->line = 35;
      /* inline code */
      print(1, 0x4, "popped", stack_top == dsa_0->new_top_2);
      dsa_0->line = 36;
      go_to((global_dsa = (void *)dsa_0, S_3(2)));
      dsa_0->line = 37;
      ((global_dsa = (void *)dsa_0, outstring_0(make_arg((void *)_thunk_1, dsa_0),
         make_arg("skipped", NULL))));
L2_3:
      dsa_0->line = 38;
      ((global_dsa = (void *)dsa_0, outstring_0(make_arg((void *)_thunk_1, dsa_0),
         make_arg("done\n", NULL))));
      dsa_0->line = 39;
      dsa_0->b_3 = and(equal(dsa_0->i_3, 3), not(less(dsa_0->x_3, int2real(0))));
      dsa_0->line = 39;
      (*loc_real(dsa_0->P_3, 2, 3, 2)) = expr(int2real(2), .5);
      dsa_0->line = 40;
      print(  6, 0x0004, "b", dsa_0->b_3, 0x0002, "i", dsa_0->i_3, 0x0001, "x", dsa_0->x_3,
         0x0080, NULL, make_arg("text", NULL), 0x0010, "V", make_arg(dsa_0->V_3, (void *)
         'i'), 0x0001, NULL, (*loc_real(dsa_0->P_3, 2, 3, 2)));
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
