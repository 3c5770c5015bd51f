      /* local block 3 (level 2) beginning at line 1 */
      /* n: integer
         declared at line 1 and first referenced at line 2 */
      int n_3;
      /* local block 4 (level 3) beginning at line 3 */
      /* a: real array
         declared at line 3 and first referenced at line 7 */
      struct dv *a_4;
      /* b: real array
         declared at line 3 and never referenced */
      struct dv *b_4;
      /* c: real array
         declared at line 3 and never referenced */
      struct dv *c_4;
      /* d: real array
         declared at line 3 and never referenced */
      struct dv *d_4;
      /* k: own integer
         declared at line 4 and first referenced at line 7 */
      /* f: own Boolean array
         declared at line 5 and never referenced */
      /* g: own Boolean array
         declared at line 5 and never referenced */
      /* m: integer array
         declared at line 6 and never referenced */
      struct dv *m_4;
};

static int k_4 = 0;

static struct dv *f_4 = NULL;

static struct dv *g_4 = NULL;

struct desc main_program_0 /* program */ (void)
...
      dsa_0->line = 2;
      dsa_0->n_3 = 3;
      dsa_0->line = 3;
      /* start of local block 4 (level 3) at line 3 */
      dsa_0->old_top_3 = stack_top;
      dsa_0->line = 3;
      dsa_0->c_4 = alloc_array('r', 1, 1, dsa_0->n_3);
      dsa_0->line = 3;
      dsa_0->b_4 = alloc_same('r', dsa_0->c_4);
      dsa_0->line = 3;
      dsa_0->a_4 = alloc_same('r', dsa_0->b_4);
      dsa_0->line = 3;
      dsa_0->d_4 = alloc_array('r', 2, 0, 1, -2, dsa_0->n_3 + 1);
      dsa_0->line = 5;
      if (f_4 == NULL) f_4 = own_array('b', 1, -5, 5);
      dsa_0->line = 5;
      if (g_4 == NULL) g_4 = own_array('b', 1, 1, 2);
      dsa_0->line = 6;
      dsa_0->m_4 = alloc_array('i', 1, 1, real2int(2.5));
      dsa_0->new_top_3 = stack_top;
      dsa_0->line = 7;
      (*loc_real(dsa_0->a_4, 1, 1)) = int2real(k_4);
      pop_stack(dsa_0->old_top_3);
      /* end of block 4 */
