/*
 * Assembles the spinner scene: the body with its skin, the sounds, the readouts, the skin row and
 * the upgrade panel. The spinner and the sounds come first, because later steps take references to
 * them. At run time the shared speed drives SpeedLook's ring and gauge as well as the text and
 * sound managers, while a skin pick goes from the row into the spinner.
 */
#include "engine/audio/audio_source.hpp"
#include "engine/physics2d/collider.hpp"
#include "engine/render/render.hpp"
#include "engine/ui/ui.hpp"
#include "games/toys/fidget_spinner/managers.hpp"
#include "games/toys/fidget_spinner/spinner.hpp"
#include "kit/choices.hpp"
#include "kit/kit.hpp"
#include "monetization/app/in_game_banner.hpp"
#include "shell/shell.hpp"

namespace fb::fidget_spinner {
namespace {

constexpr std::array skins{"classic", "petal", "wheel", "citrus", "star", "galaxy"};
constexpr int freeSkins = 4;
const Vec2 hub{0, -0.3f};
constexpr float radius = 4;

/// Shows the speed: a streaked ring that brightens around the spinner, and the gauge above it.
class SpeedLook : public Component {
public:
    SpeedLook(SpriteRenderer& streaks, Image& gauge) : streaks_(streaks), gauge_(gauge) {}

private:
    void lateUpdate() override {
        constexpr float topSpeed = 900;
        // Closes part of the gap in each frame, so the look glides after a sudden flick. At 60
        // frames a second the factor is 0.2: from 0 towards a speed of 450, a target of 0.5, the
        // first frame shows 0.1.
        shown_ = lerp(shown_, FigetSpinnerControl::shared->angularVelocity / topSpeed, 12 * clock::delta());
        // Reaches full strength at 0.4 of the top speed, which is 360.
        streaks_->color.a = clamp01(2.5f * shown_);
        streaks_->setEnabled(streaks_->color.a > 0.01f);
        // The gauge's picture is the upper half of the circle that the fill sweeps.
        gauge_->setFillAmount(shown_ / 2);
    }

