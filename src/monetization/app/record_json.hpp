#pragma once

#include "monetization/runtime/core/json_record.hpp"
#include "tuning/records.hpp"

/// The JSON form of the remote records. Reading throws at a value of the wrong type.
namespace fb::monetization {

void read(const JsonRecord& json, LevelData& record);
void read(const JsonRecord& json, NamedLevelData& record);
void read(const JsonRecord& json, LevelDataZozevAduConfig& record);
void read(const JsonRecord& json, SelectionHirarchy& record);
void read(const JsonRecord& json, SelectionHirarchyObjectOn& record);
void read(const JsonRecord& json, MetaEventsThreshold& record);

std::string toJson(const LevelData& record);
std::string toJson(const NamedLevelData& record);
std::string toJson(const SelectionHirarchy& record);
std::string toJson(const SelectionHirarchyObjectOn& record);
std::string toJson(const MetaEventsThreshold& record);

} // namespace fb::monetization
