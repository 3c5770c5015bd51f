/* The codes of the arguments of print.  The translator writes one before
   each argument, and print (io.c) reads the argument by it.  The codes of
   values are the translator's expression types.  Kept C-compatible: both
   the translator and the runtime include this file. */
#ifndef ALGOL_PRINT_CODES_H
#define ALGOL_PRINT_CODES_H

enum print_code {
    PRINT_REAL = 0x01,  /* double */
    PRINT_INT = 0x02,   /* int */
    PRINT_BOOL = 0x04,  /* bool, passed as int */
    PRINT_LABEL = 0x08, /* struct label */
    PRINT_ARRAY = 0x10, /* struct arg holding the array's struct dv * */
    PRINT_STRING = 0x80 /* struct arg holding the string */
};

#endif
