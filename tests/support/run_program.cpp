/*
 * Runs a program as a child with stdin, stdout and stderr on three pipes and collects its output
 * until both output pipes report end of file. One poll loop writes the input and reads both
 * outputs together, so a child that fills one pipe while the test writes or reads another cannot
 * stall the run. The exit code is the child's own, or 128 plus the signal number when a signal
 * ended it.
 */
#include "support/run_program.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <stdexcept>

#include "support/temp_dir.h"

namespace kw::test {

Lauf run_program(const std::string& program, const std::vector<std::string>& args,
                 const std::string& input) {
    std::signal(SIGPIPE, SIG_IGN);  // a child that stops reading must not kill the test
    int in[2], out[2], err[2];
    if (pipe(in) || pipe(out) || pipe(err)) throw std::runtime_error("pipe");
    const pid_t pid = fork();
    if (pid < 0) throw std::runtime_error("fork");
    if (pid == 0) {
        // The pipe ends become fds 0 to 2 and all six originals are closed, so no stray copy of
        // the write end keeps the child's stdin open.
        dup2(in[0], 0);
        dup2(out[1], 1);
        dup2(err[1], 2);
        for (int fd : {in[0], in[1], out[0], out[1], err[0], err[1]}) close(fd);
        std::vector<char*> argv;
        argv.push_back(const_cast<char*>(program.c_str()));
        for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(program.c_str(), argv.data());
        // Reached only when execv fails; 127 is the shell's code for a command that cannot be run.
        _exit(127);
    }
    // The parent drops the child's ends so that its reads see end of file once the child has
    // closed its output.
    close(in[0]);
    close(out[1]);
    close(err[1]);
    std::size_t written = 0;
    // With no input stdin is closed at once, so the child reads end of file immediately.
    if (input.empty()) {
        close(in[1]);
        in[1] = -1;
    }
    Lauf lauf;
    bool out_open = true, err_open = true;
    while (out_open || err_open || in[1] >= 0) {
        pollfd fds[3];
        int n = 0;
        if (out_open) fds[n++] = {out[0], POLLIN, 0};
        if (err_open) fds[n++] = {err[0], POLLIN, 0};
        if (in[1] >= 0) fds[n++] = {in[1], POLLOUT, 0};
        // EINTR restarts the wait; any other poll failure ends the loop with what was captured so
        // far.
        if (poll(fds, static_cast<nfds_t>(n), -1) < 0) {
            if (errno == EINTR) continue;
            break;
        }
        for (int i = 0; i < n; ++i) {
            if (!fds[i].revents) continue;
            if (fds[i].fd == in[1]) {
                const ssize_t w = write(in[1], input.data() + written, input.size() - written);
                if (w > 0) written += static_cast<std::size_t>(w);
                // A failed write, such as EPIPE now that SIGPIPE is ignored, or the last byte
                // written closes stdin.
                if (w <= 0 || written == input.size()) {
                    close(in[1]);
                    in[1] = -1;
                }
                continue;
            }
            char buf[8192];
            // A read of 0 (end of file) or an error marks that stream closed.
            const ssize_t r = read(fds[i].fd, buf, sizeof buf);
            std::string& target = fds[i].fd == out[0] ? lauf.out : lauf.err;
            if (r > 0) {
                target.append(buf, static_cast<std::size_t>(r));
            } else {
                (fds[i].fd == out[0] ? out_open : err_open) = false;
            }
        }
    }
    close(out[0]);
    close(err[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    // A child ended by SIGKILL reports 137.
    lauf.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return lauf;
}

Lauf erzeuge_homepage(const std::string& cli, const std::string& spiel, const std::string& ordner,
                      const std::string& einstellungen) {
    const std::string datei = ordner + ".ini";
    write_file(datei, einstellungen);
    // write_file throws before the CLI starts when the INI file cannot be written.
    return run_program(cli, {"homepage", spiel, ordner, "--einstellungen", datei});
}

}  // namespace kw::test
