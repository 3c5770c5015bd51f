      /* i: integer
         declared at line 1 and first referenced at line 5 */
      int i_3;
      /* q: procedure
         declared at line 2 and first referenced at line 7 */
      /* out: label
         declared at line 8 and first referenced at line 5 */
};

struct dsa_q_3
...
      /* procedure block 4 (level 0) beginning at line 2 */
      struct desc retval;
      /* lab: by name label
         specified at line 2 and first referenced at line 4 */
      struct arg lab_4;
      /* local block 5 (level 1) beginning at line 3 */
};

struct desc q_3 /* local void procedure */
(     struct arg lab_4 /* by name label */
)
{     struct dsa_q_3 my_dsa;
...
      my_dsa.lab_4 = lab_4;
      dsa_1->new_top_0 = stack_top;
...
      dsa_1->line = 4;
      go_to(get_label((global_dsa = dsa_1->lab_4.arg2, (*(struct desc (*)(void))dsa_1->lab_4.arg1)())));
      dsa_1->line = 5;
      go_to(((equal(dsa_0->i_3, 1)) ? (get_label((global_dsa = dsa_1->lab_4.arg2, (*(struct desc (*)(void))dsa_1->lab_4.arg1)()))) : (make_label(dsa_0->jump_2, 1))));
...
      my_dsa.retval.type = 0;
...
static struct desc _thunk_1(void)
{     /* actual parameter at line 7 */
      struct desc res;
      register struct dsa_main_program_0 *dsa_0 = (void *)global_dsa->vector[0];
      dsa_0->line = 7;
      res.lval = 0;
      res.type = 'l';
      res.u.label = make_label(dsa_0->jump_2, 1);
      return res;
}

...
      switch (setjmp(&dsa_0->jump_2[0]))
      {  case 0: break;
         case 1: pop_stack(dsa_0->new_top_2); active_dsa = (struct dsa *)dsa_0; goto out_3;
         default: fault("internal error on global go to");
      }
      dsa_0->new_top_2 = stack_top;
      dsa_0->line = 7;
      ((global_dsa = (void *)dsa_0, q_3(make_arg((void *)_thunk_1, dsa_0))));
out_3:
      dsa_0->line = 8;
      dsa_0->i_3 = 1;
