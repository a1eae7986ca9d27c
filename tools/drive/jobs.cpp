/*
 * Runs jobs in forked processes, keeps what each one prints in a temporary file, and prints it in
 * the order of the list. A job's end is told by its exit status: 0 for success, failedStatus for a
 * job that returned false, and anything else for a crash. A Process goes from start() to finish(),
 * which sets its status, and then to report().
 */
#include "drive/jobs.hpp"

#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <optional>
#include <system_error>

namespace fb::drive {
namespace {

/// Differs from the status with which the sanitizers end a process.
constexpr int failedStatus = 3;

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

struct Process {
    File capture{nullptr, std::fclose};
    std::string output;
    std::optional<int> status;
};

[[noreturn]] void throwSystemError(const char* what) {
    throw std::system_error(errno, std::generic_category(), what);
}

pid_t start(const Job& job, Process& process) {
    // A file takes output of any length without a reader, so a process never stalls on a full pipe
    // while the parent waits for another.
    process.capture.reset(std::tmpfile());
    if (!process.capture) throwSystemError("Cannot make a temporary file");
    // Text still in the buffers would be copied by the fork and come out twice.
    std::fflush(nullptr);
    const pid_t id = fork();
    if (id < 0) throwSystemError("Cannot start a process");
    if (id > 0) return id;

    dup2(fileno(process.capture.get()), STDOUT_FILENO);
    try {
        // Exiting here keeps the child from returning into the parent's loop and starting jobs
        // itself. It also flushes standard output into the capture.
        std::exit(job.run() ? EXIT_SUCCESS : failedStatus);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        // This status differs from failedStatus, so an exception that escapes the job is reported
        // as a crash.
        std::exit(EXIT_FAILURE);
    }
}

void finish(Process& process, int status) {
    // The child shares the file's position, which its output has moved to the end.
    if (std::fseek(process.capture.get(), 0, SEEK_SET) != 0) throwSystemError("Cannot read back a process's output");
    char buffer[4096];
    while (const std::size_t size = std::fread(buffer, 1, sizeof buffer, process.capture.get())) {
        process.output.append(buffer, size);
    }
    process.capture.reset();
    process.status = status;
}

bool report(const Job& job, const std::string& output, int status) {
    fmt::print("{}", output);
    if (WIFSIGNALED(status)) {
        job.onCrash(WTERMSIG(status) == SIGALRM ? "a frame never ended" : strsignal(WTERMSIG(status)));
    } else if (WEXITSTATUS(status) != EXIT_SUCCESS && WEXITSTATUS(status) != failedStatus) {
        job.onCrash(fmt::format("exit status {}", WEXITSTATUS(status)));
    }
    std::fflush(stdout);
    return status == 0;
}

} // namespace

Tally runJobs(const std::vector<Job>& jobs, int parallel) {
    // Full size from the outset, as references to the elements are held while jobs start and end.
    std::vector<Process> processes(jobs.size());
    std::map<pid_t, std::size_t> running;
    std::size_t started = 0;
    Tally tally;
    for (std::size_t next = 0; next < jobs.size(); ++next) {
        Process& process = processes[next];
        // Waits for this job, but takes in whichever ends first and refills the free places. If
        // job 1 ends before job 0, its output is kept until job 0 has been reported. `parallel`
        // must be at least 1, or nothing starts and the wait throws.
        while (!process.status) {
            for (; started < jobs.size() && std::ssize(running) < parallel; ++started) {
                running[start(jobs[started], processes[started])] = started;
            }
            int status = 0;
            const pid_t id = wait(&status);
            // An interrupted wait gives -1, which is no key of `running`, so nothing is finished
            // and the loop tries again.
            if (id < 0 && errno != EINTR) throwSystemError("Lost a process");
            if (const auto ended = running.extract(id)) finish(processes[ended.mapped()], status);
        }
        ++(report(jobs[next], process.output, *process.status) ? tally.passed : tally.failed);
    }
    return tally;
}

} // namespace fb::drive
