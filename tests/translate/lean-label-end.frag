ALG_INLINE void show_3_v /* local void procedure */
...
      if (!((l_k_4 > 0))) goto _omega_1;
      ((outinteger_0_v(1, l_k_4)));
_omega_1:
      /* end of block 5 */
      /* end of block 4 */
      return;
}
