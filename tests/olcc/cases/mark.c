/* Compiles only when CFLAGS reached the C compiler. */
#ifndef OLCC_MARK
#error CFLAGS not passed on
#endif
int mark;
