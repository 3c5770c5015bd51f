struct dsa_p_3
{     /* procedure p (level 1) declared at line 2 */
...
      /* level of innermost block = 4 */
...
      int m_6;
...
      double x_6;
...
      double teta_r_6;
...
      int teta_i_6;
...
      double teta_r_9;
...
      int teta_i_9;
...
static void _sigma_1(void)
{     /* statement following 'do' at line 5 */
      register struct dsa_p_3 *dsa_1 = (void *)global_dsa->vector[1];
      register struct dsa_main_program_0 *dsa_0 = (void *)global_dsa->vector[0];
      /* start of local block 7 (level 3) at line 5 */
      dsa_1->old_top_3 = stack_top;
      dsa_1->new_top_3 = stack_top;
      dsa_1->line = 5;
      dsa_1->m_6 = dsa_1->m_6;
      pop_stack(dsa_1->old_top_3);
      /* end of block 7 */
      return;
}

static void _sigma_2(void)
{     /* statement following 'do' at line 6 */
      register struct dsa_p_3 *dsa_1 = (void *)global_dsa->vector[1];
      register struct dsa_main_program_0 *dsa_0 = (void *)global_dsa->vector[0];
      /* start of local block 8 (level 3) at line 6 */
      dsa_1->old_top_3 = stack_top;
      dsa_1->new_top_3 = stack_top;
      dsa_1->line = 6;
      dsa_1->x_6 = dsa_1->x_6;
      pop_stack(dsa_1->old_top_3);
      /* end of block 8 */
      return;
}

static void _sigma_4(void)
{     /* statement following 'do' at line 8 */
      register struct dsa_p_3 *dsa_1 = (void *)global_dsa->vector[1];
      register struct dsa_main_program_0 *dsa_0 = (void *)global_dsa->vector[0];
      /* start of local block 10 (level 4) at line 8 */
      dsa_1->old_top_4 = stack_top;
      dsa_1->new_top_4 = stack_top;
      dsa_1->line = 8;
      dsa_1->x_6 = dsa_1->x_6;
      pop_stack(dsa_1->old_top_4);
      /* end of block 10 */
      return;
}

static void _sigma_3(void)
{     /* statement following 'do' at line 7 */
      register struct dsa_p_3 *dsa_1 = (void *)global_dsa->vector[1];
      register struct dsa_main_program_0 *dsa_0 = (void *)global_dsa->vector[0];
      /* start of local block 9 (level 3) at line 7 */
      dsa_1->old_top_3 = stack_top;
      dsa_1->new_top_3 = stack_top;
      dsa_1->line = 8;
      dsa_1->line = 8;
      dsa_1->x_6 = int2real(0);
      dsa_1->teta_i_9 = 1;
_gamma_3:
      dsa_1->line = 8;
      if ((dsa_1->x_6 - (int2real(get_int((global_dsa = dsa_1->n_4.arg2, (*(struct desc (*)(void))dsa_1->n_4.arg1)()))))) * (double)(dsa_1->teta_i_9 < 0 ? -1 : dsa_1->teta_i_9 > 0 ? +1 : 0) > 0.0) goto _omega_3;
      global_dsa = (void *)dsa_1, _sigma_4();
      dsa_1->x_6 = int2real(dsa_1->teta_i_9) + dsa_1->x_6;
      goto _gamma_3;
_omega_3: /* element exhausted */
      pop_stack(dsa_1->old_top_3);
      /* end of block 9 */
      return;
}

static void _sigma_5(void)
{     /* statement following 'do' at line 9 */
...
      dsa_1->i_6 = dsa_1->i_6;
...
static void _sigma_6(void)
{     /* statement following 'do' at line 10 */
      register struct dsa_p_3 *dsa_1 = (void *)global_dsa->vector[1];
      register struct dsa_main_program_0 *dsa_0 = (void *)global_dsa->vector[0];
      /* start of local block 12 (level 3) at line 10 */
      dsa_1->old_top_3 = stack_top;
      dsa_1->new_top_3 = stack_top;
      dsa_1->line = 10;
      set_int((global_dsa = dsa_1->k_4.arg2, (*(struct desc (*)(void))dsa_1->k_4.arg1)()), get_int((global_dsa = dsa_1->k_4.arg2, (*(struct desc (*)(void))dsa_1->k_4.arg1)())));
      pop_stack(dsa_1->old_top_3);
      /* end of block 12 */
      return;
}

struct desc p_3 /* local void procedure */
...
      dsa_1->line = 4;
      dsa_1->m_6 = 2;
      dsa_1->line = 5;
      dsa_1->line = 5;
      dsa_1->i_6 = 1;
      dsa_1->teta_i_6 = 1;
_gamma_1:
      dsa_1->line = 5;
      if (((long long)dsa_1->i_6 - (dsa_1->m_6)) * (dsa_1->teta_i_6 < 0 ? -1 : dsa_1->teta_i_6 > 0 ? +1 : 0) > 0) goto _omega_1;
      global_dsa = (void *)dsa_1, _sigma_1();
      { long long _next = (long long)dsa_1->teta_i_6 + dsa_1->i_6;
      if ((int)_next != _next) goto _omega_1;
      dsa_1->i_6 = (int)_next;
      }
      goto _gamma_1;
_omega_1: /* element exhausted */
      dsa_1->line = 6;
      dsa_1->line = 6;
      dsa_1->x_6 = int2real(1);
      global_dsa = (void *)dsa_1, _sigma_2();
      dsa_1->line = 6;
      dsa_1->x_6 = int2real(2);
      global_dsa = (void *)dsa_1, _sigma_2();
      dsa_1->line = 7;
      dsa_1->line = 7;
      dsa_1->i_6 = 1;
      dsa_1->teta_r_6 = .5;
_gamma_2:
      dsa_1->line = 7;
      if (((long long)dsa_1->i_6 - (3)) * (dsa_1->teta_r_6 < 0.0 ? -1 : dsa_1->teta_r_6 > 0.0 ? +1 : 0) > 0) goto _omega_2;
      global_dsa = (void *)dsa_1, _sigma_3();
      { long long _next = (long long)real2int(dsa_1->teta_r_6) + dsa_1->i_6;
      if ((int)_next != _next) goto _omega_2;
      dsa_1->i_6 = (int)_next;
      }
      goto _gamma_2;
_omega_2: /* element exhausted */
      dsa_1->line = 9;
      dsa_1->line = 9;
_gamma_4:
      dsa_1->line = 9;
      dsa_1->i_6 = dsa_1->i_6 + 1;
      if (!(less(dsa_1->i_6, 10))) goto _omega_4;
      global_dsa = (void *)dsa_1, _sigma_5();
      goto _gamma_4;
_omega_4:
      dsa_1->line = 10;
      dsa_1->line = 10;
      set_int((global_dsa = dsa_1->k_4.arg2, (*(struct desc (*)(void))dsa_1->k_4.arg1)()), 1);
      dsa_1->teta_i_6 = 1;
_gamma_5:
      dsa_1->line = 10;
      if (((long long)get_int((global_dsa = dsa_1->k_4.arg2, (*(struct desc (*)(void))dsa_1->k_4.arg1)())) - (2)) * (dsa_1->teta_i_6 < 0 ? -1 : dsa_1->teta_i_6 > 0 ? +1 : 0) > 0) goto _omega_5;
      global_dsa = (void *)dsa_1, _sigma_6();
      { long long _next = (long long)dsa_1->teta_i_6 + get_int((global_dsa = dsa_1->k_4.arg2, (*(struct desc (*)(void))dsa_1->k_4.arg1)()));
      if ((int)_next != _next) goto _omega_5;
      set_int((global_dsa = dsa_1->k_4.arg2, (*(struct desc (*)(void))dsa_1->k_4.arg1)()), (int)_next);
      }
      goto _gamma_5;
_omega_5: /* element exhausted */
...
      ((global_dsa = (void *)dsa_0, p_3(make_arg((void *)_thunk_1, dsa_0), make_arg((void *)_thunk_1, dsa_0))));
