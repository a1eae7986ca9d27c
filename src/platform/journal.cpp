/*
 * Turns journal entries into lines of JSON and hands them to listeners. Journal::record stamps an
 * entry and calls the listeners in the order they were added, before it returns. The listener from
 * journalFile formats the entry with toJson and appends it to a RotatingFile.
 */
#include "platform/journal.hpp"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>

namespace fb::platform {
namespace {

std::string jsonText(const std::string& text) {
    // The replace handler substitutes U+FFFD for invalid UTF-8, where the default one would throw.
    return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

/// The journal is a convenience: where it cannot be written, the game plays on without it.
class RotatingFile {
public:
    explicit RotatingFile(const std::filesystem::path& directory)
        : path(directory / "services.jsonl"), previousPath(directory / "services.1.jsonl") {
        std::error_code error;
        std::filesystem::create_directories(directory, error);
        size = std::filesystem::file_size(path, error);
        // After an error file_size returns the largest value of its type, which must not serve as
        // a count.
        if (error) size = 0;
        stream.open(path, std::ios::app);
    }

    void append(const std::string& line) {
        // The check comes before the write: a file of 1,048,500 bytes still takes a line of 76
        // bytes, but rotates ahead of one of 77.
        if (size + line.size() > sizeLimit) rotate();
        stream << line << std::flush;
        size += line.size();
    }

private:
    static constexpr std::uintmax_t sizeLimit = std::uintmax_t{1024} * 1024;

    void rotate() {
        stream.close();
        std::error_code ignored;
        std::filesystem::rename(path, previousPath, ignored);
        stream.open(path, std::ios::trunc);
        size = 0;
    }

    std::filesystem::path path;
    std::filesystem::path previousPath;
    std::ofstream stream;
    std::uintmax_t size = 0;
};

} // namespace

std::string JournalEntry::operator[](std::string_view name) const {
    const auto field = std::ranges::find(fields, name, &Field::name);
    return field == fields.end() ? std::string() : field->value;
}

std::string JournalEntry::toJson() const {
    std::string line = fmt::format(R"({{"t":{:.3f},"kind":{})", time, jsonText(kind));
    for (const Field& field : fields) {
        // A field n with the value 3 gives "n":3 if isJson is set, and "n":"3" if not.
        line += fmt::format(",{}:{}", jsonText(field.name), field.isJson ? field.value : jsonText(field.value));
    }
    return line + '}';
}

void Journal::record(std::string kind, std::vector<JournalEntry::Field> fields) {
    const JournalEntry entry{.time = now(), .kind = std::move(kind), .fields = std::move(fields)};
    for (const Listener& listener : listeners) listener(entry);
}

Journal::Listener journalFile(const std::string& directory) {
    // A std::function must be copyable and RotatingFile, with its ofstream, is not; the shared
    // pointer also lets copies of the listener keep one stream and one size.
    return [file = std::make_shared<RotatingFile>(directory)](const JournalEntry& entry) {
        file->append(entry.toJson() + '\n');
    };
}

} // namespace fb::platform
