/*
 * Asks the store for its review in two callback steps, request and then launch, and grants the
 * longer app-open time only when the launch reports success.
 */
#include "shell/flow/in_app_review.hpp"

#include "engine/settings/settings.hpp"
#include "monetization/monetization.hpp"
#include "platform/store.hpp"

namespace fb {

void InAppReview::awake() {
    if (!Instance) Instance = this;
}

void InAppReview::ShowInGameRating() {
    // Stored before the store answers, so a request that fails also ends the prompts.
    settings::setInt(ratedKey, 1);
    platform::review().request(callback(*this, &InAppReview::onPrepared));
}

void InAppReview::onPrepared(bool succeeded) {
    if (succeeded) platform::review().launch(callback(*this, &InAppReview::onFinished));
}

void InAppReview::onFinished(bool succeeded) {
    if (!succeeded) return;
    MonetizationServices::Ads::ExtendAppOpenTime();
    FirebaseInitialize::LogEventGame("InAppReview");
}

} // namespace fb
