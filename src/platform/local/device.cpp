/*
 * Plays the device, vibration, store review, pack delivery and in-game ad services on a desktop.
 * Most requests only leave a line in the journal, and the values handed back are fixed or chosen
 * by the scenario. Reviews and slow packs answer later through the courier, so they need advance
 * to keep running. Addresses and log lines go on to the handlers in the options, where those are
 * set.
 */
#include "platform/local/backstage.hpp"
#include "platform/local/screens.hpp"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <array>
#include <stdexcept>

namespace fb::platform::local {
namespace {

class LocalDevice : public StandIn<Device> {
public:
    using StandIn::StandIn;

    bool isOnline() const override { return backstage->scripted("internet", "on"); }
    // The scenario can choose the smaller device; whatever else it says gives 4096.
    int memoryMegabytes() const override { return backstage->scripted("memory", "2048") ? 2048 : 4096; }
    std::string uniqueId() const override { return "5a3f1e0c7b9d42868c1d0e2f4a6b8c0d"; }
    std::string language() const override { return std::string(backstage->options.scenario.outcome("language")); }

    std::optional<std::string> advertisingId() const override {
        if (backstage->scripted("advertising_id", "none")) return std::nullopt;
        return "0f1d2c3b-4a59-4687-9a5b-4c3d2e1f0a9b";
    }

    void keepScreenAwake() override { backstage->recordCall("device", "keep_screen_awake"); }

    void openAddress(std::string_view address) override {
        const bool isWebAddress = address.starts_with("http://") || address.starts_with("https://");
        // Other schemes, such as "mailto:", are journalled as refused and do not reach the
        // handler.
        backstage->recordCall("device", isWebAddress ? "open_address" : "refuse_address", {{"address", address}});
        if (isWebAddress && backstage->options.openAddress) backstage->options.openAddress(std::string(address));
    }

    void openFolder(std::string_view path) override {
        backstage->recordCall("device", "open_folder", {{"path", path}});
        if (backstage->options.openAddress) backstage->options.openAddress("file://" + std::string(path));
    }

    void openWifiPicker() override {
        // The exception comes before the record, so a failed attempt leaves no line in the
        // journal.
        if (backstage->scripted("wifi_picker", "throws")) throw std::runtime_error("There is no Wi-Fi picker");
        backstage->recordCall("device", "open_wifi_picker");
    }

    void toast(std::string_view text, ToastLength length) override {
        const bool isLong = length == ToastLength::Long;
        // The toast goes both to the journal, for checking a run, and to the screen, for whoever
        // is watching.
        backstage->options.journal.record("toast",
                                          {{"text", std::string(text)}, {"length", isLong ? "long" : "short"}});
        screens::showToast(text, isLong ? longToastSeconds : shortToastSeconds);
    }

    void log(LogLevel, std::string_view line) override {
        // The level is dropped; the handler receives the line alone.
        if (backstage->options.log) backstage->options.log(line);
    }

private:
    static constexpr float shortToastSeconds = 2;
    static constexpr float longToastSeconds = 3.5f;
};

class LocalVibration : public StandIn<Vibration> {
public:
    using StandIn::StandIn;

    void start() override { backstage->recordCall("vibration", "start"); }
    void cancel() override { backstage->recordCall("vibration", "cancel"); }
    void vibrate(int milliseconds) override { record(fmt::format("{} ms", milliseconds)); }

    void play(Haptic haptic) override {
        // The names follow the order of Haptic, whose value is the index: 0 gives "default" and 2
        // gives "pop". A new haptic needs its name at the same place, and a value past the end
        // throws std::out_of_range.
        constexpr std::array names{"default", "tap",    "pop",   "peek",    "nope",   "selection",
                                   "light",   "medium", "heavy", "success", "failure"};
        record(names.at(static_cast<std::size_t>(haptic)));
    }

    void vibratePattern(std::span<const int> milliseconds, bool repeat) override {
        // The numbers 10, 20 and 30 with repeat set give "10 20 30 ms, repeating".
        record(fmt::format("{} ms{}", fmt::join(milliseconds, " "), repeat ? ", repeating" : ""));
    }

private:
    void record(std::string pattern) {
        backstage->options.journal.record("vibrate", {{"pattern", std::move(pattern)}});
    }
};

class LocalReview : public StandIn<Review> {
public:
    using StandIn::StandIn;

    void request(Done done) override { step("request", "request_fails", done); }
    void launch(Done done) override { step("launch", "launch_fails", done); }

private:
    // Both review steps share this path and differ in their name and in the outcome that makes
    // them fail.
    void step(std::string_view name, std::string_view failure, const Done& done) {
        backstage->recordCall("review", name);
        // Success is settled at the call, while the answer comes on the main thread after the
        // delay of "review". A scenario that changes in between does not alter it.
        const bool succeeds = !backstage->scripted("review", failure);
        backstage->later("review", [this, done, succeeds] { backstage->callBack(done, succeeds); });
    }
};

/// The packs ship with the game, so one is ready at the first poll unless it is scripted to be slow.
class LocalPackDelivery : public StandIn<PackDelivery> {
public:
    using StandIn::StandIn;

    std::shared_ptr<const PackRequest> retrieve(std::string_view pack) override {
        backstage->recordCall("packs", "retrieve", {{"pack", pack}});
        const PackRequest loaded{.isDone = true, .status = "Loaded"};
        // The caller polls this same object, so a slow download is finished by writing into it
        // later. The posted task holds a share of it, which keeps the write valid even if the
        // caller has let go.
        const auto request = std::make_shared<PackRequest>();
        if (backstage->scripted("packs", "slow")) {
            backstage->courier.post(slowDownloadSeconds, [request, loaded] { *request = loaded; });
        } else if (backstage->scripted("packs", "fail")) {
            *request = {.isDone = true, .status = "Failed", .error = "NetworkError"};
        } else {
            *request = loaded;
        }
        return request;
    }

private:
    static constexpr double slowDownloadSeconds = 2;
};

class LocalInGameAds : public StandIn<InGameAds> {
public:
    using StandIn::StandIn;

    void start() override { backstage->recordCall("in_game_ads", "start"); }

    void setCamera(const Camera* camera) override {
        // Only whether there is a camera is recorded; the pointer is neither kept nor followed.
        backstage->recordCall("in_game_ads", "set_camera", {{"present", camera != nullptr}});
    }

    void setBannerVisible(std::string_view placement, bool visible) override {
        backstage->recordCall("in_game_ads", "banner", {{"placement", placement}, {"visible", visible}});
    }
};

} // namespace

void addDeviceAndStore(Services& services, const std::shared_ptr<Backstage>& backstage) {
    services.device = std::make_unique<LocalDevice>(backstage);
    services.vibration = std::make_unique<LocalVibration>(backstage);
    services.review = std::make_unique<LocalReview>(backstage);
    services.packDelivery = std::make_unique<LocalPackDelivery>(backstage);
    services.inGameAds = std::make_unique<LocalInGameAds>(backstage);
}

} // namespace fb::platform::local
