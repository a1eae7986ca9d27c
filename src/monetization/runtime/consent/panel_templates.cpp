#include "monetization/runtime/consent/panel_templates.hpp"

#include "engine/core/template.hpp"
#include "engine/ui/builders.hpp"
#include "engine/ui/top_layer.hpp"
#include "kit/panel.hpp"
#include "monetization/runtime/consent/event_system_enabler.hpp"
#include "monetization/runtime/consent/internet_panel.hpp"
#include "monetization/runtime/consent/privacy_policy_panel.hpp"

namespace fb::monetization {
namespace {

// Above everything of the shell's, the splash included.
constexpr int privacyOrder = 1000;
constexpr int internetOrder = 1100;

// The template's own input starts off, and the enabler switches it on only where the scene has none.
void addEventSystem(Object& root) {
    Object& input = root.addChild("EventSystem");
    auto& enabler = input.add<EventSystemEnabler>();
    enabler.m_InputModule = input.add<InputModule>();
    enabler.m_EventSystem = input.add<EventSystem>();
    enabler.m_InputModule->setEnabled(false);
    enabler.m_EventSystem->setEnabled(false);
}

Button& addLink(Object& row, std::string name, std::string label, float x) {
    return kit::textButton(row, std::move(name), std::move(label), {.at = {x, 0}, .size = {340, 120}}, kit::sky.main);
}

void buildPrivacyPanel(Object& root) {
    auto& policy = root.add<PrivacyPolicyPanel>();
    policy.m_Canvas = root.add<Canvas>(CanvasOptions{.order = privacyOrder});
    root.add<TopLayer>();
    addEventSystem(root);

    // The lift keeps the buttons clear of the hidden log switch in the bottom right corner.
    auto panel = kit::panel(
        root, "Panel",
        {.title = "Welcome!", .icon = "monetization/shield", .hue = kit::sky, .lift = 40, .startsShown = true});
    panel.paragraph("Before you play, please read and accept our privacy policy and terms of use.", 3);
    Object& links = panel.row("Links", 120);
    addLink(links, "PrivacyLink", "Privacy policy", -185).onClick(policy, &PrivacyPolicyPanel::VisitLink);
    addLink(links, "TermsLink", "Terms of use", 185).onClick(policy, &PrivacyPolicyPanel::VisitLinkTerm);
    panel.button("Accept", {.label = "Accept"}).onClick(policy, &PrivacyPolicyPanel::Accept);
}

void buildInternetPanel(Object& root) {
    auto& offline = root.add<InternetPanelObject>();
    offline.configuration = configurations->internet;
    root.add<Canvas>(CanvasOptions{.order = internetOrder});
    root.add<TopLayer>();
    addEventSystem(root);

    auto panel =
        kit::panel(root, "Panel", {.title = "No internet", .icon = "monetization/antenna", .startsShown = true});
    panel.paragraph("Check your connection. The game is waiting for you.");
    // Sound is paused under this panel, and a click would only be heard afterwards.
    panel.button("RetryConnection", {.label = "Retry", .icon = "kit/replay", .silent = true})
        .onClick(offline, &InternetPanelObject::PanelRetryButton);
}

} // namespace

void definePanelTemplates() {
    templates::define("Panels/PrivacyPolicyPanel", buildPrivacyPanel);
    templates::define("Panels/InternetPanel", buildInternetPanel);
}

} // namespace fb::monetization
