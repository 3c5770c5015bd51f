extern struct desc main_program_0 /* program */ (void);

struct dsa_main_program_0
...
      dsa_0->new_top_2 = stack_top;
      dsa_0->line = 2;
      print(  4, 0x0001, "x", dsa_0->x_3, 0x0002, NULL, dsa_0->i_3 + 1, 0x0080, NULL, make_arg("abc", NULL), 0x0010, "A", make_arg(dsa_0->A_3, (void *)'r'));
      dsa_0->line = 3;
      print(  1, 0x0002, NULL, 1);
      dsa_0->line = 4;
      print(  1, 0x0004, "b", dsa_0->b_3);
      dsa_0->line = 5;
      /* inline code */
      
      dsa_0->line = 6;
      /* inline code */
      if ("a"[0] == 'a') stack_top = stack_top;
      pop_stack(dsa_0->old_top_2);
