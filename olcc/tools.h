// tools.h - running the tools and the program, the signals that may end a
// run, and the temporary folder that every run works in and removes.
#pragma once

#include <string>

#include "olcc.h"

namespace olcc {

void catch_signals();
void check_caught();

// The temporary folder: made once, removed at the end of the run however it
// ends (fatal, a signal).
std::string make_tmp_dir();
void remove_tmp_dir();

// What -v and -### ask for: the commands on the standard error stream, and
// whether they are run at all.
void set_echo(echo e);
bool dry_run();
bool showing_commands();

// run: runs argv[0] (searched in PATH when it holds no slash) with the
// arguments, in folder cwd when it is not empty, its standard error sent to
// err_path and its standard output to out_path when they are not empty.
// Returns the wait status, or -1 when the program could not be started
// (reported here, unless quiet).
struct run_place {
    std::string cwd = "";
    std::string err_path = "";
    std::string out_path = "";
    bool quiet = false;
};
int run(const strings &argv, const run_place &where = {});

// succeeded: whether a tool ended with exit status 0; a tool killed by a
// signal is reported, since it cannot report anything itself.
bool succeeded(int status, const std::string &tool);

} // namespace olcc
