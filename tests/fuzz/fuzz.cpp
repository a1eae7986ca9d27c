/*
 * Lets a fuzz target replace content files without touching the shared ones, by running the
 * program again from a private folder. The first pass through useOwnContent builds the folder and
 * executes the program there; the second finds the marker and fills ownFiles. writeContent and
 * readContent look paths up in that map, so they accept only those given to useOwnContent.
 */
#include "fuzz/fuzz.hpp"

#include "engine/assets/baked_files.hpp"
#include "engine/assets/manifest.hpp"

#include <fmt/format.h>
#include <sanitizer/common_interface_defs.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>

namespace fb::fuzz {
namespace {

namespace fs = std::filesystem;

/// Marks a folder made by `useOwnContent`.
constexpr auto ownMarker = "own-content";

// Global because the exit handler that removes the folder captures nothing.
fs::path ownFolder;
std::map<std::string, fs::path, std::less<>> ownFiles;

// The name comes from the position in the list, so "fuzz/0" is the first path. Both passes must
// give the same list in the same order to agree on it.
fs::path privateName(std::size_t index) {
    return fs::path("fuzz") / std::to_string(index);
}

/// The folders of runs whose process has ended.
void removeEndedRuns(const fs::path& runs) {
    for (const fs::directory_entry& run : fs::directory_iterator(runs)) {
        // A run folder is named after its process id, so a missing /proc entry means that its
        // process has ended.
        if (!fs::exists(fs::path("/proc") / run.path().filename())) fs::remove_all(run.path());
    }
}

void writeFile(const fs::path& path, std::string_view bytes) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!file) finding(fmt::format("{} cannot be written", path.string()));
}

/// A folder beside the program with the program, its content as links, and private copies of the files.
fs::path makeOwnFolder(const fs::path& program, const std::vector<std::string>& paths) {
    const fs::path content = program.parent_path() / "content";
    assets::Manifest manifest = assets::Manifest::parse(assets::readFile((content / "manifest.tsv").string()));
    const fs::path runs = program.parent_path() / "fuzz-runs";
    fs::create_directories(runs);
    removeEndedRuns(runs);

    const fs::path run = runs / std::to_string(getpid());
    // An ended process may have had this same id. Its folder survives the sweep above, since the
    // id is alive again.
    fs::remove_all(run);
    fs::create_directories(run / "content/fuzz");
    for (const fs::directory_entry& entry : fs::directory_iterator(content)) {
        // The manifest is written anew below. Through a link, that write would overwrite the
        // shared one.
        if (entry.path().filename() != assets::Manifest::fileName) {
            fs::create_symlink(entry.path(), run / "content" / entry.path().filename());
        }
    }
    for (std::size_t index = 0; index < paths.size(); ++index) {
        const auto file = manifest.files.find(paths[index]);
        if (file == manifest.files.end()) finding(fmt::format("There is no file {} in the content", paths[index]));
        fs::copy_file(content / file->second, run / "content" / privateName(index));
        // Redirects the entry to the private copy, while the other entries still resolve through
        // the links.
        file->second = privateName(index).string();
    }
    writeFile(run / "content" / assets::Manifest::fileName, manifest.toText());
    writeFile(run / ownMarker, "");

    const fs::path copy = run / program.filename();
    std::error_code linking;
    // A symbolic link would not do: /proc/self/exe would resolve to the first program, whose
    // folder has no marker, and the program would start itself again without end.
    fs::create_hard_link(program, copy, linking);
    if (linking) fs::copy_file(program, copy);
    return copy;
}

} // namespace

void finding(std::string_view what) {
    // The fuzzer may have closed standard error; its reports still get through.
    __sanitizer_report_error_summary(fmt::format("finding: {}", what).c_str());
    std::abort();
}

void useOwnContent(int* argc, char*** argv, const std::vector<std::string>& paths) {
    (void)argc;
    const fs::path program = fs::read_symlink("/proc/self/exe");
    if (!fs::exists(program.parent_path() / ownMarker)) {
        const fs::path copy = makeOwnFolder(program, paths);
        // On success this does not return. The process id stays the same, so the folder's name
        // still matches a live process.
        execv(copy.c_str(), *argv);
        finding(fmt::format("{} cannot be run", copy.string()));
    }
    ownFolder = program.parent_path();
    for (std::size_t index = 0; index < paths.size(); ++index) {
        ownFiles[paths[index]] = ownFolder / "content" / privateName(index);
    }
    // Nothing else uses the folder, and a run that is killed leaves it to the next one to clear.
    std::atexit([] { fs::remove_all(ownFolder); });
}

void writeContent(std::string_view path, std::string_view bytes) {
    const auto file = ownFiles.find(path);
    if (file == ownFiles.end()) finding(fmt::format("{} has no private copy", path));
    writeFile(file->second, bytes);
}

std::string readContent(std::string_view path) {
    const auto file = ownFiles.find(path);
    if (file == ownFiles.end()) finding(fmt::format("{} has no private copy", path));
    std::ifstream in(file->second, std::ios::binary);
    std::string bytes{std::istreambuf_iterator<char>(in), {}};
    if (!in && !in.eof()) finding(fmt::format("{} cannot be read", file->second.string()));
    return bytes;
}

} // namespace fb::fuzz
