      dsa_0->line = 2;
      ((global_dsa = (void *)dsa_0, outstring_0(
         make_arg((void *)_thunk_1, dsa_0), 
         make_arg("abcdefghijklmnopqrstuvwxyz0123"
         "456789ABCDEFGHIJKLMNOPQRSTUVWXYZ\"\\", 
         NULL))));
      dsa_0->line = 3;
      ((global_dsa = (void *)dsa_0, outstring_0(
         make_arg((void *)_thunk_1, dsa_0), 
         make_arg("abcdefghijklmnopqrstuvwxyzABC\""
         "xyz", NULL))));
      dsa_0->line = 4;
      /* inline code */
      stack_top = stack_top; active_dsa->proc = 
         "abcdef";
      dsa_0->line = 5;
      /* inline code */
      
         active_dsa=active_dsa->parent->parent->parent->parent->parent;
         
      pop_stack(dsa_0->old_top_1);
