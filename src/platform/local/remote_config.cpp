/*
 * Plays remote configuration for two services. LocalRemoteConfig keeps values as text in three
 * maps: a fetch fills one, activate copies it into the map that is read, and the defaults stand
 * behind that. The typed readers parse the text at each read. LocalMeticaConfig keeps nothing and
 * builds its JSON answer anew for each request. Their handlers are called on the main thread, from
 * courier tasks.
 */
#include "platform/local/backstage.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <stdexcept>

namespace fb::platform::local {
namespace {

template <class Number>
Number parseNumber(const std::string& text) {
    Number number{};
    // A key without a value reads as empty text, which counts as zero and not as an error.
    if (text.empty()) return number;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text has to be a number of this type. As an integer "12" passes, while "12a",
    // "1.5" and a value too large for the type throw; "inf" and "nan" are refused for doubles.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(static_cast<double>(number))) {
        throw std::invalid_argument(fmt::format("\"{}\" is not a number of the kind asked for", text));
    }
    return number;
}

class LocalRemoteConfig : public StandIn<RemoteConfig> {
public:
    using StandIn::StandIn;

    void checkDependencies(std::function<void(const std::string&)> done) override {
        backstage->recordCall("firebase", "check_dependencies");
        backstage->later("firebase", [this, done] {
            backstage->callBack(done, backstage->scripted("firebase", "ok") ? "Available" : "UnavailableOther");
        });
    }

    void setDefaults(const Defaults& values, std::function<void()> done) override {
        backstage->recordCall("firebase", "set_defaults", {{"count", values.size()}});
        for (const auto& [key, value] : values) {
            // Defaults are stored as text like remote values, so true becomes "true" and one set
            // of readers serves both. A repeated key is overwritten, and keys from earlier calls
            // stay.
            defaults[key] = std::visit([](const auto& held) { return fmt::to_string(held); }, value);
        }
        backstage->courier.post(0, [this, done] { backstage->callBack(done); });
    }

    void fetch(int cacheSeconds, std::function<void(bool)> done) override {
        backstage->recordCall("firebase", "fetch", {{"cache_seconds", cacheSeconds}});
        backstage->later("fetch", [this, done] {
            // Being offline fails the fetch whatever else is scripted for it. Values from an
            // earlier success stay in place.
            if (backstage->scripted("fetch", "fail") || backstage->scripted("internet", "off")) {
                status = FetchStatus::Failure;
            } else if (backstage->scripted("fetch", "ok")) {
                status = FetchStatus::Success;
                // The new values are not readable yet; they wait for activate.
                fetched = backstage->options.scenario.remoteValues();
            }
            // The flag says whether the fetch finished, not whether it worked. A failed fetch
            // still passes true, and lastFetchStatus tells the difference.
            backstage->callBack(done, !backstage->scripted("fetch", "unfinished"));
        });
    }

    void activate(std::function<void()> done) override {
        backstage->recordCall("firebase", "activate");
        // A copy, so a later fetch does not change what the game reads until it activates again.
        active = fetched;
        backstage->courier.post(0, [this, done] { backstage->callBack(done); });
    }

    FetchStatus lastFetchStatus() const override { return status; }
    std::string lastFetchTime() const override { return status == FetchStatus::Success ? "this launch" : "never"; }

    Source sourceOf(std::string_view key) const override {
        if (active.contains(key)) return Source::Remote;
        // Static means that neither map has the key; the readers then give empty text, zero or
        // false.
        return defaults.contains(key) ? Source::Default : Source::Static;
    }

    bool readBool(std::string_view key) const override {
        constexpr std::array yes{"1", "true", "yes", "on"};
        constexpr std::array no{"", "0", "false", "no", "off"};
        std::string text = readText(key);
        // Letters are folded first, so "YES" matches "yes". The unsigned parameter matters because
        // std::tolower is undefined for negative char values.
        std::ranges::transform(text, text.begin(), [](unsigned char letter) { return std::tolower(letter); });
        if (std::ranges::find(yes, text) != yes.end()) return true;
        if (std::ranges::find(no, text) != no.end()) return false;
        // Any other text, such as "2", is an error instead of a silent false.
        throw std::invalid_argument(fmt::format("\"{}\" is neither true nor false", text));
    }

    std::int64_t readInteger(std::string_view key) const override { return parseNumber<std::int64_t>(readText(key)); }
    double readNumber(std::string_view key) const override { return parseNumber<double>(readText(key)); }

    std::string readText(std::string_view key) const override {
        // The order makes an active remote value win over a default for the same key.
        for (const Texts* texts : {&active, &defaults}) {
            if (const auto found = texts->find(key); found != texts->end()) return found->second;
        }
        return {};
    }

private:
    using Texts = std::map<std::string, std::string, std::less<>>;

    Texts defaults;
    Texts fetched;
    Texts active;
    FetchStatus status = FetchStatus::Pending;
};

class LocalMeticaConfig : public StandIn<MeticaConfig> {
public:
    using StandIn::StandIn;

    void request(const std::vector<std::string>& keys, std::function<void(const Answer&)> done) override {
        backstage->recordCall("metica", "request_configuration", {{"keys", keys}});
        // The keys are copied into the task because the caller's vector may be gone by then. The
        // answer is worked out when the task runs, so it follows the scenario at that moment.
        backstage->later("metica_config", [this, keys, done] { backstage->callBack(done, answerFor(keys)); });
    }

private:
    Answer answerFor(const std::vector<std::string>& keys) const {
        if (backstage->scripted("metica_config", "error") || backstage->scripted("internet", "off")) {
            return {.error = "The configuration could not be fetched"};
        }
        if (backstage->scripted("metica_config", "bad_json")) return {.RawContent = "{\"unfinished\":"};
        if (backstage->scripted("metica_config", "missing")) return {.RawContent = "{}"};

        const auto& remote = backstage->options.scenario.remoteValues();
        Json entries = Json::object();
        for (const std::string& key : keys) {
            // Parsing without exceptions gives a discarded value for bad text, which is not an
            // integer and so ends as 0. With "3" for a and "x" for b, the payloads are 3 and 0; a
            // missing key, "1.5" and "true" give 0 too.
            const Json payload = Json::parse(remote.contains(key) ? remote.at(key) : "0", nullptr, false);
            entries[key]["variant_payload"] = payload.is_number_integer() ? payload : Json(0);
        }
        return {.RawContent = toText(entries)};
    }
};

} // namespace

void addRemoteConfig(Services& services, const std::shared_ptr<Backstage>& backstage) {
    services.remoteConfig = std::make_unique<LocalRemoteConfig>(backstage);
    services.meticaConfig = std::make_unique<LocalMeticaConfig>(backstage);
}

} // namespace fb::platform::local
