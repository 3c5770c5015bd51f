/* Compiled with every C standard and warnings as errors: the header itself
   must cause no warning.  Compiled as C++, it must stop with its #error. */
#include "algol.h"
