#pragma once

#include "engine/ui/control.hpp"
#include "engine/ui/text.hpp"

namespace fb {

/// One line that the player types into while it is selected.
class TextField : public Control, public CanvasDrawable {
public:
    /// The label shows the text, and the placeholder shows while there is none. A limit of 0 is no limit.
    explicit TextField(Text& label, ObjectArg placeholder = {}, int letterLimit = 0);

    const std::string& text() const { return label_->text(); }
    void setText(std::string text);

    Event<const std::string&> changed;
    /// Raised when the player ends the entry or presses somewhere else.
    Event<const std::string&> finished;

private:
    void update() override;
    void onDisable() override;
    void paint(Painter& painter) override;
    void setEditing(bool editing);
    void type(std::string_view typed);

    Ref<Text> label_;
    Ref<Object> placeholder_;
    int letterLimit_;
    bool editing_ = false;
};

} // namespace fb
