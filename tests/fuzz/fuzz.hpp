#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

/// What the fuzz targets share. Each target is one program whose `LLVMFuzzerTestOneInput` hands the bytes to a reader
/// of the game, and calls `finding` for anything that is neither a clean rejection nor a sound result.
namespace fb {
class Harness;
}

namespace fb::fuzz {

inline std::string text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

/// Stops the run, so that the fuzzer keeps the input that got here.
[[noreturn]] void finding(std::string_view what);

/// Runs this program again from a folder of its own, where the named content files are private copies that
/// `writeContent` can replace while the game runs. Call it first, from `LLVMFuzzerInitialize`.
void useOwnContent(int* argc, char*** argv, const std::vector<std::string>& paths);
void writeContent(std::string_view path, std::string_view bytes);
/// What a private copy holds now: before the first `writeContent`, the file as the content ships it.
std::string readContent(std::string_view path);

/// These are in the library fuzz_game. The whole game on the headless host, with a store in memory. It is made on first
/// use and kept for the run.
Harness& game();
/// Takes the game's faults, and calls `finding` unless the first of them names one of the files given.
void checkFaults(const std::vector<std::string>& files);
/// Starts the game with a fresh store, opens the scene and plays a second of it. The files are those that may have
/// stopped it, with an error that names one of them.
void playAfresh(const std::string& scene, const std::vector<std::string>& files);
/// The same with a way of playing of its own, which launches the game itself. It starts with a fresh store, to which
/// it may add before the launch.
void playAfresh(const std::function<void(Harness&)>& play, const std::vector<std::string>& files);

} // namespace fb::fuzz
