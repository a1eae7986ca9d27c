#pragma once

#include "engine/core/object.hpp"

#include <optional>

namespace fb {

/// Lets the player reopen the consent platform's privacy options. Bind `OpenSettings` to the button.
class ConsentPreferencesButton : public Component {
public:
    /// Holds the button, and is shown only if the platform asks for one at the moment that this starts.
    Ref<Object> buttonParent;

    void OpenSettings();

private:
    void start() override;
    void onFormClosed(const std::optional<std::string>& error);

    bool isLoading = false;
};

} // namespace fb