    Ref<SpriteRenderer> streaks_;
    Ref<Image> gauge_;
    float shown_ = 0;
};

FigetSpinnerControl& addSpinner(Object& scene) {
    Object& body = scene.addChild("Spinner", hub);
    addCircleCollider(body, radius);
    auto& spinner = body.add<FigetSpinnerControl>();
    // Frozen in place without gravity, the body can only turn. The spinner's start() reads the
    // damping given here as its normal drag, so a change here alters how long a flick lasts.
    spinner.thisRigidbody =
        addBody2D(body, {.gravityScale = 0, .angularDamping = 0.5f, .freeze = {.x = true, .y = true}});
    // Filled before the sprite below takes entry 0, and in the order of skins, because showSkin
    // looks a picture up by the row's number.
    for (const char* skin : skins) spinner.SpinnerSprite.emplace_back(std::string("fidget_spinner/") + skin);
    spinner.Spinerimage = addSprite(body, spinner.SpinnerSprite[0], {.order = 1});
    // A child of the scene and not of the body, so the cap stays still while the spinner turns
    // under it.
    addSprite(scene, "fidget_spinner/cap", {.at = hub, .order = 3});
    return spinner;
}

void addReadouts(Canvas& canvas, FigetSpinnerControl& spinner) {
    const Place dial{.at = {0, 640}, .size = {520, 520}};
    addImage(canvas, "Dial", "fidget_spinner/gauge", dial, {.color = colors::white.withAlpha(0.22f)});
    // The fill starts at 180 and runs clockwise, so a shown speed of 1 fills 0.5, from the left
    // over the top to the right.
    Image& gauge = addImage(canvas, "Gauge", "fidget_spinner/gauge", dial,
                            {.fill = Fill::Clockwise, .fillAmount = 0, .fillStart = 180});
    spinner.object().add<SpeedLook>(addSprite(spinner, "fidget_spinner/streaks", {.order = 2}), gauge);

    auto& texts = canvas.object().add<TextManager>();
    texts.SpeedometerText = kit::label(canvas, "Speed", "", {.at = {0, 700}, .size = {350, 100}}, {.size = 80});
    texts.SpinsText = kit::pill(canvas, "Spins", "", {.at = {0, 560}, .size = {420, 100}}, {.hue = kit::cream});
    spinner.FillBar = kit::bar(canvas, "Swipes", {.at = {0, -540}, .size = {760, 44}}, kit::amber);
    texts.SwipesLeftText = kit::label(canvas, "SwipesLeft", "", {.at = {0, -490}, .size = {600, 56}}, {.size = 42});
    texts.UpgradeFillAmountText = kit::label(canvas, "Upgrade", "", {.at = {0, 450}, .size = {600, 70}});

    // The spinner writes into the same texts as TextManager. It also gets the swipes text as an
    // object, which showValues switches on while swipes are left.
    spinner.SpeedometerText = texts.SpeedometerText;
    spinner.SpinsText = texts.SpinsText;
    spinner.SwipesLeftText = texts.SwipesLeftText;
    spinner.swipeLeftText = texts.SwipesLeftText->object();
}

void addSkins(Canvas& canvas, FigetSpinnerControl& spinner) {
    std::vector<Sprite> icons;
    icons.reserve(skins.size());
    for (const char* skin : skins) icons.emplace_back(fmt::format("fidget_spinner/{}_icon", skin));
    auto& row = kit::choiceRow(canvas, "Skin", {.pictures = icons, .key = skinKey});
    row.picked.subscribe(spinner, &FigetSpinnerControl::setFigetImage);
    // Captures the picture itself, by value, so the handler does not rely on the reference
    // parameter after this function returns.
    row.picked.subscribe([picture = spinner.Spinerimage] { kit::bump(picture, 0.08f); });
    // Tiles 4 and 5 get a lock each, with keys that end in their number. Reordering the skins
    // would tie a key to a different skin.
    for (int skin = freeSkins; skin < std::ssize(skins); ++skin) {
        addRewardLock(*row.tiles[skin], {.key = fmt::format("FidgetSpinnerSkin{}", skin), .placement = "FigetSpinner"});
    }
}

FigetSoundController& addSounds(Object& scene) {
    Object& speaker = scene.addChild("Sounds");
    auto& sounds = speaker.add<FigetSoundController>();
    sounds.FidgetSound = addAudioSource(speaker, {.clip = "fidget_spinner/whirr", .loop = true});
    sounds.collectCoins = addAudioSource(speaker, {.clip = "fidget_spinner/coins"});
    sounds.openShopPanel = addAudioSource(speaker, {.clip = "fidget_spinner/open_shop"});
    sounds.switchTab = addAudioSource(speaker, {.clip = "fidget_spinner/switch_tab"});
    sounds.purchaseUpgrade = addAudioSource(speaker, {.clip = "fidget_spinner/purchase"});
    return sounds;
}

/// Gives the row's shop button and its purchase button.
std::pair<Ref<Object>, Ref<Object>> addUpgrade(kit::Panel& panel, const std::string& name,
                                               FigetSoundController& sounds) {
    Object& row = panel.row(name, 130);
    Button& shop = kit::button(row, "Shop", {.at = {-130, 0}, .size = {440, 130}},
                               {.label = name, .hue = kit::sky, .silent = true});
    // blinkArrow takes the arrow as child 1 of the shop button, so the index is set outright and
    // must stay 1.
    kit::icon(shop, "Arrow", "kit/arrow", {.at = {170, 0}, .size = {50, 50}}).object().setSiblingIndex(1);
    shop.onClick(sounds, &FigetSoundController::PlaySwitchTabSound);
    Button& buy =
        kit::button(row, "Purchase", {.at = {240, 0}, .size = {220, 130}}, {.icon = "kit/coin", .silent = true});
    buy.onClick(sounds, &FigetSoundController::PlayPurchaseUpgradeSound);
    // Shop first, then purchase: addUpgradePanel unpacks the pair in this order.
    return {shop.object(), buy.object()};
}

/// No button opens it, since there is nothing to buy.
void addUpgradePanel(Canvas& canvas, FigetSoundController& sounds) {
    auto& upgrades = canvas.object().add<FigetUpgradeManager>();
    auto panel = kit::panel(canvas, "Upgrades", {.title = "Upgrades", .hue = kit::violet});
    std::tie(upgrades.SpeedShopButton, upgrades.PurchaseSpeedButton) = addUpgrade(panel, "Speed", sounds);
    std::tie(upgrades.GreaseShopButton, upgrades.PurchaseGreaseButton) = addUpgrade(panel, "Grease", sounds);
    std::tie(upgrades.RestlessShopButton, upgrades.PurchaseRestlessButton) = addUpgrade(panel, "Restless", sounds);
    // Kept in a field because the manager's start() switches the banner off when GadsmiBool is
    // false.
    upgrades.banner = panel.row("Banner", 120);
    upgrades.banner->add<InGameBanner>("FigetSpinner_Upgrades");
    kit::pill(upgrades.banner, "Space", "Sample advertisement", {.size = {680, 92}});
    panel.closeButton().onClick(panel.object(), &Object::setActive, false);
}

void buildScene(Object& scene) {
    addCamera(scene);
    addBackdrop(scene, "fidget_spinner/stage");
    addNextGameIcon(scene);
    FigetSpinnerControl& spinner = addSpinner(scene);
    FigetSoundController& sounds = addSounds(scene);

    Canvas& canvas = addCanvas(scene, "Hud");
    addReadouts(canvas, spinner);
    addSkins(canvas, spinner);
    kit::hand(canvas, {.path = {{-260, -280}, {260, -280}},
                       .caption = "Flick to spin, hold to stop",
                       .captionAt = {0, 440},
                       .hidesAtFirstTouch = true});
    addUpgradePanel(canvas, sounds);
    kit::panel(canvas, "GameOver", {.title = "Game Over"});
}

} // namespace

void install() {
    scenes::define("FigextSpinner", buildScene);
}

} // namespace fb::fidget_spinner
