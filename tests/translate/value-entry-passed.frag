static double scale_3_v /* local real procedure */
(     struct dsa * /* environment */,
      double /* u: by value real */
);

static struct desc apply_3 /* local real procedure */
...
static struct desc scale_3 /* local real procedure */
(     struct arg /* u: by value real */
);

struct desc scale_3 /* local real procedure */
(     struct arg u_4 /* by value real */
)
{     struct dsa *alg_env = global_dsa;
      double _v_u_4 = get_real((global_dsa = u_4.arg2, (*(struct desc (*)(void))u_4.arg1)()));
      struct desc r = {0};
      r.u.real_val = ALG_APART(scale_3_v)(alg_env, _v_u_4);
      r.type = 'r';
      return r;
}
...
ALG_INLINE double scale_3_v /* local real procedure */
...
      ((outreal_0_v(1, (_t_1 = ((scale_3_v((struct dsa *)dsa_0, int2real(1)))), _t_1 + get_real((global_dsa = (void *)dsa_0, apply_3(make_arg((void *)scale_3, dsa_0), make_arg((void *)_thunk_1, NULL))))))));
