/*
 * Gives the bake its common tools: splitting text, parsing numbers, hashing, file access, running
 * other programs and sharing work among threads. Errors leave as exceptions from fail, and
 * inParallel carries those of its workers back to the caller. Two limits work side by side:
 * inParallel starts at most one thread for each core, while run makes its caller wait for a claim
 * on a count shared by the whole process. Captured output passes through a log file in a temporary
 * folder that lasts as long as the call.
 */
#include "bake/support.hpp"

#include "engine/assets/baked_files.hpp"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xxhash.h>

#include <algorithm>
#include <atomic>
#include <charconv>
#include <cmath>
#include <condition_variable>
#include <fstream>
#include <mutex>
#include <optional>
#include <thread>

namespace fb::bake {

namespace {

const unsigned cores = std::max(1u, std::thread::hardware_concurrency());

// The whole word must be a number, so "12px" gives nothing. from_chars takes no leading plus,
// hence its removal, but it does read "inf" and "nan", which the last test turns away.
std::optional<float> parseNumber(std::string_view word) {
    if (word.starts_with('+')) word.remove_prefix(1);
    float value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

/// Holds one of the cores for as long as it lives.
class CoreClaim {
public:
    CoreClaim() {
        std::unique_lock lock(mutex);
        // The count is tested again after each wake-up, so a thread goes on only when a core is
        // free.
        released.wait(lock, [] { return claimed < cores; });
        ++claimed;
    }
    ~CoreClaim() {
        const std::scoped_lock lock(mutex);
        --claimed;
        released.notify_one();
    }

private:
    static inline std::mutex mutex;
    static inline std::condition_variable released;
    static inline unsigned claimed = 0;
};

bool spawnAndWait(const Words& command, const std::string& log) {
    std::vector<char*> arguments;
    for (const std::string& word : command) arguments.push_back(const_cast<char*>(word.c_str()));
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t streams;
    posix_spawn_file_actions_init(&streams);
    posix_spawn_file_actions_addopen(&streams, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&streams, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT, 0600);
    // Standard error copies standard output, so this must come after the log is opened there.
    posix_spawn_file_actions_adddup2(&streams, STDOUT_FILENO, STDERR_FILENO);
    pid_t child = 0;
    const int error = posix_spawnp(&child, arguments[0], &streams, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&streams);
    if (error != 0) fail("{} cannot be started; scripts/setup installs it", command[0]);

    int status = 0;
    // A program ended by a signal counts as failed, as does any exit code but 0.
    return waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

} // namespace

Words splitWords(std::string_view text, std::string_view separators) {
    Words words;
    for (auto start = text.find_first_not_of(separators); start != text.npos;) {
        const auto end = text.find_first_of(separators, start);
        words.emplace_back(text.substr(start, end - start));
        // After the last word `end` is npos; the search from there finds nothing and ends the
        // loop.
        start = text.find_first_not_of(separators, end);
    }
    return words;
}

std::vector<Line> splitLines(std::string_view text) {
    std::vector<Line> lines;
    for (int number = 1; !text.empty(); ++number) {
        const std::string_view line = text.substr(0, text.find('\n'));
        text.remove_prefix(std::min(text.size(), line.size() + 1));
        Words words = splitWords(line);
        // Only a lone "#" cuts a line short, so a later word such as "#ff8800" survives. A line
        // whose first word begins with "#" is dropped whole, yet still counts in the numbering.
        words.erase(std::ranges::find(words, "#"), words.end());
        if (!words.empty() && !words[0].starts_with('#')) lines.push_back({number, std::move(words)});
    }
    return lines;
}

bool isNumber(std::string_view word) {
    return parseNumber(word).has_value();
}

float toNumber(std::string_view word) {
    const auto number = parseNumber(word);
    if (!number) fail("\"{}\" is not a number", word);
    return *number;
}

std::string hashOf(std::string_view bytes) {
    const XXH128_hash_t hash = XXH3_128bits(bytes.data(), bytes.size());
    // Padding both halves to 16 digits keeps the length at 32, whatever the value.
    return fmt::format("{:016x}{:016x}", hash.high64, hash.low64);
}

std::string readFile(const fs::path& path) {
    return assets::readFile(path.string());
}

void writeFile(const fs::path& path, std::string_view bytes) {
    fs::create_directories(fs::absolute(path).parent_path());
    // The thread's id keeps two writers of one file apart. The part lies in the target's folder,
    // so the rename stays within one file system and replaces the old file in one step.
    const fs::path unfinished = fmt::format("{}.{}.part", path.string(), gettid());
    std::ofstream file(unfinished, std::ios::binary);
    if (!file.write(bytes.data(), static_cast<std::streamsize>(bytes.size())).flush())
        fail("{} cannot be written", path.string());
    fs::rename(unfinished, path);
}

std::vector<fs::path> filesBelow(const fs::path& folder) {
    std::vector<fs::path> files;
    if (!fs::is_directory(folder)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file() && !entry.path().filename().string().starts_with('.'))
            files.push_back(entry.path());
    }
    // The file system lists entries in no fixed order; sorting makes the result repeatable.
    std::ranges::sort(files);
    return files;
}

Scratch::Scratch() {
    std::string pattern = (fs::temp_directory_path() / "fiddlebox-bake-XXXXXX").string();
    if (!mkdtemp(pattern.data())) fail("{} cannot be made", pattern);
    path_ = pattern;
}

Scratch::~Scratch() {
    std::error_code ignored;
    // The error code overload reports trouble without throwing, which a destructor must not do.
    fs::remove_all(path_, ignored);
}

std::string run(const Words& command) {
    const CoreClaim claim;
    const Scratch scratch;
    const bool succeeded = spawnAndWait(command, scratch / "log");
    const std::string printed = readFile(scratch / "log");
    if (!succeeded) fail("{} failed: {}", command[0], printed);
    return printed;
}

void inParallel(std::size_t count, const std::function<void(std::size_t)>& work) {
    Words errors(count);
    std::atomic<std::size_t> next = 0;
    const auto takeTurns = [&] {
        // The atomic counter hands each index to one worker, and a slow item holds up only the
        // worker that has it.
        for (std::size_t index = next++; index < count; index = next++) {
            try {
                work(index);
            } catch (const std::exception& error) {
                // Each index has its own slot, so no lock is needed and the messages come out in
                // index order.
                errors[index] = error.what();
            }
        }
    };
    std::vector<std::jthread> workers;
    while (workers.size() < std::min<std::size_t>(cores, count)) workers.emplace_back(takeTurns);
    // Destroying the threads joins them, which must happen before `errors` is read.
    workers.clear();

    std::erase(errors, "");
    if (!errors.empty()) fail("{}", fmt::join(errors, "\n"));
}

} // namespace fb::bake
