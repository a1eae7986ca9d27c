/*
 * Records the player's acceptance and passes it on to those who wait for it. Subscribers gather in
 * policyAccepted until Accept stores the preference and raises the event; from then on the stored
 * preference answers new subscribers directly.
 */
#include "monetization/runtime/consent/privacy_policy_panel.hpp"

#include "engine/core/scene.hpp"
#include "monetization/runtime/analytics/analytics_manager.hpp"
#include "monetization/runtime/core/debugger.hpp"
#include "monetization/runtime/core/preferences.hpp"
#include "monetization/runtime/core/start_up.hpp"

namespace fb {
namespace {

using namespace monetization;

PerRun<Event<>> policyAccepted;

} // namespace

// An empty handler is ignored. With the preference already set, the handler runs inside this call
// and is not kept, so a caller must be ready for it before subscribing.
void PrivacyPolicyPanel::OnPolicyAcceptedEvent::subscribe(const Tracked& owner, Action handler) {
    if (!handler) return;
    if (MonetizationPreferences::PrivacyPolicy.Get()) {
        handler();
    } else {
        policyAccepted->subscribe(owner, std::move(handler));
    }
}

void PrivacyPolicyPanel::OnPolicyAcceptedEvent::unsubscribe(const Tracked& owner) {
    policyAccepted->unsubscribe(owner);
}

void PrivacyPolicyPanel::start() {
    scenes::root().addChild("MonetizationDebugger").add<MonetizationDebugger>();
    AnalyticsManager::SendRuntimeEvent({"PrivacyPolicy", "Show"});
}

void PrivacyPolicyPanel::onDestroy() {
    // Handlers still waiting when the panel goes are dropped without being called.
    policyAccepted->clear();
}

void PrivacyPolicyPanel::Accept() {
    // The preference must be set before the event is raised, so that handlers read the new answer
    // and one that subscribes anew is called at once.
    MonetizationPreferences::PrivacyPolicy.Set(true);
    (*policyAccepted)();
    // This only hides the panel; its object stays.
    m_Canvas->setEnabled(false);
    AnalyticsManager::SendRuntimeEvent({"PrivacyPolicy", "Accept"});
}

void PrivacyPolicyPanel::VisitLink() {
    MonetizationInitializeOnLoad::VisitPrivacyPolicy();
}

void PrivacyPolicyPanel::VisitLinkTerm() {
    MonetizationInitializeOnLoad::VisitPrivacyPolicyTerm();
}

} // namespace fb
