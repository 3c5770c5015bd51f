      struct mem *old_top_2;
      struct mem *new_top_2;
      jmp_buf jump_2;
      /* procedure block 1 (level 0) beginning at line 1 */
      struct desc retval;
      /* local block 2 (level 1) beginning at line 1 */
      /* local block 3 (level 2) beginning at line 1 */
      /* i: integer
         declared at line 1 and first referenced at line 2 */
      int i_3;
      /* s: switch
         declared at line 2 and first referenced at line 4 */
      /* l1: label
         declared at line 4 and first referenced at line 2 */
      /* l2: label
         declared at line 5 and first referenced at line 2 */
      /* l3: label
         declared at line 6 and first referenced at line 2 */
};

static struct label s_3(int kase)
{     /* switch declaration at line 2 */
      register struct dsa_main_program_0 *dsa_0 = (void *)global_dsa->vector[0];
      dsa_0->line = 2;
      switch (kase)
      {  case 1: dsa_0->line = 2; return make_label(dsa_0->jump_2, 1);
         case 2: dsa_0->line = 2; return make_label(dsa_0->jump_2, 2);
         case 3: dsa_0->line = 2; return ((equal(dsa_0->i_3, 1)) ? (make_label(dsa_0->jump_2, 1)) : (make_label(dsa_0->jump_2, 3)));
         default: fault("switch designator undefined");
      }
      return make_label(NULL, 0);
}

struct desc main_program_0 /* program */ (void)
...
      dsa_0->line = 1;
      /* start of local block 3 (level 2) at line 1 */
      dsa_0->old_top_2 = stack_top;
      /* jmp_buf must be of array type (ISO) */
      switch (setjmp(&dsa_0->jump_2[0]))
      {  case 0: break;
         case 1: pop_stack(dsa_0->new_top_2); active_dsa = (struct dsa *)dsa_0; goto l1_3;
         case 2: pop_stack(dsa_0->new_top_2); active_dsa = (struct dsa *)dsa_0; goto l2_3;
         case 3: pop_stack(dsa_0->new_top_2); active_dsa = (struct dsa *)dsa_0; goto l3_3;
         default: fault("internal error on global go to");
      }
      dsa_0->new_top_2 = stack_top;
      dsa_0->line = 3;
      dsa_0->i_3 = 1;
l1_3:
      dsa_0->line = 4;
      go_to((global_dsa = (void *)dsa_0, s_3(dsa_0->i_3)));
l2_3:
      dsa_0->line = 5;
      goto l1_3;
l3_3:
      dsa_0->line = 6;
      go_to((global_dsa = (void *)dsa_0, s_3(2)));
      pop_stack(dsa_0->old_top_2);
      /* end of block 3 */
