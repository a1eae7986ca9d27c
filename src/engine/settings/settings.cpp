/*
 * Passes each call on to the store that is current at that moment, so no store is remembered here
 * between calls. Typed reads share one template, which tells the store's listener and then looks
 * the key up. Writes change the entries in memory, and `save` commits them at once.
 */
#include "engine/settings/settings.hpp"

#include "engine/settings/store.hpp"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace fb::settings {
namespace {

template <class T>
T get(std::string_view key, T fallback) {
    const Store& store = Store::current();
    // Comes before the lookup, so the listener also hears of keys that have no entry.
    if (store.onRead) store.onRead(key, fallback);
    // `get_if` gives null for a null pointer as well as for another type, so one check covers a
    // missing key and a mismatched entry.
    const T* value = std::get_if<T>(store.find(key));
    return value ? *value : fallback;
}

} // namespace

int getInt(std::string_view key, int fallback) {
    return get(key, fallback);
}

int getCount(std::string_view key, int fallback) {
    // A negative fallback is raised to 0 as well.
    return std::max(getInt(key, fallback), 0);
}

float getFloat(std::string_view key, float fallback) {
    return get(key, fallback);
}

std::string getText(std::string_view key, std::string_view fallback) {
    return get(key, std::string(fallback));
}

bool has(std::string_view key) {
    const Store& store = Store::current();
    if (store.onRead) store.onRead(key, 0);
    return store.find(key) != nullptr;
}

void setInt(std::string_view key, int value) {
    Store::current().set(key, value);
}

void setFloat(std::string_view key, float value) {
    Store::current().set(key, value);
}

void setText(std::string_view key, std::string_view value) {
    Store::current().set(key, std::string(value));
}

int addInt(std::string_view key, int amount) {
    using Limits = std::numeric_limits<int>;
    // Summed in 64 bits, where two ints cannot overflow: 2147483647 + 1 is 2147483648 here, and
    // the clamp brings it back to 2147483647.
    const std::int64_t exact = std::int64_t{getInt(key)} + amount;
    const int sum = static_cast<int>(std::clamp<std::int64_t>(exact, Limits::min(), Limits::max()));
    setInt(key, sum);
    return sum;
}

void remove(std::string_view key) {
    Store::current().remove(key);
}

void removeAll() {
    Store::current().clear();
}

void save() {
    Store::current().commit();
}

} // namespace fb::settings
