extern struct desc main_program_0 /* program */ (void);

extern struct desc q_0 /* precompiled real procedure */ (void);

...
      dsa_0->line = 1;
      dsa_0->a100_3 = alloc_array('i', 1, 1, 2);
      dsa_0->line = 1;
      dsa_0->a99_3 = alloc_same('i', dsa_0->a100_3);
...
      dsa_0->line = 1;
      dsa_0->a1_3 = alloc_same('i', dsa_0->a2_3);
      dsa_0->line = 2;
      dsa_0->m_3 = alloc_array('i', 9, 1, 2, 1, 2, 1, 2, 1, 2, 1, 2, 1, 2, 1, 2, 1, 2, 1, 2);
      dsa_0->new_top_2 = stack_top;
      dsa_0->line = 3;
      (*loc_int(dsa_0->m_3, 9, 1, 2, 1, 2, 1, 2, 1, 2, 1)) = (*loc_int(dsa_0->a1_3, 1, 2)) = (*loc_int(dsa_0->a100_3, 1, 1));
...
struct desc q_0 /* precompiled real procedure */ (void)
