static double scale_3_v /* local real procedure */
(     struct dsa * /* environment */,
      double /* u: by value real */,
      int /* n: by value integer */
);
...
ALG_INLINE double scale_3_v /* local real procedure */
(     struct dsa *alg_env /* environment */,
      double u_4 /* by value real */,
      int n_4 /* by value integer */
)
{     struct lean_scale_3 { char *proc; char *file; int line; struct dsa *parent; } my_dsa;
      register struct lean_scale_3 *dsa_1 = &my_dsa;
      register struct dsa_main_program_0 *dsa_0 = (void *)alg_env->vector[0];
...
      my_dsa.parent = active_dsa, active_dsa = (struct dsa *)&my_dsa;
...
      struct desc r_scale_3 = {0};
      int l_n_4 = n_4;
      double l_u_4 = u_4;
...
      dsa_1->line = 6;
      r_scale_3.u.real_val = l_u_4 * int2real(l_n_4);
...
      active_dsa = my_dsa.parent;
      return r_scale_3.u.real_val;
}
...
struct desc scale_3 /* local real procedure */
(     struct arg u_4 /* by value real */,
      struct arg n_4 /* by value integer */
)
...
      my_dsa.line = 5;
      my_dsa.u_4 = get_real((global_dsa = u_4.arg2, (*(struct desc (*)(void))u_4.arg1)()));
...
      int l_n_4 = my_dsa.n_4;
      double l_u_4 = my_dsa.u_4;
...
      res.u.real_val = ((scale_3_v((struct dsa *)dsa_0, int2real(1), 2)));
...
#define l_k_3 (dsa_0->k_3)
      res.lval = 1;
      res.type = 'i';
      res.u.int_ptr = &(l_k_3);
      return res;
}
#undef l_k_3
...
#define l_k_3 (dsa_0->k_3)
...
      l_k_3 = 2;
      dsa_0->line = 8;
      l_k_3 = real2int(((scale_3_v((struct dsa *)dsa_0, int2real(alg_iadd(l_k_3, 1)), -3))) + ((dsa_0->line = 9, scale_3_v((struct dsa *)dsa_0, 1.5, alg_imul(l_k_3, l_k_3)))));
      dsa_0->line = 10;
      l_k_3 = real2int(get_real((global_dsa = (void *)dsa_0, scale_3(make_arg((void *)_thunk_1, dsa_0), make_arg((void *)_thunk_2, dsa_0)))));
