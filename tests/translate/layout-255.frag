extern struct desc main_program_0 /* program */ (void);

extern struct desc outstring_0 /* builtin void procedure */
(     struct arg /* channel: by value integer */,
      struct arg /* str: by name string */
);

struct dsa_main_program_0
...
static struct desc _thunk_1(void)
{     /* actual parameter at line 2 */
      struct desc res;
      res.lval = 0;
      res.type = 'i';
      res.u.int_val = 1;
      return res;
}

struct desc main_program_0 /* program */ (void)
...
      dsa_0->line = 2;
      ((global_dsa = (void *)dsa_0, outstring_0(make_arg((void *)_thunk_1, dsa_0), make_arg("abcdefghijklmnopqrstuvwxyz0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ\"\\", NULL))));
      dsa_0->line = 3;
      ((global_dsa = (void *)dsa_0, outstring_0(make_arg((void *)_thunk_1, dsa_0), make_arg("abcdefghijklmnopqrstuvwxyzABC\"xyz", NULL))));
      dsa_0->line = 4;
      /* inline code */
      stack_top = stack_top; active_dsa->proc = "abcdef";
      dsa_0->line = 5;
      /* inline code */
      active_dsa=active_dsa->parent->parent->parent->parent->parent;
      pop_stack(dsa_0->old_top_1);
