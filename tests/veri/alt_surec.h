#pragma once
// Running this test program again as a child process: under strace, with other user ids,
// in a private mount namespace. The child runs the test named by --gtest_filter and tells
// its result by its exit code.

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

struct SurecSonucu {
    int kod = -1;        // exit code, or 128 + signal
    std::string cikti;  // stdout and stderr together
};

inline std::filesystem::path buProgram() { return std::filesystem::read_symlink("/proc/self/exe"); }

inline bool programVar(const std::string& ad) {
    return std::system(("command -v " + ad + " >/dev/null 2>&1").c_str()) == 0;
}

// Runs argv with the extra environment variables; waits and collects the output.
inline SurecSonucu surecCalistir(const std::vector<std::string>& argv,
                                 const std::map<std::string, std::string>& ortam = {}) {
    int boru[2];
    if (::pipe(boru) != 0) return {};
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(boru[1], 1);
        ::dup2(boru[1], 2);
        ::close(boru[0]);
        ::close(boru[1]);
        for (const auto& [a, d] : ortam) ::setenv(a.c_str(), d.c_str(), 1);
        std::vector<char*> args;
        for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        ::execvp(args[0], args.data());
        ::_exit(127);
    }
    ::close(boru[1]);
    SurecSonucu s;
    char tampon[4096];
    for (;;) {
        const ssize_t n = ::read(boru[0], tampon, sizeof tampon);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        s.cikti.append(tampon, static_cast<std::size_t>(n));
    }
    ::close(boru[0]);
    int durum = 0;
    while (::waitpid(pid, &durum, 0) < 0 && errno == EINTR) {
    }
    s.kod = WIFEXITED(durum) ? WEXITSTATUS(durum) : 128 + WTERMSIG(durum);
    return s;
}
