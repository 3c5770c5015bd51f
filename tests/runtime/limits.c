/* The size of the C stack that the runtime's start-up chose: the soft limit,
   in bytes, on standard output.  stack.sh runs it under various limits and
   values of ALGOL_STACK. */

#include "algol.h"

#include <stdio.h>
#include <sys/resource.h>

int main(void)
{     struct rlimit rl;
      if (active_dsa != NULL || getrlimit(RLIMIT_STACK, &rl) != 0)
            return 2;
      if (rl.rlim_cur == RLIM_INFINITY)
            printf("unlimited\n");
      else
            printf("%llu\n", (unsigned long long)rl.rlim_cur);
      return 0;
}
