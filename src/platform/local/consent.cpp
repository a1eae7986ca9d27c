/*
 * Plays the consent service, from the first update to the player's answer. An update decides
 * whether a form is needed, a form is then shown on screen, and its answer fills the stored
 * consent text and allows ads. The steps run as courier tasks on the main thread, and their
 * results go back through raise. One screen can be open at a time, and it marks whether an answer
 * is still awaited.
 */
#include "platform/local/backstage.hpp"
#include "platform/local/screens.hpp"

#include <atomic>

namespace fb::platform::local {
namespace {

/// The runtime calls the form steps from the services' thread, so each of them first moves to the main thread.
class LocalConsent : public StandIn<ConsentPlatform> {
public:
    using StandIn::StandIn;

    void update(const std::optional<DebugSettings>& debug, Done done) override {
        backstage->recordCall("consent", "update", {{"debug", debug.has_value()}});
        // The EEA setting asks for a form even where the scenario says "none". Without it, "none"
        // gives needsForm false and allowsAds true at once.
        const bool testsEurope = debug && debug->geography == Geography::EEA;
        backstage->later("consent", [this, done, testsEurope] {
            const Error error = errorIfScripted("error", "The consent information could not be updated");
            // After an error both flags keep their earlier values.
            if (!error) {
                needsForm = testsEurope || !backstage->scripted("consent", "none");
                allowsAds = !needsForm;
            }
            backstage->raise(done, error);
        });
    }

    bool canRequestAds() const override { return allowsAds; }
    bool privacyOptionsRequired() const override { return needsForm; }

    void loadForm(Done done) override {
        backstage->courier.post(0, [this, done] {
            backstage->recordCall("consent", "load_form");
            backstage->raise(done, errorIfScripted("load_error", "The form could not be loaded"));
        });
    }

    void showForm(Done dismissed) override { present(screens::Form::Consent, std::move(dismissed)); }
    void showPrivacyOptions(Done dismissed) override { present(screens::Form::PrivacyOptions, std::move(dismissed)); }

    std::string storedText(std::string_view key) const override {
        return key == "IABTCF_PurposeConsents" ? purposes : "";
    }
    // The comparison yields 1 or 0: 1 for this key once a form has left consent text, 0 before
    // that and for other keys.
    int storedInt(std::string_view key) const override { return key == "IABTCF_gdprApplies" && !purposes.empty(); }

private:
    static constexpr double unattendedAnswerTime = 1;

    Error errorIfScripted(std::string_view outcome, std::string message) const {
        return backstage->scripted("consent", outcome) ? Error(std::move(message)) : std::nullopt;
    }

    void present(screens::Form form, Done dismissed) {
        backstage->courier.post(0, [this, form, dismissed = std::move(dismissed)] {
            if (screen) return;
            backstage->recordCall("consent", form == screens::Form::Consent ? "show_form" : "show_privacy_options");
            if (const Error error = errorIfScripted("show_error", "The form could not be shown")) {
                backstage->raise(dismissed, error);
                return;
            }
            onDismissed = dismissed;
            // The answer is posted even with no delay, so the screen is not destroyed inside its
            // own callback, and the member is already set when the answer is handled.
            screen = screens::showForm(form, [this](bool accepted) { answerAfter(0, accepted); });
            if (backstage->options.unattended && !backstage->scripted("consent_form", "stay_open")) {
                answerAfter(unattendedAnswerTime, !backstage->scripted("consent_form", "decline"));
            }
        });
    }

    void answerAfter(double delay, bool accepted) {
        backstage->courier.post(delay, [this, accepted] {
            // A click and the unattended timer may both post an answer. The first closes the
            // screen, and the second finds none and does nothing.
            if (!screen) return;
            screen.reset();
            purposes = accepted ? "11111111111" : "00000000000";
            // An accepted form then leaves "1111", a declined one "0000".
            if (backstage->scripted("consent_form", "short_values")) purposes.resize(4);
            if (backstage->scripted("consent_form", "no_values")) purposes.clear();
            // Declining allows ads too; the choice shows only in the stored text.
            allowsAds = true;
            backstage->raise(onDismissed, Error());
        });
    }

    // Atomic because canRequestAds may be called off the main thread, which does the writing.
    std::atomic<bool> allowsAds = false;
    bool needsForm = false;
    std::string purposes;
    std::unique_ptr<screens::Screen> screen;
    Done onDismissed;
};

} // namespace

void addConsent(Services& services, const std::shared_ptr<Backstage>& backstage) {
    services.consentPlatform = std::make_unique<LocalConsent>(backstage);
}

} // namespace fb::platform::local
