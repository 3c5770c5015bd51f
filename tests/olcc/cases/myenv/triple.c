/* real procedure triple(x); value x; real x; code; */
#include "algol.h"

struct desc triple_0(struct arg x)
{
      struct desc res;
      res.lval = 0;
      res.type = 'r';
      res.u.real_val = 3 * get_real((global_dsa = x.arg2,
            (*(struct desc (*)(void))x.arg1)()));
      return res;
}
