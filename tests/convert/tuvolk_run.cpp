// tuvolk_run.cpp: running the converter in a child process.
#include "tuvolk_run.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace fs = std::filesystem;

namespace {

// Scratch directories live as long as the test program.
struct scratch_dirs {
    std::vector<std::string> dirs;
    // Removes every directory scratch_dir made when this static object is destroyed at program
    // exit. Errors go to ec, so a directory already gone does not throw.
    ~scratch_dirs()
    {
        std::error_code ec;
        for (const std::string &d : dirs)
            fs::remove_all(d, ec);
    }
} scratch;

} // namespace

std::string scratch_dir()
{
    std::string pattern = (fs::temp_directory_path() / "tuvolk-test-XXXXXX").string();
    // mkdtemp replaces the six X characters in place and creates the directory, which is why the
    // string's own buffer is passed.
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("mkdtemp failed");
    scratch.dirs.push_back(pattern);
    return pattern;
}

std::string read_file(const std::string &path)
{
    std::ifstream f(path, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

void write_file(const std::string &path, const std::string &text)
{
    std::ofstream f(path, std::ios::binary);
    f << text;
}

bool file_exists(const std::string &path) { return fs::exists(path); }

tuvolk_result run_tuvolk(const std::vector<std::string> &args, const std::string &input, const std::string &dir)
{
    // The streams go through files outside `dir`, so that tests may look at
    // exactly the files tuvolk made there.
    std::string io = scratch_dir();
    std::string in = io + "/stdin", out = io + "/stdout", err = io + "/stderr";
    write_file(in, input);

    std::vector<char *> argv;
    // argv[0] is fixed; the other entries point into args, which must outlive the execv call
    // below.
    argv.push_back(const_cast<char *>("tuvolk"));
    for (const std::string &a : args)
        argv.push_back(const_cast<char *>(a.c_str()));
    argv.push_back(nullptr);

    pid_t pid = fork();
    if (pid < 0)
        throw std::runtime_error("fork failed");
    if (pid == 0) {
        int fd0 = open(in.c_str(), O_RDONLY);
        int fd1 = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        int fd2 = open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        // Failing to open any of the three files or to enter dir ends the child with 127 before
        // any stream is redirected, the same status as a failed execv.
        if (fd0 < 0 || fd1 < 0 || fd2 < 0 || chdir(dir.c_str()) != 0)
            _exit(127);
        dup2(fd0, 0);
        dup2(fd1, 1);
        dup2(fd2, 2);
        execv(TUVOLK_PATH, argv.data());
        _exit(127);
    }
    int wstatus = 0;
    waitpid(pid, &wstatus, 0);
    tuvolk_result r;
    // A child killed by a signal reports 128 plus its number, e.g. 139 for signal 11, so it never
    // matches the 0 or 1 the tests expect.
    r.status = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : 128 + WTERMSIG(wstatus);
    r.out = read_file(out);
    r.err = read_file(err);
    return r;
}
