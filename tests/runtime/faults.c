/* Run-time faults, in the shape of a translated program.  The procedure
   trigger prints "before" and then runs one faulting statement, at a line of
   its own; the test names the statement on the command line.  Every fault
   must keep the output so far, report the message and the active
   activation records, and end with exit status 1.

 1 begin
 2    procedure trigger;
 3    begin integer i, j; real x;
 4       real array A[1:10], E[1:0], R[1:2, 1:2];
 5       integer array M[1:3, 0:2]; Boolean array B[1:2];
 6       switch S := L1, L2;
 7       outstring(1, "before\n");
 8       ...                            the statements of lines 10 to 43
 9 L1: L2: end;
10    ...
50    trigger
51 end
*/

#include "algol.h"

#include <limits.h>
#include <string.h>

static const char *const cases[] = {
      "subscript", "subscript2", "empty", "dimensions", "arraytype",
      "real2int", "entier", "notvariable", "typeconflict", "power00",
      "powerneg", "powerzero", "powerreal", "poweroverflow", "sqrt",
      "ln", "exp", "iabs", "outchannel", "inchannel",
      "outchar", "eofint", "badint", "bigint", "badreal",
      "eofchar", "fault", "switch", "goto", "divide",
      "memory", "copytype", "segv", "divoverflow",
};
static int which = -1;

extern struct desc main_program_0 /* program */ (void);

static struct desc trigger_3 /* local void procedure */ (void);

extern struct desc entier_0 /* builtin integer procedure */
(     struct arg /* E: by value real */
);

extern struct desc sqrt_0 /* builtin real procedure */
(     struct arg /* E: by value real */
);

extern struct desc ln_0 /* builtin real procedure */
(     struct arg /* E: by value real */
);

extern struct desc exp_0 /* builtin real procedure */
(     struct arg /* E: by value real */
);

extern struct desc iabs_0 /* builtin integer procedure */
(     struct arg /* E: by value integer */
);

extern struct desc outinteger_0 /* builtin void procedure */
(     struct arg /* channel: by value integer */,
      struct arg /* int: by value integer */
);

extern struct desc ininteger_0 /* builtin void procedure */
(     struct arg /* channel: by value integer */,
      struct arg /* int: by name integer */
);

extern struct desc inreal_0 /* builtin void procedure */
(     struct arg /* channel: by value integer */,
      struct arg /* re: by name real */
);

extern struct desc inchar_0 /* builtin void procedure */
(     struct arg /* channel: by value integer */,
      struct arg /* str: string */,
      struct arg /* int: by name integer */
);

extern struct desc outchar_0 /* builtin void procedure */
(     struct arg /* channel: by value integer */,
      struct arg /* str: string */,
      struct arg /* int: by value integer */
);

extern struct desc outstring_0 /* builtin void procedure */
(     struct arg /* channel: by value integer */,
      struct arg /* str: string */
);

extern struct desc fault_0 /* builtin void procedure */
(     struct arg /* str: string */,
      struct arg /* r: by value real */
);

struct dsa_main_program_0
{     /* procedure main_program (level 0) declared at line 1 */
      char *proc;
      char *file;
      int line;
      struct dsa *parent;
      struct dsa *vector[0+1];
      /* level of innermost block = 1 */
      struct mem *old_top_0;
      struct mem *new_top_0;
      struct mem *old_top_1;
      struct mem *new_top_1;
      /* procedure block 1 (level 0) beginning at line 1 */
      struct desc retval;
};

struct dsa_trigger_3
{     /* procedure trigger (level 1) declared at line 2 */
      char *proc;
      char *file;
      int line;
      struct dsa *parent;
      struct dsa *vector[1+1];
      /* level of innermost block = 2 */
      struct mem *old_top_0;
      struct mem *new_top_0;
      struct mem *old_top_1;
      struct mem *new_top_1;
      struct mem *old_top_2;
      struct mem *new_top_2;
      jmp_buf jump_2;
      /* procedure block 4 (level 0) beginning at line 2 */
      struct desc retval;
      /* local block 5 (level 2) beginning at line 3 */
      int i_5;
      int j_5;
      double x_5;
      struct dv *A_5;
      struct dv *E_5;
      struct dv *R_5;
      struct dv *M_5;
      struct dv *B_5;
};

/* Constant actual parameters. */
#define CONSTANT(n, letter, field, value) \
static struct desc _thunk_##n(void) \
{     struct desc res; \
      res.lval = 0; \
      res.type = letter; \
      res.u.field = value; \
      return res; \
}
CONSTANT(1, 'i', int_val, 1)
CONSTANT(2, 'i', int_val, 0)
CONSTANT(3, 'i', int_val, 2)
CONSTANT(4, 'i', int_val, 4)
CONSTANT(5, 'i', int_val, INT_MIN)
CONSTANT(6, 'r', real_val, -1.0)
CONSTANT(7, 'r', real_val, .0)
CONSTANT(8, 'r', real_val, 1000.0)
CONSTANT(9, 'r', real_val, -2.5)
CONSTANT(10, 'r', real_val, -1e10)

