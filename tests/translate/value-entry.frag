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
{     register struct dsa_main_program_0 *dsa_0 = (void *)alg_env->vector[0];
      /* start of procedure block 4 (level 0) at line 5 */
      struct desc r_scale_3 = {0};
      int l_n_4 = n_4;
      double l_u_4 = u_4;
      /* start of local block 5 (level 1) at line 6 */
      r_scale_3.u.real_val = l_u_4 * int2real(l_n_4);
      /* end of block 5 */
      /* end of block 4 */
      return r_scale_3.u.real_val;
}
...
      int l_k_3 = 0;
...
      l_k_3 = 2;
      l_k_3 = real2int((_t_1 = ((scale_3_v((struct dsa *)dsa_0, int2real(alg_iadd_at(l_k_3, 1, 8)), -3))), _t_1 + ((scale_3_v((struct dsa *)dsa_0, 1.5, alg_imul_at(l_k_3, l_k_3, 9))))));
      l_k_3 = real2int(((scale_3_v((struct dsa *)dsa_0, ((scale_3_v((struct dsa *)dsa_0, int2real(1), 2))), l_k_3))));
