/*
 * Wraps a JSON object so that settings can be read with checked types and errors that say where
 * they arose. Each record carries a source text, which record and records extend with the member's
 * name for nested values. A missing member is no error and leaves the caller's field alone,
 * whereas one of the wrong type throws, and null counts as a wrong type.
 */
#include "monetization/runtime/core/json_record.hpp"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <utility>

namespace fb::monetization {
namespace {

// Tells whether a value fits the field's type without loss, so that the later get can't silently
// convert it.
template <class Value>
bool holds(const Json& json) {
    if constexpr (std::same_as<Value, bool>) {
        return json.is_boolean();
    } else if constexpr (std::same_as<Value, int>) {
        // Unsigned numbers are tested apart, since is_number_integer accepts them too. Read as a
        // signed 64-bit number, 18446744073709551615 would become -1 and pass for an int.
        if (json.is_number_unsigned()) return std::in_range<int>(json.get<std::uint64_t>());
        return json.is_number_integer() && std::in_range<int>(json.get<std::int64_t>());
    } else if constexpr (std::same_as<Value, double>) {
        // Whole numbers count as well, so 3 is accepted for a double.
        return json.is_number();
    } else if constexpr (std::same_as<Value, std::string>) {
        return json.is_string();
    } else {
        // Checks each element by the same rules, so one wrong element refuses the whole list. An
        // empty array passes.
        return json.is_array() && std::all_of(json.begin(), json.end(), holds<typename Value::value_type>);
    }
}

/// Copying and writing JSON recurse, so outside text must not nest without limit.
bool refuseDeepNesting(int depth, Json::parse_event_t, Json&) {
    constexpr int deepest = 32;
    // The exception leaves the parse call even though parse turns off the parser's own exceptions.
    if (depth > deepest) throw std::invalid_argument("A JSON text is nested too deeply");
    return true;
}

} // namespace

JsonRecord::JsonRecord(Json json, std::string name)
    : object(std::make_shared<const Json>(std::move(json))), source(std::move(name)) {
    // The message must use the member `source`, because `name` has been moved from by now.
    if (!object->is_object()) throw std::invalid_argument(source + " is not a valid JSON object");
}

JsonRecord JsonRecord::parse(std::string_view text, std::string source) {
    // With false as the last argument, faulty text yields a discarded value instead of an
    // exception. That value is no object, so the constructor throws, with the source in its
    // message.
    return {Json::parse(text, refuseDeepNesting, false), std::move(source)};
}

JsonRecord JsonRecord::record(const char* name) const {
    const Json* member = find(name);
    // An empty object stands in for a missing member, so all reads from it keep their defaults. A
    // member that is there but is no object makes the constructor throw.
    return {member ? *member : Json::object(), fmt::format("{}, {}", source, name)};
}

std::vector<JsonRecord> JsonRecord::records(const char* name) const {
    std::vector<JsonRecord> list;
    const Json* member = find(name);
    if (!member) return list;
    if (!member->is_array()) throw wrongValue(name);
    // The list's size before the push is the entry's index, so errors name the first one as
    // "AdUnitsInfo[0]".
    for (const Json& entry : *member) list.push_back({entry, fmt::format("{}, {}[{}]", source, name, list.size())});
    return list;
}

std::string JsonRecord::compactText() const {
    return object->dump();
}

template <class Field>
void JsonRecord::read(const char* name, Field& field) const {
    const Json* member = find(name);
    if (!member) return;
    if (!holds<Field>(*member)) throw wrongValue(name);
    // Assigned only after the check, so a wrong value leaves the field unchanged.
    field = member->get<Field>();
}

// The template's body is in this source file, so a field type used elsewhere needs its line here,
// or linking fails. It also needs a branch in `holds` that suits it.
template void JsonRecord::read(const char*, bool&) const;
template void JsonRecord::read(const char*, int&) const;
template void JsonRecord::read(const char*, double&) const;
template void JsonRecord::read(const char*, std::string&) const;
template void JsonRecord::read(const char*, std::vector<bool>&) const;
template void JsonRecord::read(const char*, std::vector<int>&) const;
template void JsonRecord::read(const char*, std::vector<double>&) const;
template void JsonRecord::read(const char*, std::vector<std::string>&) const;

const Json* JsonRecord::find(const char* name) const {
    const auto member = object->find(name);
    return member == object->end() ? nullptr : &*member;
}

// Gives the position of the member's text in the list: "GDPR" among "Disabled", "GDPR", "Other"
// gives 1. The match is exact, including case, and a text that isn't listed throws.
int JsonRecord::indexAmong(const char* name, const std::vector<std::string_view>& choices) const {
    std::string text;
    read(name, text);
    const auto choice = std::ranges::find(choices, text);
    if (choice == choices.end()) throw wrongValue(name);
    return static_cast<int>(choice - choices.begin());
}

// Returns the exception for the caller to throw. The message names the member but leaves out its
// value, which must stay so because some records hold keys and tokens.
std::invalid_argument JsonRecord::wrongValue(const char* name) const {
    return std::invalid_argument(fmt::format("{}: \"{}\" holds the wrong kind of value", source, name));
}

std::string jsonString(std::string_view text) {
    // Yields the text with its quotes and escapes, ready to place in JSON: a"b becomes "a\"b".
    // Invalid UTF-8 is replaced by the replacement character, where the default handler would
    // throw.
    return Json(text).dump(-1, ' ', false, Json::error_handler_t::replace);
}

} // namespace fb::monetization