static struct desc _thunk_11(void)
{     /* actual parameter at line 30 */
      struct desc res;
      register struct dsa_trigger_3 *dsa_1 = (void *)global_dsa->vector[1];
      dsa_1->line = 30;
      res.lval = 1;
      res.type = 'i';
      res.u.int_ptr = &(dsa_1->i_5);
      return res;
}

static struct desc _thunk_12(void)
{     /* actual parameter at line 34 */
      struct desc res;
      register struct dsa_trigger_3 *dsa_1 = (void *)global_dsa->vector[1];
      dsa_1->line = 34;
      res.lval = 1;
      res.type = 'r';
      res.u.real_ptr = &(dsa_1->x_5);
      return res;
}

static struct label S_5(int kase)
{     /* switch declaration at line 6 */
      register struct dsa_trigger_3 *dsa_1 = (void *)global_dsa->vector[1];
      dsa_1->line = 6;
      switch (kase)
      {  case 1: dsa_1->line = 6; return make_label(dsa_1->jump_2, 1);
         case 2: dsa_1->line = 6; return make_label(dsa_1->jump_2, 2);
         default: fault("switch designator undefined");
      }
      return make_label(NULL, 0);
}

static struct desc trigger_3 /* local void procedure */ (void)
{     struct dsa_trigger_3 my_dsa;
      register struct dsa_trigger_3 *dsa_1 = &my_dsa;
      register struct dsa_main_program_0 *dsa_0 = (void *)global_dsa->vector[0];
      my_dsa.proc = "trigger";
      my_dsa.file = "faults.alg";
      my_dsa.line = 2;
      my_dsa.parent = active_dsa, active_dsa = (struct dsa *)&my_dsa;
      my_dsa.vector[0] = (void *)dsa_0;
      my_dsa.vector[1] = (void *)dsa_1;
      /* start of procedure block 4 (level 0) at line 2 */
      dsa_1->old_top_0 = stack_top;
      dsa_1->new_top_0 = stack_top;
      /* start of local block 5 (level 1) at line 3 */
      dsa_1->old_top_1 = stack_top;
      dsa_1->new_top_1 = stack_top;
      dsa_1->line = 3;
      /* start of local block 5 (level 2) at line 3 */
      dsa_1->old_top_2 = stack_top;
      /* jmp_buf must be of array type (ISO) */
      switch (setjmp(&dsa_1->jump_2[0]))
      {  case 0: break;
         case 1: pop_stack(dsa_1->new_top_2); active_dsa = (struct dsa *)dsa_1; goto L1_5;
         case 2: pop_stack(dsa_1->new_top_2); active_dsa = (struct dsa *)dsa_1; goto L2_5;
         default: fault("internal error on global go to");
      }
      dsa_1->line = 4;
      dsa_1->A_5 = alloc_array('r', 1, 1, 10);
      dsa_1->line = 4;
      dsa_1->E_5 = alloc_array('r', 1, 1, 0);
      dsa_1->line = 4;
      dsa_1->R_5 = alloc_array('r', 2, 1, 2, 1, 2);
      dsa_1->line = 5;
      dsa_1->M_5 = alloc_array('i', 2, 1, 3, 0, 2);
      dsa_1->line = 5;
      dsa_1->B_5 = alloc_array('b', 1, 1, 2);
      dsa_1->new_top_2 = stack_top;
      dsa_1->line = 7;
      ((global_dsa = (void *)dsa_1, outstring_0(make_arg((void *)_thunk_1, dsa_1),
         make_arg("before\n", NULL))));
      /* the statement the test asks for (not part of a translation) */
      dsa_1->line = 10 + which;
      switch (which)
      {  case 0: (*loc_real(dsa_1->A_5, 1, 11)) = int2real(1); break;
         case 1: (*loc_int(dsa_1->M_5, 2, 2, -1)) = 1; break;
         case 2: (*loc_real(dsa_1->E_5, 1, 1)) = int2real(1); break;
         case 3: (*loc_real(dsa_1->R_5, 1, 1)) = int2real(1); break;
         case 4: (*loc_real(dsa_1->M_5, 2, 1, 1)) = int2real(1); break;
         case 5: dsa_1->i_5 = real2int(3e9); break;
         case 6: dsa_1->i_5 = get_int((global_dsa = (void *)dsa_1, entier_0(make_arg((void *)
            _thunk_10, dsa_1)))); break;
         case 7: set_int(_thunk_1(), 1); break;
         case 8: dsa_1->i_5 = get_bool(_thunk_7()); break;
         case 9: dsa_1->i_5 = expi(0, 0); break;
         case 10: dsa_1->i_5 = expi(2, -1); break;
         case 11: dsa_1->x_5 = expn(.0, -1); break;
         case 12: dsa_1->x_5 = expr(-8.0, int2real(1) / int2real(3)); break;
         case 13: dsa_1->i_5 = expi(10, 10); break;
         case 14: dsa_1->x_5 = get_real((global_dsa = (void *)dsa_1, sqrt_0(make_arg((void *)
            _thunk_6, dsa_1)))); break;
         case 15: dsa_1->x_5 = get_real((global_dsa = (void *)dsa_1, ln_0(make_arg((void *)
            _thunk_7, dsa_1)))); break;
         case 16: dsa_1->x_5 = get_real((global_dsa = (void *)dsa_1, exp_0(make_arg((void *)
            _thunk_8, dsa_1)))); break;
         case 17: dsa_1->i_5 = get_int((global_dsa = (void *)dsa_1, iabs_0(make_arg((void *)
            _thunk_5, dsa_1)))); break;
         case 18: ((global_dsa = (void *)dsa_1, outinteger_0(make_arg((void *)_thunk_3, dsa_1),
            make_arg((void *)_thunk_1, dsa_1)))); break;
         case 19: ((global_dsa = (void *)dsa_1, ininteger_0(make_arg((void *)_thunk_1, dsa_1),
            make_arg((void *)_thunk_11, dsa_1)))); break;
         case 20: ((global_dsa = (void *)dsa_1, outchar_0(make_arg((void *)_thunk_1, dsa_1),
            make_arg("abc", NULL), make_arg((void *)_thunk_4, dsa_1)))); break;
         case 21: case 22: case 23:
            ((global_dsa = (void *)dsa_1, ininteger_0(make_arg((void *)_thunk_2, dsa_1),
            make_arg((void *)_thunk_11, dsa_1)))); break;
         case 24: ((global_dsa = (void *)dsa_1, inreal_0(make_arg((void *)_thunk_2, dsa_1),
            make_arg((void *)_thunk_12, dsa_1)))); break;
         case 25: ((global_dsa = (void *)dsa_1, inchar_0(make_arg((void *)_thunk_2, dsa_1),
            make_arg("abc", NULL), make_arg((void *)_thunk_11, dsa_1)))); break;
         case 26: ((global_dsa = (void *)dsa_1, fault_0(make_arg("negative balance", NULL),
            make_arg((void *)_thunk_9, dsa_1)))); break;
         case 27: go_to((global_dsa = (void *)dsa_1, S_5(3))); break;
         case 28: go_to(make_label(NULL, 0)); break;
         case 29: dsa_1->j_5 = 0; dsa_1->i_5 = dsa_1->i_5 / dsa_1->j_5; break;
         case 30: dsa_1->A_5 = alloc_array('r', 3, 1, 2000000000, 1, 2000000000, 1,
            2000000000); break;
         case 31: dsa_1->A_5 = copy_real(make_arg(dsa_1->B_5, (void *)'b')); break;
         case 32:
            /* inline code */
            *(volatile int *)16 = 0; break;
         case 33: ((global_dsa = (void *)dsa_1, ininteger_0(make_arg((void *)_thunk_2, dsa_1),
            make_arg((void *)_thunk_11, dsa_1)))); dsa_1->line = 43; dsa_1->j_5 = dsa_1->i_5;
            dsa_1->i_5 = INT_MIN; dsa_1->i_5 = dsa_1->i_5 % dsa_1->j_5; break;
      }
L1_5:
L2_5:
      dsa_1->line = 9;
      /* <dummy statement> */;
      pop_stack(dsa_1->old_top_2);
      /* end of block 5 */
      pop_stack(dsa_1->old_top_1);
      /* end of block 5 */
      pop_stack(dsa_1->old_top_0);
      /* end of block 4 */
      my_dsa.retval.lval = 0;
      my_dsa.retval.type = 0;
      active_dsa = my_dsa.parent;
      return my_dsa.retval;
}

