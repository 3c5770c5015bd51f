      /* x: real
         declared at line 1 and first referenced at line 4 */
      double x_3;
      /* k: own integer
         declared at line 1 and first referenced at line 5 */
      /* b: Boolean
         declared at line 1 and first referenced at line 10 */
      bool b_3;
      /* p: procedure
         declared at line 2 and first referenced at line 11 */
      /* out: label
         declared at line 12 and first referenced at line 5 */
      /* L: label
         declared at line 7 and never referenced */
      /* M: label
         declared at line 7 and never referenced */
      /* N: label
         declared at line 9 and never referenced */
};

struct dsa_p_3
...
      /* local block 5 (level 1) beginning at line 3 */
...
static void _sigma_1(void)
{     /* statement following 'do' at line 4 */
...
      dsa_1->line = 4;
      dsa_0->x_3 = int2real(dsa_1->v_4);
...
static void _sigma_2(void)
{     /* statement following 'do' at line 5 */
...
      dsa_1->line = 5;
      go_to(make_label(dsa_0->jump_2, 1));
...
      my_dsa.line = 2;
      my_dsa.v_4 = get_int((global_dsa = v_4.arg2, (*(struct desc (*)(void))v_4.arg1)()));
      dsa_1->new_top_0 = stack_top;
...
      dsa_1->line = 4;
      dsa_1->line = 4;
      dsa_1->v_4 = 1;
      dsa_1->teta_i_5 = 1;
_gamma_1:
      dsa_1->line = 4;
      if (((long long)dsa_1->v_4 - (2)) * (dsa_1->teta_i_5 < 0 ? -1 : dsa_1->teta_i_5 > 0 ? +1 : 0) > 0) goto _omega_1;
      global_dsa = (void *)dsa_1, _sigma_1();
      { long long _next = (long long)dsa_1->teta_i_5 + dsa_1->v_4;
      if ((int)_next != _next) goto _omega_1;
      dsa_1->v_4 = (int)_next;
      }
      goto _gamma_1;
_omega_1: /* element exhausted */
      dsa_1->line = 5;
      dsa_1->line = 5;
      k_3 = 1;
      global_dsa = (void *)dsa_1, _sigma_2();
...
static struct desc _thunk_1(void)
{     /* actual parameter at line 11 */
      struct desc res;
      register struct dsa_main_program_0 *dsa_0 = (void *)global_dsa->vector[0];
      dsa_0->line = 11;
      res.lval = 1;
      res.type = 'i';
      res.u.int_ptr = &(k_3);
      return res;
}

...
      switch (setjmp(&dsa_0->jump_2[0]))
      {  case 0: break;
         case 1: pop_stack(dsa_0->new_top_2); active_dsa = (struct dsa *)dsa_0; goto out_3;
         default: fault("internal error on global go to");
      }
      dsa_0->new_top_2 = stack_top;
L_3:
M_3:
      dsa_0->line = 7;
      dsa_0->x_3 = int2real(1);
      dsa_0->line = 8;
      /* <dummy statement> */;
N_3:
      dsa_0->line = 9;
      /* <dummy statement> */;
      dsa_0->line = 10;
      if (!(dsa_0->b_3)) goto _gamma_2;
      dsa_0->line = 10;
      /* <dummy statement> */;
      goto _omega_2;
_gamma_2:
      dsa_0->line = 10;
      dsa_0->x_3 = int2real(2);
_omega_2:
      dsa_0->line = 11;
      ((global_dsa = (void *)dsa_0, p_3(make_arg((void *)_thunk_1, dsa_0))));
out_3:
      dsa_0->line = 12;
      dsa_0->x_3 = int2real(0) + 12e4 + 1e+5;
