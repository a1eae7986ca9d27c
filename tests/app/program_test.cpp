#include "engine/settings/store.hpp"
#include "scratch_directory.hpp"

#include <fcntl.h>
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

namespace fb {
namespace {

using testing::HasSubstr;

class Program : public testing::Test {
protected:
    /// Runs the real program from another directory, with no display.
    int run(const std::string& prefix, const std::string& arguments) {
        const std::string command = fmt::format(
            "cd / && env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER XDG_DATA_HOME='{}' {} '{}' {} 2>&1",
            data.path(), prefix, FIDDLEBOX_PROGRAM, arguments);
        std::FILE* pipe = popen(command.c_str(), "r");
        for (int letter = 0; (letter = std::fgetc(pipe)) != EOF;) output += static_cast<char>(letter);
        const int status = pclose(pipe);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    ScratchDirectory data;
    std::string output;
};

TEST_F(Program, WithNoDisplaySaysSoInOneLine) {
    EXPECT_EQ(run("", ""), 1);
    EXPECT_THAT(output, HasSubstr("no display"));
    EXPECT_EQ(std::ranges::count(output, '\n'), 1) << output;
}

TEST_F(Program, WithNoOpenGlSaysSoInOneLine) {
    EXPECT_EQ(run("SDL_VIDEODRIVER=dummy", ""), 1);
    EXPECT_THAT(output, HasSubstr("OpenGL ES 3"));
    EXPECT_EQ(std::ranges::count(output, '\n'), 1) << output;
}

TEST_F(Program, AnUnknownSceneListsTheKnownOnes) {
    EXPECT_EQ(run("", "--scene Nowhere"), 1);
    EXPECT_THAT(output, testing::AllOf(HasSubstr("Nowhere"), HasSubstr("GameSelection")));
}

TEST_F(Program, RunsUntilItIsClosedAndKeepsItsDataInTheUsersDirectory) {
    // Only the program is closed, not what it started: a sanitizer's symbolizer must outlive it.
    EXPECT_EQ(run("SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null timeout --foreground --preserve-status 3", ""), 0)
        << output;
    EXPECT_TRUE(std::filesystem::exists(data / "fiddlebox/settings.db"));
}

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

/// The sanitizer builds start slowly.
constexpr auto patience = 120s;

/// Starts a program with its standard error in a file, and stops it, should a test leave it running.
class Child {
public:
    Child(const std::vector<std::string>& arguments, const std::vector<std::string>& environment,
          const std::string& errorFile, int displayFd = -1) {
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errorFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0644);
        if (displayFd >= 0) posix_spawn_file_actions_adddup2(&actions, displayFd, displayFdInChild);
        std::vector<char*> argv = pointersTo(arguments);
        std::vector<char*> envp = pointersTo(environment);
        const int failed = posix_spawnp(&pid_, argv[0], &actions, nullptr, argv.data(), envp.data());
        posix_spawn_file_actions_destroy(&actions);
        if (failed) throw std::runtime_error(fmt::format("Cannot start {}: {}", arguments[0], std::strerror(failed)));
    }
    ~Child() {
        if (pid_ <= 0) return;
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    static constexpr int displayFdInChild = 3;

    void signal(int number) const { kill(pid_, number); }

    /// The status as `waitpid` gives it, or nothing if it is still running when patience runs out.
    std::optional<int> wait() {
        for (const auto end = Clock::now() + patience; Clock::now() < end; std::this_thread::sleep_for(20ms)) {
            int status = 0;
            if (waitpid(pid_, &status, WNOHANG) == pid_) {
                pid_ = 0;
                return status;
            }
        }
        return std::nullopt;
    }

private:
    /// For an `exec`, which takes a list that ends in null.
    static std::vector<char*> pointersTo(const std::vector<std::string>& texts) {
        std::vector<char*> pointers;
        pointers.reserve(texts.size() + 1);
        for (const std::string& text : texts) pointers.push_back(const_cast<char*>(text.c_str()));
        pointers.push_back(nullptr);
        return pointers;
    }

    pid_t pid_ = 0;
};

std::string readFile(const std::string& path) {
    std::ostringstream text;
    text << std::ifstream(path).rdbuf();
    return text.str();
}

std::vector<std::string> environmentWith(const std::vector<std::string>& changes) {
    std::vector<std::string> result;
    for (char** variable = environ; *variable; ++variable) {
        const std::string_view entry = *variable;
        const std::string_view name = entry.substr(0, entry.find('='));
        if (name != "DISPLAY" && name != "WAYLAND_DISPLAY" && name != "SDL_VIDEODRIVER") result.emplace_back(entry);
    }
    result.insert(result.end(), changes.begin(), changes.end());
    return result;
}

/// What ends the game, and how it must end.
struct Ending {
    const char* name;
    bool stopsTheServer; ///< Or else the game gets the signal.
    int signal;
    int status;
    const char* message; ///< Empty for none.
};

void PrintTo(const Ending& ending, std::ostream* out) {
    *out << ending.name;
}

/// The real program on an X server of its own, which the test can take away.
class ProgramOnX : public testing::TestWithParam<Ending> {
protected:
    void SetUp() override {
        int ends[2];
        ASSERT_EQ(pipe2(ends, O_CLOEXEC), 0);
        const std::string fd = std::to_string(Child::displayFdInChild);
        const std::vector<std::string> server{"Xvfb", "-displayfd", fd, "-screen", "0", "1280x1024x24"};
        xServer = std::make_unique<Child>(server, environmentWith({}), data / "server.log", ends[1]);
        close(ends[1]);
        // The server names its display once it takes connections.
        std::string display;
        char letter = 0;
        while (read(ends[0], &letter, 1) == 1 && letter != '\n') display += letter;
        close(ends[0]);
        ASSERT_FALSE(display.empty()) << "Xvfb did not start (scripts/setup installs it): "
                                      << readFile(data / "server.log");

        // A count that the game adds to at every start.
        settings::Store(data.path()).set(sessionCount, 41);
        game = std::make_unique<Child>(std::vector<std::string>{FIDDLEBOX_PROGRAM, "--data-dir", data.path()},
                                       environmentWith({"DISPLAY=:" + display, "ALSOFT_DRIVERS=null"}),
                                       data / "errors.txt");
    }

