#pragma once

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace fb::monetization {

using Json = nlohmann::ordered_json;

/// Reads a JSON object over an existing record: an absent member leaves its field alone, and an unknown one is
/// ignored. A value of the wrong type throws an error that names the member but never quotes it, as it may be a secret.
class JsonRecord {
public:
    /// `source` names the text in errors.
    static JsonRecord parse(std::string_view text, std::string source);

    bool has(const char* name) const { return find(name) != nullptr; }
    JsonRecord record(const char* name) const;
    std::vector<JsonRecord> records(const char* name) const;
    std::string compactText() const;

    /// For bool, int, double and std::string, and for vectors of them.
    template <class Field>
    void read(const char* name, Field& field) const;

    /// Reads an enumerator from its name. `choices` lists the names from `first` upwards.
    template <class Enum>
    void readChoice(const char* name, Enum& field, const std::vector<std::string_view>& choices,
                    Enum first = {}) const {
        if (has(name)) field = static_cast<Enum>(static_cast<int>(first) + indexAmong(name, choices));
    }

    /// The same for an enumeration that has a `nameOf`.
    template <class Enum>
    void readNamed(const char* name, Enum& field, Enum last) const {
        std::vector<std::string_view> choices;
        for (int value = 0; value <= static_cast<int>(last); ++value)
            choices.push_back(nameOf(static_cast<Enum>(value)));
        readChoice(name, field, choices);
    }

private:
    JsonRecord(Json object, std::string source);

    const Json* find(const char* name) const;
    int indexAmong(const char* name, const std::vector<std::string_view>& choices) const;
    std::invalid_argument wrongValue(const char* name) const;

    std::shared_ptr<const Json> object;
    std::string source;
};

/// A text as a JSON string, quoted and escaped.
std::string jsonString(std::string_view text);

} // namespace fb::monetization
