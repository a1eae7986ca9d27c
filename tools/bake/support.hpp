#pragma once

#include "engine/assets/asset_error.hpp"

#include <fmt/format.h>

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace fb::bake {

namespace fs = std::filesystem;

template <class... Args>
[[noreturn]] void fail(fmt::format_string<Args...> format, Args&&... args) {
    throw AssetError(fmt::format(format, std::forward<Args>(args)...));
}

/// Does `work`, and puts `place` in front of any error from it.
auto within(std::string_view place, auto&& work) {
    try {
        return work();
    } catch (const std::exception& error) {
        fail("{}: {}", place, error.what());
    }
}

using Words = std::vector<std::string>;

struct Line {
    int number = 0;
    Words words;
};

Words splitWords(std::string_view text, std::string_view separators = " \t\r\n");
/// The lines that say something. A `#` that stands alone begins a comment.
std::vector<Line> splitLines(std::string_view text);
bool isNumber(std::string_view word);
float toNumber(std::string_view word);

std::string hashOf(std::string_view bytes);

std::string readFile(const fs::path& path);
/// Other processes see the old file or the new one, never a part.
void writeFile(const fs::path& path, std::string_view bytes);
/// Sorted, at any depth; none if there is no such folder.
std::vector<fs::path> filesBelow(const fs::path& folder);

/// A folder that is removed with this object.
class Scratch {
public:
    Scratch();
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;
    ~Scratch();

    std::string operator/(std::string_view name) const { return (path_ / name).string(); }

private:
    fs::path path_;
};

/// Runs a program, never more of them at once than there are cores, and returns what it printed. Fails if it does.
std::string run(const Words& command);

/// Calls `work` with every index below `count`, on all cores. Errors are gathered and thrown as one at the end.
void inParallel(std::size_t count, const std::function<void(std::size_t)>& work);

} // namespace fb::bake
