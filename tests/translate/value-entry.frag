static struct desc scale_3_v /* local real procedure */
(     double /* u: by value real */,
      int /* n: by value integer */
);
...
struct desc scale_3_v /* local real procedure */
(     double u_4 /* by value real */,
      int n_4 /* by value integer */
)
...
      dsa_1->old_top_0 = stack_top;
      my_dsa.u_4 = u_4;
      my_dsa.n_4 = n_4;
      dsa_1->new_top_0 = stack_top;
...
struct desc scale_3 /* local real procedure */
(     struct arg u_4 /* by value real */,
      struct arg n_4 /* by value integer */
)
...
      my_dsa.line = 5;
      my_dsa.u_4 = get_real((global_dsa = u_4.arg2, (*(struct desc (*)(void))u_4.arg1)()));
...
      res.u.real_val = get_real((global_dsa = (void *)dsa_0, scale_3_v(int2real(1), 2)));
...
      dsa_0->line = 8;
      dsa_0->k_3 = real2int(get_real((dsa_0->line = 8, global_dsa = (void *)dsa_0, scale_3_v(int2real(dsa_0->k_3 + 1), -3))) + get_real((dsa_0->line = 9, global_dsa = (void *)dsa_0, scale_3_v(1.5, dsa_0->k_3 * dsa_0->k_3))));
      dsa_0->line = 10;
      dsa_0->k_3 = real2int(get_real((global_dsa = (void *)dsa_0, scale_3(make_arg((void *)_thunk_1, dsa_0), make_arg((void *)_thunk_2, dsa_0)))));
