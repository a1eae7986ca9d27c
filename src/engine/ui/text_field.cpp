/*
 * Edits a label with the typed characters while the field is selected. Each update() compares the
 * selection with editing_; setEditing() acts on a change, switching text entry and raising
 * finished at the end. The characters pass through type() into setText(), and the label holds the
 * text itself.
 */
#include "engine/ui/text_field.hpp"

#include "engine/core/clock.hpp"
#include "engine/input/input.hpp"
#include "engine/render/painter.hpp"

namespace fb {
namespace {

constexpr float caretWidth = 4;
constexpr double caretBlink = 1.0;

bool beginsLetter(char byte) {
    // UTF-8 continuation bytes look like 10xxxxxx, so each other byte starts a letter: in é, C3
    // A9, C3 counts and A9 does not.
    return (byte & 0xC0) != 0x80;
}

void eraseLastLetter(std::string& text) {
    while (!text.empty() && !beginsLetter(text.back())) text.pop_back();
    if (!text.empty()) text.pop_back();
}

Ref<TextField> keyboardOwner;

} // namespace

TextField::TextField(Text& label, ObjectArg placeholder, int letterLimit)
    : label_(label), placeholder_(placeholder.get()), letterLimit_(letterLimit) {
    TextStyle style = label.style();
    style.rich = false;
    style.wrap = false;
    label.setStyle(style);
    if (placeholder_) placeholder_->setActive(text().empty());
}

void TextField::setText(std::string text) {
    while (letterLimit_ > 0 && std::ranges::count_if(text, beginsLetter) > letterLimit_) eraseLastLetter(text);
    // update() comes through here even in frames without typing, and those must raise no event.
    if (text == label_->text()) return;
    label_->setText(text);
    if (placeholder_) placeholder_->setActive(text.empty());
    changed(text);
}

void TextField::update() {
    setEditing(ui::selected() == &object() && usable());
    if (editing_) type(input::typed());
}

void TextField::onDisable() {
    Control::onDisable();
    if (ui::selected() == &object()) ui::select({});
    if (label_) setEditing(false);
}

void TextField::setEditing(bool editing) {
    if (std::exchange(editing_, editing) == editing) return;
    // Another field may have taken the keyboard over earlier in this frame.
    if (editing) keyboardOwner = this;
    // A field that loses the selection after another took the keyboard must not switch it off.
    if (keyboardOwner.get() == this) input::setTextEntry(editing);
    if (!editing) finished(std::string(text()));
}

void TextField::type(std::string_view typed) {
    const std::size_t end = typed.find('\n');
    std::string edited = text();
    for (const char byte : typed.substr(0, end)) {
        if (byte == '\b') eraseLastLetter(edited);
        // Bytes above 127 would be negative in a signed char and be lost, hence the cast.
        if (static_cast<unsigned char>(byte) >= ' ') edited += byte;
    }
    setText(std::move(edited));
    if (end == std::string_view::npos) return;
    // Left selected, the field would start editing again at its next update().
    ui::select({});
    setEditing(false);
}

void TextField::paint(Painter& painter) {
    if (!editing_ || std::fmod(clock::unscaledNow(), caretBlink) > caretBlink / 2) return;
    const TextLayout& layout = label_->layout();
    const Vec2 end = label_->rect().local().centre() + Vec2{layout.bounds().max.x + caretWidth, 0};
    painter.setTransform(label_->object().worldMatrix());
    painter.sprite({}, Rect::around(end, {caretWidth, label_->fontSize()}), label_->color());
}

} // namespace fb
