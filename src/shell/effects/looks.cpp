/*
 * Small independent components that adjust how things are drawn. Several write their values again
 * in each update, so changes made elsewhere to the same fields do not last; the quality switch,
 * the fade and the sprite assignment run once when called.
 */
#include "shell/effects/looks.hpp"

#include "engine/audio/audio.hpp"
#include "engine/core/core.hpp"
#include "engine/input/input.hpp"
#include "engine/render/render.hpp"
#include "shell/flow/game_manager.hpp"

namespace fb {

void ChangeSortingOrder::update() {
    MyMesh->sortingLayer = sortingLayerName;
    MyMesh->order = sortingOrder;
}

void ChangeQuality::SetQuality(std::string_view suffix) {
    for (SpriteRenderer* renderer : findComponents<SpriteRenderer>()) {
        if (!renderer->sprite) continue;
        const std::string& name = renderer->sprite.name();
        // With the suffix "HD", both "door" and "door@any" give "door@HD": `substr` takes the
        // whole name when there is no '@'.
        const std::string twin = fmt::format("{}@{}", name.substr(0, name.find('@')), suffix);
        // A sprite without such a twin keeps its present picture.
        if (Sprite::exists(twin)) renderer->sprite = twin;
    }
}

Routine Fader::fade() {
    const Ref<Renderer> renderer = object().require<Renderer>();
    ratio = 0;
    renderer->setEnabled(true);
    renderer->color = colors::white;
    while (ratio < 1) {
        co_await nextFrame();
        // A speed of 0.25 makes the fade last about 4 seconds.
        ratio += clock::delta() * speed;
        // The last step can carry the ratio past 1, and the clamp keeps the colour from going
        // negative.
        renderer->color = colors::white * clamp01(1 - ratio);
    }
    renderer->setEnabled(false);
}

void Main::update() {
    const bool onBeat = audio::spectrum(256).front() > 0.1f;
    for (const Ref<LineRenderer>& line : rends) line->setEnabled(onBeat);
}

void LineRendParent::start() {
    lines = object().get<LineRenderer>();
    nameofTransfroms = object().name();
}

void LineRendParent::update() {
    // The line keeps its last points while a panel is open.
    if (GameManager::Instance->CanPanalOn) return;
    if (nameofTransfroms == "PreDictLine") {
        lines->points = {object().position(), Vec3{input::worldPosition(), 0}};
        return;
    }
    lines->points = {object().position(), previousSibling().position()};
    lines->order = 167;
    lines->setEnabled(true);
}

const Object& LineRendParent::previousSibling() {
    // A stroke has thousands of segments, so the place among them is searched for only when it has changed.
    const auto& siblings = object().parent()->children();
    // The range is tested first, so a list that has shrunk is not read past its end.
    if (lastIndex_ >= std::ssize(siblings) || siblings[lastIndex_] != &object()) lastIndex_ = object().siblingIndex();
    // The first sibling gets itself, which gives a line of no length.
    return *siblings[std::max(lastIndex_ - 1, 0)];
}

void PixelPerfectCamera::update() {
    // Half the height in world units: 1080 pixels at 100 to the unit give 5.4.
    object().require<Camera>().size = screen::height() / pixelsToUnits / 2;
}

void ParticleTextureSheetOnValidate::OnValidate() {
    // The exchange sets the flag again and returns its old value, so one clearing allows one run.
    if (std::exchange(clearOnValidate, true)) return;
    // Sprites and systems are paired by index, and the extras of the longer list are left out.
    for (std::size_t i = 0; i < std::min(sprites.size(), particleSystems.size()); ++i) {
        particleSystems[i]->options.sprites = {sprites[i]};
    }
    log::info("Added {} sprites to {} particle systems.", sprites.size(), particleSystems.size());
}

} // namespace fb
