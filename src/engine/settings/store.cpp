/*
 * Holds the entries in memory and collects the names of changed ones until a commit hands both to
 * the database. Living stores form a list from `newest` back through `previous`, and its head is
 * the current one. A failed commit keeps the names but leaves `changedSinceAttempt` down, so the
 * disk is tried again after the next change, not at each call.
 */
#include "engine/settings/store.hpp"

#include "engine/core/log.hpp"
#include "engine/core/per_run.hpp"
#include "engine/settings/detail/database.hpp"

#include <utility>

namespace fb::settings {
namespace {

Store* newest = nullptr;
PerRun<Store> fallback;

} // namespace

Store::Store(const std::string& directory)
    : database(directory.empty() ? nullptr : Database::open(directory, values)),
      previous(std::exchange(newest, this)) {}

Store::~Store() {
    // Names left over from a failed commit would not be tried again without raising the flag here.
    changedSinceAttempt = !unsaved.empty();
    commit();
    // Stores may end in any order, so this looks for the link that points here, be it `newest` or
    // a newer store's `previous`.
    Store** link = &newest;
    while (*link != this) link = &(*link)->previous;
    *link = previous;
}

Store& Store::current() {
    return newest ? *newest : *fallback;
}

const Value* Store::find(std::string_view key) const {
    const auto entry = values.find(key);
    return entry == values.end() ? nullptr : &entry->second;
}

void Store::set(std::string_view key, Value value) {
    // Variants are equal only if their types match too, so int 1 replaced by float 1 still counts
    // as a change.
    if (const Value* old = find(key); old && *old == value) return;
    values.insert_or_assign(std::string(key), std::move(value));
    markChanged(key);
}

void Store::remove(std::string_view key) {
    const auto entry = values.find(key);
    if (entry == values.end()) return;
    // Marked before the erase, since `key` may view the entry's own string.
    markChanged(key);
    values.erase(entry);
}

void Store::clear() {
    for (const auto& [key, value] : values) markChanged(key);
    values.clear();
}

void Store::commit() {
    if (!std::exchange(changedSinceAttempt, false) || !database) return;
    try {
        database->write(unsaved, values);
        unsaved.clear();
    } catch (const std::runtime_error& error) {
        if (std::exchange(reportedFailure, true)) return;
        log::notice(fmt::format("Progress cannot be saved ({}). The game plays on, and tries again at each change.",
                                error.what()));
    }
}

void Store::close() {
    // As in the destructor, gives names from a failed commit one last try before the database
    // goes.
    changedSinceAttempt = !unsaved.empty();
    commit();
    database.reset();
    unsaved.clear();
}

void Store::markChanged(std::string_view key) {
    if (!database) return;
    unsaved.emplace(key);
    changedSinceAttempt = true;
}

} // namespace fb::settings
