/*
 * Starts a program with its three standard streams on pipes, then lets one poll loop write the
 * input and collect both outputs, and waits for the exit status only after that loop. The loop
 * ends once both outputs reach end of file and the input pipe is closed. Standard error is kept
 * apart from the result and serves only as the text of the Error when the run fails.
 */
#include "packer/kit/process.hpp"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <cctype>
#include <cerrno>
#include <cstring>

#include "packer/kit/pack.hpp"

extern char** environ;

namespace pack {

std::string run_program(const std::vector<std::string>& args, const std::string& input) {
    int in[2], out[2], err[2];
    // Close-on-exec keeps the parent's pipe ends out of the child; holding the write end of its
    // own input, it would never see end of file. The dup2 copies on 0, 1 and 2 do not carry the
    // flag.
    if (pipe2(in, O_CLOEXEC) || pipe2(out, O_CLOEXEC) || pipe2(err, O_CLOEXEC))
        throw Error("cannot make pipes");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in[0], 0);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_adddup2(&actions, err[1], 2);
    std::vector<char*> argv;
    argv.reserve(args.size() + 1);
    for (auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    int rc = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // A pipe reports end of file only when its last writer is closed, so keeping out[1] or err[1]
    // here would leave the loop below waiting forever.
    close(in[0]);
    close(out[1]);
    close(err[1]);
    if (rc != 0) {
        close(in[1]);
        close(out[0]);
        close(err[0]);
        throw Error("cannot run " + args[0] + ": " + std::strerror(rc));
    }
    // Feed and drain at once, so a chatty program never blocks on a full pipe.
    std::string stdout_text, stderr_text;
    size_t written = 0;
    if (input.empty()) close(in[1]), in[1] = -1;
    // poll skips entries with a negative descriptor, so -1 marks a finished stream. `open` counts
    // the two outputs only.
    pollfd fds[3] = {{out[0], POLLIN, 0}, {err[0], POLLIN, 0}, {in[1], POLLOUT, 0}};
    int open = 2;
    char buf[65536];
    while (open > 0 || fds[2].fd >= 0) {
        if (poll(fds, 3, -1) < 0 && errno != EINTR) break;
        for (int i = 0; i < 2; ++i) {
            // A closed pipe with nothing left to read may report POLLHUP alone; the read then
            // returns 0 and retires the stream.
            if (fds[i].fd < 0 || !(fds[i].revents & (POLLIN | POLLHUP))) continue;
            ssize_t n = read(fds[i].fd, buf, sizeof buf);
            if (n > 0)
                (i == 0 ? stdout_text : stderr_text).append(buf, static_cast<size_t>(n));
            else
                close(fds[i].fd), fds[i].fd = -1, --open;
        }
        if (fds[2].fd >= 0 && (fds[2].revents & (POLLOUT | POLLERR | POLLHUP))) {
            // A write may take only part of the input, so `written` carries the offset to the next
            // round. A failed write drops the rest without an Error of its own.
            ssize_t n = write(fds[2].fd, input.data() + written, input.size() - written);
            if (n > 0) written += static_cast<size_t>(n);
            if (n <= 0 || written == input.size()) close(fds[2].fd), fds[2].fd = -1;
        }
    }
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        auto line = stderr_text.substr(0, 400);
        while (!line.empty() && std::isspace(static_cast<unsigned char>(line.back())))
            line.pop_back();
        throw Error(args[0] +
                    " failed: " + (line.empty() ? "exit status " + std::to_string(status) : line));
    }
    return stdout_text;
}

}  // namespace pack
