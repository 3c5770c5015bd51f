      dsa_0->i_3 = 1;
_gamma_1:
      dsa_0->line = 4;
      dsa_0->teta_i_3 = dsa_0->d_3;
      if (((long long)dsa_0->i_3 - (3)) * (dsa_0->teta_i_3 < 0 ? -1 : dsa_0->teta_i_3 > 0 ? +1 : 0) > 0) goto _omega_1;
      global_dsa = (void *)dsa_0, _sigma_1();
      dsa_0->teta_i_3 = dsa_0->d_3;
      { long long _next = (long long)dsa_0->teta_i_3 + dsa_0->i_3;
      if ((int)_next != _next) goto _omega_1;
      dsa_0->i_3 = (int)_next;
      }
      goto _gamma_1;
_omega_1: /* element exhausted */
      dsa_0->line = 5;
      {
      int *_delta_1 = &((*loc_int(dsa_0->a_3, 1, dsa_0->i_3)));
      *_delta_1 = dsa_0->i_3 = 2;
      }
...
      dsa_0->line = 6;
      {
      int *_delta_1 = &((*loc_int(dsa_0->a_3, 1, dsa_0->i_3)));
      *_delta_1 = get_int((global_dsa = (void *)dsa_0, bump_3()));
      }