extern struct desc main_program_0 /* program */ (void)
{     struct dsa_main_program_0 my_dsa;
      register struct dsa_main_program_0 *dsa_0 = &my_dsa;
      my_dsa.proc = "main_program";
      my_dsa.file = "faults.alg";
      my_dsa.line = 1;
      my_dsa.parent = active_dsa, active_dsa = (struct dsa *)&my_dsa;
      my_dsa.vector[0] = (void *)dsa_0;
      /* start of procedure block 1 (level 0) at line 1 */
      dsa_0->old_top_0 = stack_top;
      dsa_0->new_top_0 = stack_top;
      /* start of local block 2 (level 1) at line 1 */
      dsa_0->old_top_1 = stack_top;
      dsa_0->new_top_1 = stack_top;
      dsa_0->line = 50;
      ((global_dsa = (void *)dsa_0, trigger_3()));
      pop_stack(dsa_0->old_top_1);
      /* end of block 2 */
      pop_stack(dsa_0->old_top_0);
      /* end of block 1 */
      my_dsa.retval.lval = 0;
      my_dsa.retval.type = 0;
      active_dsa = my_dsa.parent;
      return my_dsa.retval;
}

int main(int argc, char **argv)
{     int k;
      for (k = 0; argc > 1 && k < (int)(sizeof cases / sizeof cases[0]); k++)
            if (strcmp(argv[1], cases[k]) == 0)
                  which = k;
      if (which < 0)
            return 2;
      main_program_0();
      return 0;
}

/* eof */
