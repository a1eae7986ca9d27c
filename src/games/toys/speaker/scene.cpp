#include "engine/core/scene.hpp"
#include "engine/ui/builders.hpp"
#include "games/toys/speaker/speaker.hpp"
#include "kit/kit.hpp"
#include "shell/shell.hpp"

namespace fb::speaker {
namespace {

// The order sets each colour's number, red being 1 and white 7, and the names of its three
// sprites.
constexpr std::array<const char*, cableCount> colours{"red", "orange", "yellow", "green", "blue", "purple", "white"};
/// The place in the row of plugs at which each cable rests, so that none lies under its own socket.
constexpr std::array<int, cableCount> restingPlaces{4, 6, 0, 2, 5, 1, 3};
constexpr Color rubber = rgb(0x15122E);
constexpr float leadWidth = 0.11f;

// Later entries are drawn in front: a held plug passes over the other plugs and leads, but behind
// the amplifier.
enum Order { Cabinet, Socket, PluggedLead, Plugged, Lead, Plug, Held, Amplifier, Hints };

/// Pixels from the middle of the screen.
Vec2 pixels(float x, float y) {
    // One unit of the world is 192 pixels, so 960 pixels make 5 units.
    return Vec2{x, y} / 192.f;
}

Vec2 leadRootOf(int cable) {
    // Place 3 is the middle. Cable 0 rests at place 4, so its lead starts at x = 140.
    return pixels(static_cast<float>(restingPlaces[cable] - 3) * 140, -780);
}

void addCone(Object& scene, SpeakerScripts& toy, Vec2 at, float width) {
    Object& cone = addSprite(scene, "speaker/cone", {.at = at, .width = width, .order = Cabinet}).object();
    auto& thump = cone.add<Animator>(Clip().scale({{0, 1}, {0.06f, 1.1f}, {0.25f, 1}}).loop());
    // The cone's beat loops every 0.25 s, but stays off until `Winner` enables it.
    thump.setEnabled(false);
    toy.ANim.emplace_back(thump);
}

void addLoudspeaker(Object& scene, SpeakerScripts& toy) {
    addSprite(scene, "speaker/cabinet", {.at = pixels(0, 190), .order = Cabinet});
    addCone(scene, toy, pixels(0, 420), 2.45f);
    // Side -1 gives a heading of 135 degrees and side 1 gives 45, so the notes fan out upwards and
    // away from the middle.
    for (const float side : {-1.f, 1.f}) {
        addCone(scene, toy, pixels(side * 325, 600), 0.72f);
        auto& notes = addParticles(scene, "Notes",
                                   {.sprites = {"speaker/note"},
                                    .colors = {kit::amber.light, kit::mint.light, kit::coral.light},
                                    .rate = 5,
                                    .shape = EmitShape::Fan,
                                    .heading = 90 - side * 45,
                                    .spread = 40,
                                    .life = 1.3f,
                                    .speed = {1.2f, 2.2f},
                                    .size = {0.35f, 0.55f},
                                    .angle = {-20, 20},
                                    .order = Hints,
                                    .autoPlay = false});
        notes.object().setPosition(pixels(side * 120, 420));
        toy.Particel.emplace_back(notes);
    }
    addSprite(scene, "speaker/amplifier", {.at = pixels(0, -830), .order = Amplifier});
}

void addSocket(Object& scene, SpeakerScripts& toy, int index) {
    // Sockets zigzag between two heights: index 0 is at (-336, 10), index 1 at (-224, -180).
    // Neighbours are thus about 220 pixels apart, and their circles, about 77 in radius, don't
    // overlap.
    const Vec2 at = pixels(static_cast<float>(index - 3) * 112, index % 2 == 0 ? 10 : -180);
    Object& object = scene.addChild("Socket", at).setTag(socketTag);
    addCircleCollider(object, 0.4f, {.trigger = true});
    auto& socket = object.add<TriSpotId>();
    socket.IdSelf = index + 1;
    socket.RingRendere = addSprite(object, toy.RingSp[0], {.order = Socket});
    socket.RingMask = addSprite(object, "kit/glow", {.width = 1.3f, .order = Socket});
    socket.RingMask->setEnabled(false);
    socket.Particle = kit::addBurst(object, "Spark", {.kind = kit::Burst::Sparkles, .radius = 130, .count = 10});
    // A plug that is pulled out slides to this point below the socket before it follows the
    // finger.
    socket.BackPos = object.addChild("Back", pixels(0, -120));

    // This holds the socket's own picture of a plug and its lead. It stands in for the dragged
    // plug, which is hidden once it has arrived.
    socket.SpotedObjects = object.addChild("Plugged").setActive(false);
    socket.pluggedLead = addLine(socket.SpotedObjects, {.width = leadWidth, .color = rubber, .order = PluggedLead});
    socket.SpotedRingRendere = addSprite(socket.SpotedObjects, toy.SpotedRing[0], {.order = Plugged});
    kit::popInWhenShown(socket.SpotedRingRendere);
    toy.triSpotIds.emplace_back(socket);
}

void addCable(Object& scene, SpeakerScripts& toy, int index) {
    // The object's origin is the tip, 340 pixels above the root of the lead; the lead enters 200
    // below the tip.
    Object& plug = scene.addChild("Plug", leadRootOf(index) + pixels(0, 340)).setLayer("Grip");
    auto& cable = plug.add<SpeakerCabDrag>();
    cable.id = index + 1;
    cable.leadRoot = leadRootOf(index);
    cable.leadEntry = pixels(0, -200);
    cable.DragObjectLineRendrer = addLine(plug, {.width = leadWidth, .color = rubber, .order = Lead});
    cable.DragRenderer = addSprite(plug, toy.HockSp[0], {.order = Plug});
    cable.sortingGroup = plug.add<SortingGroup>(Held);
    cable.sortingGroup->setEnabled(false);
    // The grip reaches from 40 pixels above the tip to 240 below it. The small one set next has no
    // offset, so it is centred on the tip, and so on the socket when plugged in.
    cable.MyTriggerCollider = addBoxCollider(plug, pixels(136, 280), {.offset = pixels(0, -100), .trigger = true});
    cable.ColliderSizeOriSmallSize = pixels(150, 150);

    // The pin's middle meets the sockets, not its end: a finger that holds the plug by its body and rests on a
    // socket leaves the end of the pin a little beyond the socket.
    Object& tip = plug.addChild("Tip").setTag(plugTag);
    cable.TriggerCollider = addCircleCollider(tip, 0.1f, {.offset = pixels(0, -50), .trigger = true});
    // The number must be the cable's own, as it is what a touched socket stores and `MoveOnSpot`
    // searches for.
    tip.add<CanSpeakerTrigger>(cable.id);
    toy.speakerCabDrags.emplace_back(cable);
}

void buildScene(Object& scene) {
    addCamera(scene, {.size = 5});
    addBackdrop(scene, "speaker/stage");
    addNextGameIcon(scene);
    // The wide grips must not set off the sockets; that is left to the small tip, a separate
    // object that isn't given this layer.
    physics::setLayersMeet("Grip", Layer(), false);

    auto& toy = scene.addChild("Toy").add<SpeakerScripts>();
    for (const char* colour : colours) {
        // The size before the push plus one yields 1 to 7, the values that are shuffled later.
        toy.ComareRandomValue.push_back(static_cast<int>(toy.ComareRandomValue.size()) + 1);
        toy.RingSp.emplace_back(fmt::format("speaker/socket_{}", colour));
        toy.SpotedRing.emplace_back(fmt::format("speaker/plugged_{}", colour));
        toy.HockSp.emplace_back(fmt::format("speaker/plug_{}", colour));
    }
    addLoudspeaker(scene, toy);
    for (int index = 0; index < cableCount; ++index) {
        addSocket(scene, toy, index);
        addCable(scene, toy, index);
    }

    Canvas& canvas = addCanvas(scene, "Hints", {.mode = CanvasMode::Camera, .order = Hints});
    toy.MyCanVause = {canvas};
    kit::pill(canvas, "Prompt", "Match the colours", {.at = {0, -110}, .size = {580, 104}, .anchor = anchor::top});
    // The hand goes from plug 0, at x = 140, to socket 0, at x = -336. Those two share a colour
    // however the colours are dealt, so the hint holds.
    kit::hand(canvas, {.path = {{140, -560}, {-336, -100}}, .hidesAtFirstTouch = true});
}

} // namespace

void install() {
    scenes::define("Speaker", buildScene);
}

} // namespace fb::speaker
