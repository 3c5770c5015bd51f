      dsa_0->new_top_2 = stack_top;
      dsa_0->line = 2;
      dsa_0->x_3 = dsa_0->y_3 = int2real(1);
      dsa_0->line = 3;
      dsa_0->i_3 = real2int(dsa_0->x_3);
      dsa_0->line = 4;
      (*loc_real(dsa_0->a_3, 1, dsa_0->i_3)) = dsa_0->x_3 = int2real(2);
      dsa_0->line = 5;
      dsa_0->x_3 = int2real(dsa_0->i_3) / int2real(dsa_0->j_3);
      dsa_0->line = 6;
      dsa_0->i_3 = dsa_0->i_3 / dsa_0->j_3 + expi(2, 3);
      dsa_0->line = 7;
      dsa_0->x_3 = expr(int2real(2), .5) + expn(2.0, 3) - dsa_0->x_3;
      dsa_0->line = 8;
      dsa_0->b_3 = equiv(impl(or(and(not(dsa_0->b_3), less(dsa_0->x_3, dsa_0->y_3)), notequal(dsa_0->i_3, dsa_0->j_3)), dsa_0->b_3), dsa_0->b_3);
      dsa_0->line = 9;
      dsa_0->x_3 = ((dsa_0->b_3) ? (int2real(1)) : (2.5));
      dsa_0->line = 10;
      if (!(dsa_0->b_3)) goto _omega_1;
      dsa_0->line = 10;
      dsa_0->x_3 = int2real(1);
_omega_1:
      dsa_0->line = 11;
      if (!(dsa_0->b_3)) goto _gamma_2;
      dsa_0->line = 11;
      dsa_0->x_3 = int2real(1);
      goto _omega_2;
_gamma_2:
      dsa_0->line = 11;
      dsa_0->y_3 = int2real(2);
_omega_2:
L_3:
      dsa_0->line = 12;
      if (!(dsa_0->b_3)) goto _omega_3;
      dsa_0->line = 12;
      goto L_3;
_omega_3:
      dsa_0->line = 13;
      /* start of local block 4 (level 3) at line 13 */
      dsa_0->old_top_3 = stack_top;
      dsa_0->new_top_3 = stack_top;
      dsa_0->line = 14;
      go_to(make_label(dsa_0->jump_2, 1));
      dsa_0->line = 15;
      dsa_0->z_4 = -expn(dsa_0->x_3, 2) + .25 + 1e3 + 3.0e-2 + int2real(7) + 0e3 + (dsa_0->x_3);
      pop_stack(dsa_0->old_top_3);
      /* end of block 4 */
      pop_stack(dsa_0->old_top_2);
      /* end of block 3 */
