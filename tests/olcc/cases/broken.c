/* Uses a name declared nowhere in the file, so compiling it fails. */
int broken(void) { return missing_name; }