    /// Waits until the game is playing: the remote settings arrive in its frames.
    void waitUntilPlaying() const {
        for (const auto end = Clock::now() + patience; Clock::now() < end; std::this_thread::sleep_for(50ms)) {
            if (readFile(data / "services.jsonl").find(R"("service":"firebase","name":"activate")") !=
                std::string::npos) {
                return;
            }
        }
        FAIL() << "The game did not start: " << readFile(data / "errors.txt");
    }

    std::optional<int> storedSessionCount() const {
        const settings::Store store(data.path());
        const settings::Value* value = store.find(sessionCount);
        return value && std::holds_alternative<int>(*value) ? std::optional(std::get<int>(*value)) : std::nullopt;
    }

    static constexpr auto sessionCount = "BXPrefs_SessionCount";
    ScratchDirectory data;
    std::unique_ptr<Child> xServer;
    std::unique_ptr<Child> game;
};

TEST_P(ProgramOnX, EndsInOrderAndKeepsTheStore) {
    const Ending& ending = GetParam();
    waitUntilPlaying();
    if (HasFatalFailure()) return;
    if (ending.stopsTheServer) {
        xServer->signal(SIGTERM);
    } else {
        game->signal(ending.signal);
    }

    const std::optional<int> status = game->wait();
    if (!status) FAIL() << "The game is still running";
    const std::string errors = readFile(data / "errors.txt");
    ASSERT_TRUE(WIFEXITED(*status)) << "Ended by signal " << WTERMSIG(*status) << ": " << errors;
    EXPECT_EQ(WEXITSTATUS(*status), ending.status) << errors;
    if (*ending.message) {
        EXPECT_THAT(errors, HasSubstr(ending.message));
        EXPECT_EQ(std::ranges::count(errors, '\n'), 1) << errors;
    } else {
        EXPECT_EQ(errors, "");
    }
    // A store that was closed has folded its write-ahead log back into the file, and let go of it.
    EXPECT_FALSE(std::filesystem::exists(data / "settings.db-wal"));
    EXPECT_EQ(storedSessionCount(), 42);
}

INSTANTIATE_TEST_SUITE_P(Program, ProgramOnX,
                         testing::Values(Ending{"DisplayLost", true, 0, 1, "display was lost"},
                                         Ending{"HangUp", false, SIGHUP, 0, ""},
                                         Ending{"Terminate", false, SIGTERM, 0, ""}),
                         [](const testing::TestParamInfo<Ending>& info) { return info.param.name; });

} // namespace
} // namespace fb
