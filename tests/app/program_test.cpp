#include "scratch_directory.hpp"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/wait.h>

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

} // namespace
} // namespace fb
