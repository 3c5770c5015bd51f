/* Input: ininteger, inreal and inchar read standard input (channel 0) as
   translated programs call them, with thunks for the channel and for the
   variable that receives the value; the value is converted when the
   variable has the other arithmetic type. */

#define ALGOL_STANDARD_PROCEDURES
#include "algol.h"

#include "actuals.h"

int main(void)
{
    int k;
    outstring_0(OUT, make_arg("integers: ", NULL));
    for (k = 0; k < 4; k++) {
        ininteger_0(IN, IV);
        outinteger_0(OUT, IV);
    }
    outstring_0(OUT, make_arg("\ncharacters: ", NULL));
    for (k = 0; k < 2; k++) {
        inchar_0(IN, make_arg("xyz", NULL), IV);
        outinteger_0(OUT, IV);
    }
    outstring_0(OUT, make_arg("\nreals: ", NULL));
    for (k = 0; k < 8; k++) {
        inreal_0(IN, RV);
        outreal_0(OUT, RV);
    }
    outstring_0(OUT, make_arg("\nconverted: ", NULL));
    ininteger_0(IN, RV);
    outreal_0(OUT, RV);
    inreal_0(IN, IV);
    outinteger_0(OUT, IV);
    outstring_0(OUT, make_arg("\nlast: ", NULL));
    inchar_0(IN, make_arg("?!", NULL), IV);
    outinteger_0(OUT, IV);
    outstring_0(OUT, make_arg("\n", NULL));
    return 0;
}
