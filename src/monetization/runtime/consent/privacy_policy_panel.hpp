#pragma once

#include "engine/core/component.hpp"

namespace fb {

/// Asks the player, once for each installation, to accept the privacy policy. Consent, analytics, advertising and
/// the splash all wait for it.
class PrivacyPolicyPanel : public Component {
public:
    /// The acceptance. Whoever subscribes after it has been given is called at once.
    struct OnPolicyAcceptedEvent {
        static void subscribe(const Tracked& owner, Action handler);
        static void unsubscribe(const Tracked& owner);
    };

    Ref<Component> m_Canvas;

    void Accept();
    void VisitLink();
    void VisitLinkTerm();

private:
    void start() override;
    void onDestroy() override;
};

} // namespace fb
