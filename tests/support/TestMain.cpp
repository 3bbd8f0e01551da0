#include <QApplication>

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Runs the tests in a child process and passes on its status, except that a
// child that ends before its tests have finished fails the run: code under
// test that ends the process (with status 0 too) must not pass for success.
// Returns only in the child, with the pipe end that reports the finish.
int SuperviseTests()
{
    int finished[2];
    if (pipe2(finished, O_CLOEXEC) != 0)
        return -1;
    const pid_t child = fork();
    if (child == 0) {
        close(finished[0]);
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        return finished[1];
    }
    close(finished[1]);
    char done = 0;
    while (read(finished[0], &done, 1) < 0 && errno == EINTR) {
    }
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (WIFSIGNALED(status))
        std::_Exit(128 + WTERMSIG(status));
    if (!done) {
        std::fprintf(stderr, "The test program ended inside a test, with status %d.\n", WEXITSTATUS(status));
        std::_Exit(1);
    }
    std::_Exit(WEXITSTATUS(status));
}

bool IsDeathTestChild(int argc, char **argv)
{
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--gtest_internal_run_death_test", 31) == 0)
            return true;
    }
    return false;
}

} // namespace

// One QApplication for every test binary: widget tests need it, and the
// window-free tests lose nothing by it (they run on the offscreen platform).
int main(int argc, char **argv)
{
    const int finished = IsDeathTestChild(argc, argv) ? -1 : SuperviseTests();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    const int status = RUN_ALL_TESTS();
    if (finished >= 0 && write(finished, "1", 1) != 1)
        return 1;
    return status;
}
