      l_k_3 = 1;
#if defined(__GNUC__)
      if (
         alg_within(l_k_3, v_a_3.lo0, v_a_3.ext0) &&
         alg_within(l_n_3, v_a_3.lo0, v_a_3.ext0)) {
      __label__ _gamma_1, _omega_1;
#define ALG_SAFE_1 -1
_gamma_1:
      if (l_k_3 > (l_n_3)) goto _omega_1;
      /* start of local block 4 (level 3) at line 6 */
      l_s_3 = alg_iadd_at(l_s_3, (*view_int_s(v_a_3, 1, ALG_SAFE_1 & 1, l_k_3)), 6);
      /* end of block 4 */
      if (l_k_3 > 2147483646) goto _omega_1;
      l_k_3 = l_k_3 + 1;
      goto _gamma_1;
_omega_1: /* element exhausted */
      ;
#undef ALG_SAFE_1
      } else
#endif
      {
#define ALG_SAFE_1 0
_gamma_1:
      if (l_k_3 > (l_n_3)) goto _omega_1;
      /* start of local block 4 (level 3) at line 6 */
      l_s_3 = alg_iadd_at(l_s_3, (*view_int_s(v_a_3, 1, ALG_SAFE_1 & 1, l_k_3)), 6);
      /* end of block 4 */
      if (l_k_3 > 2147483646) goto _omega_1;
      l_k_3 = l_k_3 + 1;
      goto _gamma_1;
_omega_1: /* element exhausted */
      ;
#undef ALG_SAFE_1
      }
      pop_stack(dsa_0->old_top_2);
