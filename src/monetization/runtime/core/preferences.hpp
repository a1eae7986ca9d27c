/*
 * Gives settings keys a type and a fallback, choosing at compile time how a value maps to the
 * store's int, float or text entries. A constant holds just the key and the fallback, so each Get
 * goes to the store and sees the latest Set.
 */
#pragma once

#include "engine/settings/settings.hpp"
#include "monetization/runtime/core/numbers.hpp"

#include <concepts>
#include <cstdint>
#include <string>

namespace fb::monetization {

/// One key of the settings store, with its type and the value that it has while absent.
template <class T>
struct Preferences {
    std::string_view Key;
    T DefaultValue;

    // An absent key yields DefaultValue without writing it, so the key stays absent until
    // something sets it.
    T Get() const {
        if (!settings::has(Key)) return DefaultValue;
        if constexpr (std::same_as<T, bool>) {
            // Set stores a flag as 1 or 0; on reading, zero and negative numbers count as false.
            return settings::getInt(Key) > 0;
        } else if constexpr (std::same_as<T, int>) {
            return settings::getInt(Key);
        } else if constexpr (std::same_as<T, float>) {
            return settings::getFloat(Key);
        } else if constexpr (std::same_as<T, std::int64_t>) {
            // A 64-bit number is kept as decimal text. Text that does not parse as a whole gives
            // 0, not DefaultValue, which covers just the absent key.
            return parseNumber<T>(settings::getText(Key)).value_or(0);
        } else {
            return settings::getText(Key);
        }
    }

    void Set(const T& value) const {
        if constexpr (std::same_as<T, bool> || std::same_as<T, int>) {
            settings::setInt(Key, value);
        } else if constexpr (std::same_as<T, float>) {
            settings::setFloat(Key, value);
        } else if constexpr (std::same_as<T, std::int64_t>) {
            settings::setText(Key, std::to_string(value));
        } else {
            settings::setText(Key, value);
        }
    }
};

namespace MonetizationPreferences {

constexpr Preferences<bool> PrivacyPolicy{"BXPrefs_PrivacyPolicy", false};
constexpr Preferences<bool> ConsentEuropeanArea{"BXPrefs_ConsentEuropeanArea", false};
constexpr Preferences<int> SessionCount{"BXPrefs_SessionCount", 0};
/// The consent flow has delivered a result, whichever that was.
constexpr Preferences<bool> HasUserConsent_UMP{"BXPrefs_HasUserConsent_UMP", false};
// True until something stores a choice, unlike the other flags here, which start as false.
constexpr Preferences<bool> PersonalizedAds{"BXPrefs_PersonalizedAds", true};

} // namespace MonetizationPreferences
} // namespace fb::monetization
