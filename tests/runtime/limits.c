/* The size of the stack that the runtime's start-up gave the program: the
   length of the mapping that holds a local variable, in bytes, on standard
   output.  stack.sh runs it under various limits and values of ALGOL_STACK. */

#include "algol.h"

#include <inttypes.h>
#include <stdio.h>

int main(void)
{
    char here, line[512];
    uintptr_t lo, hi, at = (uintptr_t)&here;
    FILE *maps = fopen("/proc/self/maps", "r");
    if (active_dsa != NULL || maps == NULL)
        return 2;
    while (fgets(line, sizeof line, maps) != NULL)
        if (sscanf(line, "%" SCNxPTR "-%" SCNxPTR, &lo, &hi) == 2 && lo <= at && at < hi) {
            printf("%" PRIuPTR "\n", hi - lo);
            return 0;
        }
    return 2;
}
