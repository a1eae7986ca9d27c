/*
 * Sends one configuration request when the component starts, and turns the outcome into a single
 * delayed analytics event. An answer, an error in the answer and an exception all end in
 * MeticaEvent(), whose flag lets just the first call through. The one value kept from the answer
 * is the marker's payload, which becomes part of the event.
 */
#include "monetization/app/metica_remote_config.hpp"

#include "engine/core/persistent.hpp"
#include "monetization/app/services.hpp"
#include "monetization/runtime/core/json_record.hpp"

namespace fb {
namespace {

constexpr const char* markerKey = "MeticaFetchConfigs";
constexpr float reportDelay = 1;

} // namespace

void MeticaRemoteConfigService::awake() {
    keepFirst(Instance, *this);
}

void MeticaRemoteConfigService::start() {
    if (!isDoomed()) InitializeAsync();
}

void MeticaRemoteConfigService::InitializeAsync() {
    try {
        platform::meticaConfig().request(
            {"InterTimeBullet", "InterTimeBulletFirst", "BasketBall", "LightingBlub", markerKey},
            callback(*this, &MeticaRemoteConfigService::onAnswer));
    } catch (const std::exception& error) {
        onFailure(error.what());
    }
}

void MeticaRemoteConfigService::onAnswer(const platform::MeticaConfig::Answer& answer) {
    if (answer.error) {
        onFailure(*answer.error);
        return;
    }
    try {
        const auto entries = monetization::JsonRecord::parse(answer.RawContent, "The answer");
        if (!entries.has(markerKey)) throw std::invalid_argument("The answer lacks its marker");
        // The payload has to be stored before the event starts, because the event reports it.
        entries.record(markerKey).read("variant_payload", CanFetchConfigs);
        run(MeticaEvent(reportDelay, "Fatched"));
    } catch (const std::invalid_argument& error) {
        onFailure(error.what());
    }
}

void MeticaRemoteConfigService::onFailure(std::string_view reason) {
    log::info("Zentil_Metica Configs_Error{}", reason);
    run(MeticaEvent(reportDelay, "FatchedError"));
}

Routine MeticaRemoteConfigService::MeticaEvent(float fireTime, std::string FatechCondition) {
    // The first call gets false from the exchange and goes on; later ones get true and end. The
    // flag is set before the wait, so a call during the wait is dropped too.
    if (std::exchange(CanFireOnce, true)) co_return;
    co_await seconds(fireTime);
    MonetizationServices::Analytics::SendEvent(
        AnalyticsType::Extras, {"MeticaFetchConfigs_", std::to_string(CanFetchConfigs), FatechCondition});
}

} // namespace fb
