// olcc: builds Algol 60 programs in one step, the way a C compiler driver
// builds C programs.
//
// Each Algol file is converted to the reference representation by tuvolk
// when it is written in another one, translated to C by olpran, and compiled
// by the system's C compiler against the runtime library; C files are
// compiled, object files and libraries are passed on, and everything is
// linked into one executable.  With --env, every Algol file is translated
// inside a machine's environment of standard procedures, which are linked
// too.  The translator, the converter, algol.h, libalgol.a and the bundled
// environments are found next to this program (bin/, ../include, ../lib,
// ../share), so the same binary works from the build tree and from an
// installed prefix.
//
// The parts: options.cpp (the command line), plan.cpp (inputs, outputs and
// places), recognize.cpp (the representation of an Algol file),
// environments.cpp, steps.cpp (the build), tools.cpp (running tools,
// signals, the temporary folder, messages) and files.cpp.

#include <cstdio>
#include <new>
#include <unistd.h>

#include "tools.h"

using namespace olcc;

static void out_of_storage()
{
    fputs("Main storage requested not available\n", stderr);
    remove_tmp_dir();
    _exit(1);
}

int main(int argc, char **argv)
{
    if (argc > 0 && argv[0][0] != '\0')
        invoked_as = argv[0];
    std::set_new_handler(out_of_storage);
    options opt = read_options(argc, argv);
    check_inputs(opt);
    plan_outputs(opt);
    places home = find_home(argc > 0 ? argv[0] : "");
    environment env = load_environment(opt, home);
    check_installation(opt, home, env);
    set_echo(opt.commands);

    catch_signals();
    std::string tmp = make_tmp_dir();
    int status = build_all(opt, home, env, tmp);
    remove_tmp_dir();
    check_caught();
    return status;
}
