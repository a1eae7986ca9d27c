#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace fb::platform {

/// One thing that happened, as one line of JSON. The stand-ins write these kinds:
///   event (service, name, params)   ad (network, format, action, placement)   toast (text, length)   vibrate
///   call (service, name, args), which is every other call to a service; the driver prints these only when asked.
struct JournalEntry {
    struct Field {
        std::string name;
        std::string value;
        bool isJson = false; ///< The value is JSON already, not a text to be quoted.
    };

    double time = 0;
    std::string kind;
    std::vector<Field> fields;

    /// A field's value, or an empty text.
    std::string operator[](std::string_view name) const;
    std::string toJson() const;
};

/// Where service calls are reported. It keeps nothing: its listeners print, store or file the entries. It belongs to
/// whoever starts the application, so it can span several runs. Main thread only.
class Journal {
public:
    using Listener = std::function<void(const JournalEntry&)>;

    /// `now` gives the time that entries are stamped with.
    explicit Journal(std::function<double()> now) : now(std::move(now)) {}

    void listen(Listener listener) { listeners.push_back(std::move(listener)); }
    void record(std::string kind, std::vector<JournalEntry::Field> fields = {});

private:
    std::function<double()> now;
    std::vector<Listener> listeners;
};

/// A listener that appends to "services.jsonl" in a directory. At 1 MiB the file replaces "services.1.jsonl".
Journal::Listener journalFile(const std::string& directory);

} // namespace fb::platform
