// Messages, the running of tools and of the program, the signals that may
// end a run, and the temporary folder.
//
// Tools are started with fork and execvp, never through a shell: file names
// and arguments reach them exactly as given.  Intermediate files live in a
// private temporary folder that is removed at the end of every run; since a
// signal may end the run at any step, the folder and the child being waited
// for are the only state of olcc kept outside the structures it passes on.

#include <cerrno>
#include <csignal>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <fcntl.h>
#include <ftw.h>
#include <limits.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "tools.h"

namespace olcc {

const char *invoked_as = "olcc";

static std::string tmp_dir; // empty until made, and once removed
static echo echoing = echo::none;

// The child being waited for, and a termination signal that reached us.
static volatile sig_atomic_t child_pid;
static volatile sig_atomic_t caught_signal;

static void report(const char *fmt, va_list ap)
{
    fprintf(stderr, "olcc: ");
    vfprintf(stderr, fmt, ap);
    fprintf(stderr, "\n");
}

// error: one diagnostic line "olcc: ..." on the standard error stream.
void error(const char *fmt, ...)
{
    va_list ap;
    va_start(ap, fmt);
    report(fmt, ap);
    va_end(ap);
}

// fatal: a diagnostic, then the end of the run with exit status 1.
void fatal(const char *fmt, ...)
{
    va_list ap;
    va_start(ap, fmt);
    report(fmt, ap);
    va_end(ap);
    check_caught();
    remove_tmp_dir();
    exit(1);
}

/*----------------------------------------------------------------------------
 * The temporary folder
 *--------------------------------------------------------------------------*/

std::string make_tmp_dir()
{
    const char *base = getenv("TMPDIR");
    if (!base || !*base)
        base = "/tmp";
    std::string templ = std::string(base) + "/olcc-XXXXXX";
    std::vector<char> name(templ.begin(), templ.end());
    name.push_back('\0');
    char full[PATH_MAX];
    if (!mkdtemp(name.data()))
        fatal("unable to create a temporary folder in `%s' - %s; set TMPDIR to a "
              "folder you can write to",
              base, strerror(errno));
    // Tools run in other folders too, so the name must be absolute.
    if (!realpath(name.data(), full)) {
        int err = errno;
        rmdir(name.data());
        fatal("unable to create a temporary folder in `%s' - %s", base, strerror(err));
    }
    tmp_dir = full;
    return tmp_dir;
}

static int remove_entry(const char *path, const struct stat *, int, struct FTW *)
{
    remove(path);
    return 0;
}

void remove_tmp_dir()
{
    if (tmp_dir.empty())
        return;
    nftw(tmp_dir.c_str(), remove_entry, 16, FTW_DEPTH | FTW_PHYS);
    tmp_dir.clear();
}

/*----------------------------------------------------------------------------
 * Signals
 *--------------------------------------------------------------------------*/

// The signals that end olcc when nobody handles them, apart from SIGPIPE
// (ignored: a reader that goes away must not end a run halfway) and those
// that only a fault of olcc itself raises.  Whichever of them arrives, the
// temporary folder is removed before olcc ends by the same signal.
static const int ending_signals[] = {
    SIGHUP, SIGINT, SIGQUIT, SIGTERM, SIGALRM, SIGUSR1, SIGUSR2, SIGXCPU, SIGXFSZ, SIGVTALRM, SIGPROF,
};
static sigset_t handled;             // those of them that olcc catches
static struct sigaction pipe_action; // SIGPIPE as olcc found it

// on_signal: notes the signal; olcc ends at its next step (check_caught),
// once the child that runs has ended, which is told of the signal too,
// except of an interrupt or a quit: the terminal sends those to the child
// by itself.
static void on_signal(int sig)
{
    caught_signal = sig;
    if (child_pid > 0 && sig != SIGINT && sig != SIGQUIT)
        kill(child_pid, sig);
}

// catch_signals: catches the ending signals, except those that olcc's
// caller had ignored (as for a command started with nohup or in the
// background), which stay ignored for olcc and its children.
void catch_signals()
{
    struct sigaction act = {}, old;
    act.sa_handler = on_signal;
    sigfillset(&act.sa_mask);
    sigemptyset(&handled);
    for (int sig : ending_signals)
        if (sigaction(sig, nullptr, &old) == 0 && old.sa_handler != SIG_IGN) {
            sigaction(sig, &act, nullptr);
            sigaddset(&handled, sig);
        }
    struct sigaction ign = {};
    ign.sa_handler = SIG_IGN;
    sigaction(SIGPIPE, &ign, &pipe_action);
}

// check_caught: a signal that reached olcc ends it now, without leaving the
// temporary folder behind: the signal is raised again with its default
// action, so that olcc's caller learns of it as of any other program's.
void check_caught()
{
    int sig = caught_signal;
    if (sig == 0)
        return;
    remove_tmp_dir();
    signal(sig, SIG_DFL);
    sigset_t one;
    sigemptyset(&one);
    sigaddset(&one, sig);
    sigprocmask(SIG_UNBLOCK, &one, nullptr);
    raise(sig);
    exit(128 + sig);
}

/*----------------------------------------------------------------------------
 * Running tools
 *--------------------------------------------------------------------------*/

void set_echo(echo e) { echoing = e; }
bool dry_run() { return echoing == echo::print_only; }
bool showing_commands() { return echoing != echo::none; }

// quoted: a word as a POSIX shell reads it back: as it is when it holds
// only characters that no shell treats specially, else between apostrophes.
static std::string quoted(const std::string &w)
{
    bool plain = !w.empty();
    for (unsigned char c : w)
        if (!(isalnum(c) || strchr("/._-+=:,@%", c)))
            plain = false;
    if (plain)
        return w;
    std::string q = "'";
    for (char c : w)
        q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

// show: the command, on one line of the standard error stream, as a shell
// would run it.
static void show(const strings &argv, const run_place &where)
{
    std::string line;
    if (!where.cwd.empty())
        line = "cd " + quoted(where.cwd) + " && ";
    for (size_t i = 0; i < argv.size(); i++)
        line += (i ? " " : "") + quoted(argv[i]);
    fprintf(stderr, "%s\n", line.c_str());
    fflush(stderr);
}

int run(const strings &argv, const run_place &where)
{
    check_caught();
    if (echoing != echo::none)
        show(argv, where);
    if (echoing == echo::print_only)
        return 0;
    std::vector<char *> args;
    for (const std::string &a : argv)
        args.push_back(const_cast<char *>(a.c_str()));
    args.push_back(nullptr);

    // The child reports a failed exec through this pipe.
    int report[2];
    if (pipe(report) != 0) {
        error("unable to run `%s' - %s", argv[0].c_str(), strerror(errno));
        return -1;
    }
    fcntl(report[1], F_SETFD, FD_CLOEXEC);
    fflush(stdout);
    fflush(stderr);

    // No signal is handled between the fork and the note of the child,
    // so that every one reaches the child.
    sigset_t old_mask;
    sigprocmask(SIG_BLOCK, &handled, &old_mask);
    pid_t pid = fork();
    if (pid == 0) {
        close(report[0]);
        for (int sig : ending_signals)
            if (sigismember(&handled, sig))
                signal(sig, SIG_DFL);
        sigaction(SIGPIPE, &pipe_action, nullptr);
        sigprocmask(SIG_SETMASK, &old_mask, nullptr);
        int err = 0;
        const char *err_path = where.err_path.empty() ? nullptr : where.err_path.c_str();
        int err_fd = err_path ? open(err_path, O_WRONLY | O_CREAT | O_TRUNC, 0600) : -1;
        const char *out_path = where.out_path.empty() ? nullptr : where.out_path.c_str();
        int out_fd = out_path ? open(out_path, O_WRONLY | O_CREAT | O_TRUNC, 0600) : -1;
        if (err_path && (err_fd < 0 || dup2(err_fd, 2) < 0))
            err = errno;
        else if (out_path && (out_fd < 0 || dup2(out_fd, 1) < 0))
            err = errno;
        else if (!where.cwd.empty() && chdir(where.cwd.c_str()) != 0)
            err = errno;
        else {
            execvp(args[0], args.data());
            err = errno;
        }
        ssize_t written = write(report[1], &err, sizeof err);
        (void)written;
        _exit(127);
    }
    if (pid > 0)
        child_pid = pid;
    sigprocmask(SIG_SETMASK, &old_mask, nullptr);
    close(report[1]);
    int status = -1;
    if (pid < 0)
        error("unable to run `%s' - %s", argv[0].c_str(), strerror(errno));
    else {
        int err = 0;
        ssize_t got;
        while ((got = read(report[0], &err, sizeof err)) < 0 && errno == EINTR)
            ;
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR)
            ;
        child_pid = 0;
        if (got == (ssize_t)sizeof err) {
            if (!where.quiet)
                error("unable to run `%s' - %s", argv[0].c_str(), strerror(err));
            status = -1;
        } else if (WIFSIGNALED(status) && (WTERMSIG(status) == SIGINT || WTERMSIG(status) == SIGQUIT) &&
                   sigismember(&handled, WTERMSIG(status)))
            // A child ended by an interrupt or a quit ends olcc too.
            caught_signal = WTERMSIG(status);
    }
    close(report[0]);
    check_caught();
    return status;
}

bool succeeded(int status, const std::string &tool)
{
    if (status == -1)
        return false;
    if (WIFSIGNALED(status)) {
        error("`%s' terminated by signal %d (%s)", tool.c_str(), WTERMSIG(status), strsignal(WTERMSIG(status)));
        return false;
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

} // namespace olcc
