/*
 * Turns the arsenal's data into templates, one for each gun and one for each folder's list of
 * cards. defineArsenal reads every entry into a GunModel, sorts it by folder, and gives copies to
 * the builders, which run when an object is made from a template. The gun in play and its picture
 * on a card both get their recoil, flash and sparks from addAction, so a change there shows in
 * both places.
 */
#include "engine/assets/data.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/ui/builders.hpp"
#include "games/shooting/rezi_zaredo/guns.hpp"
#include "kit/kit.hpp"

namespace fb::rezi_zaredo {
namespace {

constexpr int listColumns = 3;
constexpr int effectOrder = 2;
const Vec2 cardSize{560, 216};
const Vec2 cardGap{24, 14};
const Vec2 gunPosition{-1.3f, 0.3f};

/// One line of the arsenal's file. Points are in world units from the middle of the picture.
struct GunModel {
    // The entry's place in the whole file. It selects the picture, the folder and the template's
    // path, so moving a line in the file changes all three.
    int index;
    std::string name;
    std::string picture;
    std::string sound;
    std::string shell;
    // The flash, sparks and smoke are placed from here.
    Vec2 muzzle;
    // Becomes the Port child that buildGun assigns to BulletSpownPosition; the cards do not use
    // it.
    Vec2 port;
    bool automatic;
    float interval;
    /// The degrees by which a shot lifts the muzzle.
    float kick;
};

// The initialisers must stay in the order in which GunModel declares its members, or this does not
// compile.
GunModel readModel(const Data& data, int index) {
    const std::string folder = "rezi_zaredo/";
    return {.index = index,
            .name = data["name"].text(),
            .picture = folder + "gun_" + std::to_string(index),
            .sound = folder + data["sound"].text(),
            .shell = folder + data["shell"].text(),
            .muzzle = data["muzzle"].vec2(),
            .port = data["port"].vec2(),
            .automatic = data["automatic"].boolean(),
            .interval = data["interval"].number(),
            .kick = data["kick"].number()};
}

/// Gives a gun, whose picture is on `body`, its recoil, and a muzzle flash below `effects`.
GunFire& addAction(Object& gun, Object& body, Object& effects, const GunModel& model) {
    auto& fire = gun.add<GunFire>();
    fire.FireParticel = addParticles(effects, "Flash",
                                     {.sprites = {"rezi_zaredo/flash"},
                                      .burst = 1,
                                      .life = 0.1f,
                                      .speed = 0,
                                      .size = {3, 4},
                                      .angle = {-5, 5},
                                      .order = effectOrder,
                                      .local = true,
                                      .autoPlay = false});
    // The flash is centred 1.3 units beyond the muzzle, so a muzzle at 2 puts it at 3.3. The
    // sparks are its children and start from the same point.
    fire.FireParticel->object().setLocalPosition(model.muzzle + Vec2{1.3f, 0});
    addParticles(fire.FireParticel, "Sparks",
                 {.colors = {kit::amber.light, kit::amber.main},
                  .burst = 8,
                  .shape = EmitShape::Fan,
                  .heading = 0,
                  .spread = 14,
                  .life = 0.16f,
                  .speed = {8, 26},
                  .size = {0.06f, 0.13f},
                  .stretch = 0.02f,
                  .order = effectOrder,
                  .autoPlay = false});
    // A stronger kick also pushes the gun further back: a kick of 5 gives 0.3 + 5 / 25 = 0.5
    // units. Offset and angle both return to 0, at 0.34 and 0.36 seconds, so repeated shots do not
    // make the gun drift. The events switch the effects at 0.005 and 0.07 seconds, early in the
    // recoil.
    fire.AnimClipLength =
        Clip("fire")
            .on(body)
            .offset({{0, Vec2{0}}, {0.05f, Vec2{-0.3f - model.kick / 25, 0.05f}, Ease::OutQuad}, {0.34f, Vec2{0}}})
            .angle({{0, 0}, {0.09f, model.kick}, {0.36f, 0}})
            .event(0.005f, fire, &GunFire::PlayFireParticle)
            .event(0.07f, fire, &GunFire::SpeshOff);
    fire.AnimFire = gun.add<Animator>().onTrigger("fire", fire.AnimClipLength);
    return fire;
}

// The picture is captured by value, because the builder runs after the reference passed in may be
// gone. The particle's size is the picture's width, so a shell keeps the scale of its own artwork.
Template shellTemplate(const Sprite& picture) {
    return {"Shell", [picture](Object& shell) {
                shell.add<GunParticleAutoDestroy>();
                shell.add<ParticleSystem>(ParticleOptions{.sprites = {picture},
                                                          .burst = 1,
                                                          .shape = EmitShape::Fan,
                                                          .heading = 112,
                                                          .spread = 12,
                                                          .life = 1.6f,
                                                          .speed = {7, 10},
                                                          .size = picture.size().x,
                                                          .spin = {300, 800},
                                                          .gravity = 22,
                                                          .order = effectOrder});
            }};
}

void buildGun(Object& gun, const GunModel& model) {
    gun.setLocalPosition(gunPosition);
    Object& body = addSprite(gun, model.picture).object();
    // The body is passed twice, as the part that recoils and as the parent of the effects, so the
    // flash moves with the gun.
    GunFire& fire = addAction(gun, body, body, model);
    fire.FireClip = model.sound;
    fire.IsSingleShoot = !model.automatic;
    fire.FireRate = model.interval;
    fire.GunAnimSpeed = model.automatic ? 1.5f : 1;
    fire.myParticles = shellTemplate(model.shell);
    // A child of the body and not of the gun, so that the port follows the recoil as well.
    fire.BulletSpownPosition = body.addChild("Port", model.port);
    // At 20 a second for 0.9 seconds, one play gives about 18 puffs, each living up to 1.5 seconds
    // while it grows and fades. It does not start by itself, and the negative gravity makes it
    // rise.
    fire.SmokeParticel = addParticles(body, "Smoke",
                                      {.sprites = {"rezi_zaredo/smoke"},
                                       .rate = 20,
                                       .duration = 0.9f,
                                       .shape = EmitShape::Fan,
                                       .heading = 65,
                                       .life = {1, 1.5f},
                                       .speed = {0.5f, 1},
                                       .size = {0.9f, 1.3f},
                                       .angle = {0, 360},
                                       .spin = {-40, 40},
                                       .gravity = -1.2f,
                                       .sizeOverLife = {{0, 0.25f}, {1, 1.3f}},
                                       .alphaOverLife = {{0, 0.55f}, {1, 0}},
                                       .order = effectOrder,
                                       .autoPlay = false});
    // The smoke starts at the muzzle itself, without the shift that the flash has.
    fire.SmokeParticel->object().setLocalPosition(model.muzzle);
    kit::popInWhenShown(gun);
}

/// A short last row is centred.
Place cardPlace(int slot, int cards) {
    const int row = slot / listColumns;
    // The last row may hold fewer than three cards, and its real count is what centres it.
    const int cardsInRow = std::min(listColumns, cards - row * listColumns);
    // With five cards, slot 4 is in row 1 of two cards: x is 1 - 0.5 = 0.5 and y is 0, which puts
    // it at (292, 0). Row 0 is one step above the middle and row 2 one step below, so three rows
    // fill the list evenly.
    const Vec2 cell{slot % listColumns - (cardsInRow - 1) / 2.f, 1 - row};
    return {.at = cell * (cardSize + cardGap), .size = cardSize};
}

void addCard(Object& list, const GunModel& model, const Place& place) {
    Button& card = kit::button(list.child("Cards"), "Gun" + std::to_string(model.index), place,
                               {.hue = kit::cream, .silent = true});
    kit::label(card, "Name", model.name, {.at = {165, -52}, .size = {190, 52}}, {.size = 42, .color = kit::ink.main});
    if (model.automatic)
        kit::label(card, "Auto", "AUTO", {.at = {-205, -56}, .size = {110, 46}},
                   {.size = 36, .color = kit::coral.main});

    const Sprite picture = model.picture;
    const Place stand{.at = place.at + Vec2{-45, 12}};
    // Brings every gun to a height of 176, whatever its picture measures: a picture 4 units high
    // is scaled by 44. Scaling the parent box lets the muzzle, the recoil and the particles keep
    // the world units of the model.
    const float scale = 176 / picture.size().y;
    Object& display = addBox(list.child("Displays"), "Display", stand).setScale(scale);
    // The flash is on a layer of its own here, apart from the body. The same place and scale as
    // the display make the muzzle's position fit both; the flash does not follow the recoil as it
    // does in buildGun.
    Object& effects = addBox(list.child("Flashes"), "Effects", stand).setScale(scale);
    Object& body = addImage(display, "Body", picture, {.size = picture.size()}).object();
    // Set for the guns on cards only; buildGun leaves the default.
    addAction(display, body, effects, model).CanAutioAnimPlay = true;

    auto& button = card.object().add<PlayBtnAnim>();
    // The frame starts inactive and covers the whole card.
    button.BulbParticle = addPlate(card, "Bulb", fillParent(), {.color = kit::amber.main, .radius = 44, .border = 10})
                              .object()
                              .setActive(false);
    // Both events fall inside the clip of 0.3 seconds, the second at 0.28, so neither is left over
    // when it ends.
    button.Anim =
        card.object().add<Animator>().onTrigger("btn", Clip()
                                                           .on(display)
                                                           .scale({{0, 1}, {0.1f, 1.15f}, {0.3f, 1}})
                                                           .event(0.01f, button, &PlayBtnAnim::PlayBulbParticle)
                                                           .event(0.28f, button, &PlayBtnAnim::StopBulbParticle));
    // SelectGun is given the index in the whole file and not the card's slot, since the first card
    // of a later folder is slot 0 but not gun 0.
    card.onClick(button, &PlayBtnAnim::SoundPlayArrowSondPlay)
        .onClick(button, &PlayBtnAnim::playAnim)
        .onClick(button, &PlayBtnAnim::SelectGun, model.index);
}

} // namespace

void defineArsenal(std::string_view text) {
    std::array<std::vector<GunModel>, objectNames.size()> lists;
    // Runs on across the folders, so each gun has a number of its own.
    int index = 0;
    for (const Data& data : Data::parse(text, arsenalFile).items()) {
        const GunModel model = readModel(data, index++);
        const int folder = folderOf(model.index);
        // The subscript is not checked, so folderOf must return a number below the size of
        // objectNames for every entry in the file.
        lists[folder].push_back(model);
        // The model is captured by value, since the builder outlives this turn of the loop.
        templates::define(gunPath(folder, model.index), [model](Object& gun) { buildGun(gun, model); });
    }
    // A second pass, because each builder copies its folder's list when it is defined and would
    // miss guns that were sorted in later. A folder without guns still gets a template, with three
    // empty layers.
    for (std::size_t folder = 0; folder < lists.size(); ++folder) {
        templates::define(std::string(resourceFolder) + objectNames[folder], [models = lists[folder]](Object& list) {
            // Like things lie together, so that each layer is drawn at once.
            for (const char* layer : {"Cards", "Displays", "Flashes"}) addBox(list, layer, {});
            const int cards = static_cast<int>(models.size());
            // addCard finds the layers by name, so they must have been added before the first
            // card.
            for (int slot = 0; slot < cards; ++slot) addCard(list, models[slot], cardPlace(slot, cards));
        });
    }
}

} // namespace fb::rezi_zaredo
