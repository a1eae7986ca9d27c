/*
 * Translates the remote records from and to JSON. The read() overloads fill an existing record key
 * by key, and the toJson() overloads write compact text under the same key names. A key changed on
 * one side must be changed on the other, or the written form can no longer be read back.
 */
#include "monetization/app/record_json.hpp"

#include <fmt/format.h>
#include <fmt/ranges.h>

namespace fb::monetization {
namespace {

// The doubled braces are fmt's escape for a single one. The name "Level" with the items 3 and 5
// gives {"Level":[3,5]}, and an empty list gives {"Level":[]}.
template <class Item>
std::string objectWithList(std::string_view name, const std::vector<Item>& list) {
    return fmt::format(R"({{"{}":[{}]}})", name, fmt::join(list, ","));
}

} // namespace

void read(const JsonRecord& json, LevelData& record) {
    json.read("Level", record.Level);
}

void read(const JsonRecord& json, NamedLevelData& record) {
    json.read("VarientName", record.VarientName);
    json.read("Level", record.Level);
}

void read(const JsonRecord& json, LevelDataZozevAduConfig& record) {
    // Spelled differently from the "VarientName" of NamedLevelData, so the two keys are not
    // interchangeable.
    json.read("VariantName", record.VariantName);
    for (const JsonRecord& entry : json.records("LevelGroups")) {
        // Groups are appended, so those already in the record stay in front of the new ones. Pass
        // a record with an empty list to get just the groups in the JSON.
        LevelGroupZozevAdu& group = record.LevelGroups.emplace_back();
        entry.read("LevelName", group.LevelName);
        entry.read("Transition", group.Transition);
        entry.read("Levels", group.Levels);
        entry.read("TotalKnifeToHit", group.TotalKnifeToHit);
    }
}

void read(const JsonRecord& json, SelectionHirarchy& record) {
    json.read("HirarchyIndux", record.HirarchyIndux);
}

void read(const JsonRecord& json, SelectionHirarchyObjectOn& record) {
    json.read("HirarchyIndux", record.HirarchyIndux);
}

void read(const JsonRecord& json, MetaEventsThreshold& record) {
    json.read("Thresholds", record.Thresholds);
}

std::string toJson(const LevelData& record) {
    return objectWithList("Level", record.Level);
}

std::string toJson(const NamedLevelData& record) {
    return fmt::format(R"({{"VarientName":{},"Level":[{}]}})", jsonString(record.VarientName),
                       fmt::join(record.Level, ","));
}

std::string toJson(const SelectionHirarchy& record) {
    return objectWithList("HirarchyIndux", record.HirarchyIndux);
}

std::string toJson(const SelectionHirarchyObjectOn& record) {
    return objectWithList("HirarchyIndux", record.HirarchyIndux);
}

std::string toJson(const MetaEventsThreshold& record) {
    return objectWithList("Thresholds", record.Thresholds);
}

} // namespace fb::monetization
