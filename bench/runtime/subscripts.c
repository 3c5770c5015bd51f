/* Benchmark: subscripted variables, in the shape of a translated program.

   begin integer i, j, k, n; real s;
      n := 200;
      begin real array a, b, c[1:n, 1:n];
         for i := 1 step 1 until n do for j := 1 step 1 until n do
            begin a[i, j] := i + j; b[i, j] := i - j end;
         for i := 1 step 1 until n do for j := 1 step 1 until n do
         begin s := 0;
            for k := 1 step 1 until n do s := s + a[i, k] * b[k, j];
            c[i, j] := s
         end;
         outreal(1, c[n, n])
      end
   end

   The loops are written here as C loops over the DSA's variables, as the
   step-until elements of the translator leave them, and the element
   accesses exactly as translated.  Build and run from the top of the tree:

      cmake --build build --target algol
      cc -O2 -std=c99 -Ibuild/include -o /tmp/subscripts \
         bench/runtime/subscripts.c -Lbuild/lib -lalgol -lm
      time /tmp/subscripts          (prints -5313300 and the seconds taken)
*/

#define ALGOL_STANDARD_PROCEDURES
#include "algol.h"

#include <stdio.h>
#include <time.h>

struct dsa_main_program_0 {
    char *proc;
    char *file;
    int line;
    struct dsa *parent;
    struct dsa *vector[0 + 1];
    struct mem *old_top_3;
    struct mem *new_top_3;
    struct desc retval;
    int i_3, j_3, k_3, n_3;
    double s_3;
    struct dv *a_4, *b_4, *c_4;
};

static struct desc channel(void)
{
    struct desc res;
    res.lval = 0;
    res.type = 'i';
    res.u.int_val = 1;
    return res;
}

static struct desc corner(void)
{
    struct desc res;
    register struct dsa_main_program_0 *dsa_0 = (void *)global_dsa->vector[0];
    res.lval = 1;
    res.type = 'r';
    res.u.real_ptr = &((*loc_real(dsa_0->c_4, 2, dsa_0->n_3, dsa_0->n_3)));
    return res;
}

int main(void)
{
    struct dsa_main_program_0 my_dsa;
    register struct dsa_main_program_0 *dsa_0 = &my_dsa;
    clock_t start = clock();
    int round;
    my_dsa.proc = "main_program";
    my_dsa.file = "subscripts.alg";
    my_dsa.line = 1;
    my_dsa.parent = active_dsa, active_dsa = (struct dsa *)&my_dsa;
    my_dsa.vector[0] = (void *)dsa_0;
    dsa_0->n_3 = 200;
    for (round = 0; round < 10; round++) {
        dsa_0->old_top_3 = stack_top;
        dsa_0->c_4 = alloc_array('r', 2, 1, dsa_0->n_3, 1, dsa_0->n_3);
        dsa_0->b_4 = alloc_same('r', dsa_0->c_4);
        dsa_0->a_4 = alloc_same('r', dsa_0->b_4);
        dsa_0->new_top_3 = stack_top;
        for (dsa_0->i_3 = 1; dsa_0->i_3 <= dsa_0->n_3; dsa_0->i_3++)
            for (dsa_0->j_3 = 1; dsa_0->j_3 <= dsa_0->n_3; dsa_0->j_3++) {
                (*loc_real(dsa_0->a_4, 2, dsa_0->i_3, dsa_0->j_3)) = int2real(dsa_0->i_3 + dsa_0->j_3);
                (*loc_real(dsa_0->b_4, 2, dsa_0->i_3, dsa_0->j_3)) = int2real(dsa_0->i_3 - dsa_0->j_3);
            }
        for (dsa_0->i_3 = 1; dsa_0->i_3 <= dsa_0->n_3; dsa_0->i_3++)
            for (dsa_0->j_3 = 1; dsa_0->j_3 <= dsa_0->n_3; dsa_0->j_3++) {
                dsa_0->s_3 = int2real(0);
                for (dsa_0->k_3 = 1; dsa_0->k_3 <= dsa_0->n_3; dsa_0->k_3++)
                    dsa_0->s_3 = dsa_0->s_3 + (*loc_real(dsa_0->a_4, 2, dsa_0->i_3, dsa_0->k_3)) *
                                                  (*loc_real(dsa_0->b_4, 2, dsa_0->k_3, dsa_0->j_3));
                (*loc_real(dsa_0->c_4, 2, dsa_0->i_3, dsa_0->j_3)) = dsa_0->s_3;
            }
        if (round == 0)
            ((global_dsa = (void *)dsa_0,
              outreal_0(make_arg((void *)channel, dsa_0), make_arg((void *)corner, dsa_0))));
        pop_stack(dsa_0->old_top_3);
    }
    printf("\n%.2f s for 10 products of 200 x 200 matrices\n", (double)(clock() - start) / CLOCKS_PER_SEC);
    active_dsa = my_dsa.parent;
    return 0;
}
