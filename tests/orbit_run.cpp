/*
 * Forks and executes the tool with its standard error on a pipe and its standard output wherever
 * the caller asks, then gathers both texts and the exit status into an Output. The child sets up
 * its output before execv, because open descriptors, ignored signals and resource limits carry
 * over into the new program. The parent drains the pipes before it waits, and ExpectRefused judges
 * the resulting Output.
 */
#include "orbit_run.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <sstream>

namespace helixar {

namespace {

std::string ReadAll(int fd) {
    std::string text;
    char buffer[65536];
    for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) != 0;) {
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) break;
        text.append(buffer, std::size_t(n));
    }
    return text;
}

}  // namespace

Output RunOrbit(const std::vector<std::string>& args, Stdout where) {
    int outPipe[2], errPipe[2];
    EXPECT_EQ(pipe(outPipe), 0);
    EXPECT_EQ(pipe(errPipe), 0);
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(errPipe[1], STDERR_FILENO);
        switch (where) {
        case Stdout::Captured:
        case Stdout::ReaderGone: dup2(outPipe[1], STDOUT_FILENO); break;
        case Stdout::DevFull: dup2(open("/dev/full", O_WRONLY), STDOUT_FILENO); break;
        case Stdout::Closed: close(STDOUT_FILENO); break;
        case Stdout::PastFileSizeLimit: {
            char name[] = "/tmp/orbit-limited-XXXXXX";
            const int fd = mkstemp(name);
            unlink(name);
            dup2(fd, STDOUT_FILENO);
            const rlimit limit{16384, 16384};
            setrlimit(RLIMIT_FSIZE, &limit);
            break;
        }
        }
        // A reader that has gone gives EPIPE only where SIGPIPE is ignored.
        if (where == Stdout::ReaderGone) signal(SIGPIPE, SIG_IGN);
        // The child must drop these copies: a read end left open here would count as a reader and
        // keep EPIPE from coming.
        for (const int fd : {outPipe[0], outPipe[1], errPipe[0], errPipe[1]}) close(fd);
        std::vector<char*> argv{const_cast<char*>(HELIXAR_ORBIT)};
        for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(HELIXAR_ORBIT, argv.data());
        _exit(127);
    }
    // While the parent held a write end, ReadAll would never see the end of the file.
    close(outPipe[1]);
    close(errPipe[1]);
    if (where == Stdout::ReaderGone) close(outPipe[0]);
    Output o;
    if (where != Stdout::ReaderGone) {
        o.out = ReadAll(outPipe[0]);
        close(outPipe[0]);
    }
    o.err = ReadAll(errPipe[0]);
    close(errPipe[0]);
    int raw = 0;
    // Waiting comes after reading, since a child blocked on a full pipe cannot exit.
    waitpid(pid, &raw, 0);
    // Death by a signal becomes 128 plus its number, so signal 9 gives 137.
    o.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
    return o;
}

Output RunOrbit(const std::string& args, Stdout where) {
    std::vector<std::string> words;
    std::istringstream in(args);
    for (std::string word; in >> word;) words.push_back(word);
    return RunOrbit(words, where);
}

// The empty check matters: size() - 1 would wrap round to npos, which is also what find returns
// for an empty text.
bool IsOneLine(const std::string& text) { return !text.empty() && text.find('\n') == text.size() - 1; }

void ExpectRefused(const Output& o, std::string_view says) {
    EXPECT_EQ(o.status, 2);
    EXPECT_EQ(o.out, "");
    EXPECT_TRUE(IsOneLine(o.err)) << o.err;
    EXPECT_EQ(o.err.rfind("helixar-orbit: ", 0), 0u) << o.err;
    EXPECT_NE(o.err.find(says), std::string::npos) << o.err;
}

}  // namespace helixar
