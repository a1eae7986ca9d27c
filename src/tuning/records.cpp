/*
 * Builds the default level orders, hub layout and revenue thresholds in code. Most of them are
 * plain runs of consecutive numbers, and the rest start from such a run and then change it. Each
 * call returns a fresh object, so a caller may alter its copy without affecting the next one.
 */
#include "tuning/records.hpp"

#include <array>
#include <numeric>

namespace fb::default_records {
namespace {

constexpr int hubPositions = 62;
constexpr int stagesPerGroup = 5;
constexpr int logsOutsideThePack = 40;

// One entry of the table below. The array's fixed size ties the number of knife counts to the
// number of stages in a group.
struct StageGroup {
    const char* name;
    const char* transition;
    std::array<int, stagesPerGroup> knives;
};

// The order matters, as log numbers are dealt out from the first group to the last: 20 groups of 5
// use up 1 to 100.
constexpr std::array<StageGroup, 20> stageGroups{{
    {"Orchard 1", "none", {5, 6, 7, 7, 8}},     {"Orchard 2", "none", {6, 7, 7, 8, 9}},
    {"Orchard 3", "none", {7, 7, 8, 8, 9}},     {"Orchard 4", "Desert", {7, 8, 8, 9, 10}},
    {"Desert 1", "none", {6, 7, 8, 8, 10}},     {"Desert 2", "none", {7, 8, 8, 9, 10}},
    {"Desert 3", "none", {8, 8, 9, 9, 10}},     {"Desert 4", "Glacier", {8, 9, 9, 10, 11}},
    {"Glacier 1", "none", {7, 8, 9, 9, 10}},    {"Glacier 2", "none", {8, 9, 9, 10, 11}},
    {"Glacier 3", "none", {8, 9, 10, 10, 11}},  {"Glacier 4", "Volcano", {9, 9, 10, 10, 12}},
    {"Volcano 1", "none", {8, 9, 9, 10, 11}},   {"Volcano 2", "none", {9, 9, 10, 10, 12}},
    {"Volcano 3", "none", {9, 10, 10, 11, 12}}, {"Volcano 4", "Galaxy", {9, 10, 11, 11, 12}},
    {"Galaxy 1", "none", {9, 9, 10, 11, 12}},   {"Galaxy 2", "none", {9, 10, 11, 11, 12}},
    {"Galaxy 3", "none", {10, 10, 11, 11, 13}}, {"Galaxy 4", "Glacier", {10, 11, 11, 12, 13}},
}};

// Both ends are included, so 1 and 100 give 100 numbers. A `last` of `first - 1` gives an empty
// list; anything lower would turn into a huge unsigned size.
std::vector<int> ascending(int first, int last) {
    std::vector<int> numbers(static_cast<std::size_t>(last - first + 1));
    std::iota(numbers.begin(), numbers.end(), first);
    return numbers;
}

} // namespace

LevelData virEvuv() {
    return {ascending(1, 100)};
}

// Moves file 201 forward to index 6, so the order runs 0 to 5, 201, 6, 7 and so on. Files 6 to 200
// shift back by one, and from 202 on each file is at its own index again.
LevelDataDedivErid dedivErid() {
    constexpr int tutorialFile = 201;
    constexpr int tutorialPosition = 6;
    auto order = ascending(0, 303);
    // Erased before it is inserted, as the other way round would remove both copies. The list
    // keeps its 304 entries without a duplicate.
    std::erase(order, tutorialFile);
    order.insert(order.begin() + tutorialPosition, tutorialFile);
    return {.Level = order};
}

LevelDataBullet veveviZorezi() {
    return {.Level = ascending(1, 101)};
}

LevelDataVuzuVaDodev vuzuVaDodev() {
    return {ascending(1, 30)};
}

LevelDataVozazErediz vudadAzaror() {
    return {ascending(1, 55)};
}

// The first group gets logs 1 to 5, the second 6 to 10 and the last 96 to 100. A stage's log and
// its knife count share the same index in the two lists.
LevelDataZozevAduConfig zozevAdu() {
    LevelDataZozevAduConfig config;
    int firstLog = 1;
    for (const StageGroup& group : stageGroups) {
        config.LevelGroups.push_back({.LevelName = group.name,
                                      .Transition = group.transition,
                                      .Levels = ascending(firstLog, firstLog + stagesPerGroup - 1),
                                      .TotalKnifeToHit = {group.knives.begin(), group.knives.end()}});
        firstLog += stagesPerGroup;
    }
    return config;
}

// Wraps the log numbers into 1 to 40 and leaves names, transitions and knife counts alone. Log 40
// stays 40, 41 becomes 1 and 100 becomes 20. Subtracting 1 before the remainder and adding it
// after keeps 40 from turning into 0. As 40 is a multiple of 5, each group still has consecutive
// logs.
LevelDataZozevAduLocakConfig zozevAduWithoutPack() {
    auto config = zozevAdu();
    for (LevelGroupZozevAdu& group : config.LevelGroups) {
        for (int& log : group.Levels) log = (log - 1) % logsOutsideThePack + 1;
    }
    return config;
}

// Positions 0 to 61 in their natural order. The list of shown entries is built from the same
// constant, so the two keep the same length.
SelectionHirarchy hubOrder() {
    return {ascending(0, hubPositions - 1)};
}

SelectionHirarchyObjectOn hubVisibility() {
    // The parentheses matter: they ask for `hubPositions` elements that are all true, where braces
    // would be read as a list of two elements.
    std::vector<bool> shown(hubPositions, true);
    shown[11] = false;
    shown[25] = false;
    return {shown};
}

// The values rise strictly, with steps that widen from 0.01 at the start to 30 at the end. Keep
// the order when adding one.
MetaEventsThreshold revenueThresholds() {
    return {{0.01, 0.02, 0.04, 0.06, 0.08, 0.09, 0.1,  0.12, 0.14, 0.16, 0.18, 0.2,  0.23, 0.26,
             0.29, 0.3,  0.33, 0.36, 0.43, 0.46, 0.49, 0.5,  0.53, 0.56, 0.59, 0.6,  0.63, 0.66,
             0.69, 0.7,  0.73, 0.76, 0.79, 0.8,  0.83, 0.86, 0.89, 0.9,  0.93, 0.96, 0.99, 1,
             1.25, 1.5,  1.75, 2,    2.5,  3,    3.5,  4,    4.5,  5,    10,   20,   50}};
}

} // namespace fb::default_records
