/* procedure quit(n); value n; integer n; code; - ends the program with
   exit status n */
#include <stdlib.h>
#include "algol.h"

struct desc quit_0(struct arg n)
{
      exit(get_int((global_dsa = n.arg2, (*(struct desc (*)(void))n.arg1)())));
}
