// Every layer that can come over a scene, touched all over and left alone: the game must not tell the difference.
#include "drive/output.hpp"
#include "drive/session.hpp"
#include "engine/core/lifecycle.hpp"
#include "engine/ui/ui.hpp"
#include "monetization/runtime.hpp"
#include "monetization/runtime/consent/consent_manager.hpp"
#include "monetization/runtime/core/debugger.hpp"
#include "shell/flow/game_manager.hpp"
#include "shell/flow/game_ui_controller.hpp"
#include "shell/flow/scene_names.hpp"

#include <fmt/ranges.h>

#include <array>
#include <span>
#include <sstream>

namespace fb::drive {
namespace {

/// Long enough for the idle panel to be waited for, and longer than any stretch between two of the sweep's own
/// taps, so that it never comes by itself in the run without touches.
constexpr const char* idleSeconds = "30";
constexpr float keepClear = 40;
constexpr int columns = 9;
constexpr int rows = 14;

/// One finger's doing. In the run without touches each step is a frame of waiting.
struct Step {
    enum class Kind { Down, Move, Up } kind;
    Vec2 point{0};
};

/// How a layer is brought on and taken off, by the shell's and the stand-ins' own ways where there are any.
struct LayerWay {
    const char* name;
    /// Something on the layer, while it is up. The sweep touches only where the layer lies, found from this and not
    /// from any mark that the game gives it, so that a layer left unmarked is still touched.
    std::function<Object*()> on;
    /// Shows it and waits until it is up. False where the scene has none.
    std::function<bool(Session&)> show;
    std::function<void(Session&)> hide;
    /// Gone within a second by itself.
    bool brief = false;
};

Object* manager(Ref<Object> GameManager::* part) {
    const Ref<GameManager> game = GameManager::Instance;
    return game ? ((*game).*part).get() : nullptr;
}

bool showing(const Object* object) {
    return object && object->isActive();
}

Object* shownNamed(std::string_view name) {
    Object* found = findShown(name);
    return found && found->isActive() ? found : nullptr;
}

bool waitForShown(Session& game, const std::function<Object*()>& find, double limit) {
    return game.waitUntil([&] { return showing(find()) && ui::visibleRect(*find()); }, limit);
}

void tapNamed(Session& game, const std::string& name) {
    game.press(name, 5);
}

/// The layers that come over the game by themselves or by the services.
std::vector<LayerWay> comingWays() {
    return {
        {"idle panel", [] { return manager(&GameManager::MrecIdlePanal); },
         [](Session& game) {
             game.ridesOutAds = false;
             return waitForShown(game, [] { return manager(&GameManager::MrecIdlePanal); }, 40);
         },
         [](Session& game) {
             tapNamed(game, "CloseIdlePanel");
             game.ridesOutAds = true;
         }},
        {"banner", [] { return shownNamed("SampleBanner"); },
         [](Session& game) { return waitForShown(game, [] { return shownNamed("SampleBanner"); }, 0.1); },
         [](Session&) {}},
        {"no internet", [] { return shownNamed("RetryConnection"); },
         [](Session& game) {
             game.service("internet", "off");
             return waitForShown(game, [] { return shownNamed("RetryConnection"); }, 10);
         },
         [](Session& game) {
             game.service("internet", "on");
             tapNamed(game, "RetryConnection");
         }},
        {"loading cover", [] { return manager(&GameManager::DummyLoading); },
         [](Session& game) {
             GameManager::Instance->ShowDummyLoading(true);
             return waitForShown(game, [] { return manager(&GameManager::DummyLoading); }, 1);
         },
         [](Session&) { GameManager::Instance->ShowDummyLoading(false); }},
        // These two show only while a scene switch waits for an advertisement; here they are switched on as that
        // switch does.
        {"loading screen", [] { return manager(&GameManager::LoadingScreen); },
         [](Session& game) {
             manager(&GameManager::LoadingScreen)->setActive(true);
             return waitForShown(game, [] { return manager(&GameManager::LoadingScreen); }, 1);
         },
         [](Session&) { manager(&GameManager::LoadingScreen)->setActive(false); }},
        {"advertisement countdown", [] { return manager(&GameManager::LoadingWhenAds); },
         [](Session& game) {
             manager(&GameManager::LoadingWhenAds)->setActive(true);
             return waitForShown(game, [] { return manager(&GameManager::LoadingWhenAds); }, 1);
         },
         [](Session&) { manager(&GameManager::LoadingWhenAds)->setActive(false); }},
    };
}

/// The layers that the player or the shell opens, and the advertisement that covers the whole screen.
std::vector<LayerWay> openedWays() {
    using shell::hubScene;
    return {
        {"exit panel", [] { return shownNamed("ExitNo"); },
         [](Session& game) {
             game.back();
             return waitForShown(game, [] { return shownNamed("ExitNo"); }, 3);
         },
         [](Session& game) { tapNamed(game, "ExitNo"); }},
        {"rate us", [] { return shownNamed("RateLater"); },
         [](Session& game) {
             if (scenes::activeName() != hubScene) return false;
             GameUiController::Ins->showRateus();
             return waitForShown(game, [] { return shownNamed("RateLater"); }, 3);
         },
         [](Session& game) { tapNamed(game, "RateLater"); }},
        {"privacy options", [] { return shownNamed("SamplePrivacyOptions"); },
         [](Session& game) {
             game.service("consent_form", "stay_open");
             monetization::ConsentManager::UMP().ShowPrivacyOptionsForm([](const auto&) {});
             return waitForShown(game, [] { return shownNamed("SamplePrivacyOptions"); }, 5);
         },
         [](Session& game) { tapNamed(game, "Consent"); }},
        // The stand-in closes it by itself after a second in the harness, so its touches are fewer and quicker.
        {"full-screen advertisement", [] { return shownNamed("SampleAdvertisement"); },
         [](Session& game) {
             game.ridesOutAds = false;
             if (!game.waitUntil(AdsManager::HasInterstitialFixed, 30)) return false;
             AdsManager::ShowInterstitial("LayerSweep");
             return game.waitUntil(lifecycle::cover, 5);
         },
         [](Session& game) {
             if (!game.waitUntil([] { return !lifecycle::cover(); }, 5)) {
                 throw std::runtime_error("The full-screen advertisement stays");
             }
             game.ridesOutAds = true;
         },
         true},
    };
}

std::vector<LayerWay> layerWays() {
    std::vector<LayerWay> ways = comingWays();
    std::ranges::move(openedWays(), std::back_inserter(ways));
    return ways;
}

/// The forms of a first launch, which come over the loading scene before the hub opens.
std::vector<LayerWay> firstLaunchWays() {
    return {
        {"privacy-policy panel", [] { return shownNamed("Accept"); },
         [](Session& game) { return waitForShown(game, [] { return shownNamed("Accept"); }, 30); },
         [](Session& game) { tapNamed(game, "Accept"); }},
        {"consent form", [] { return shownNamed("SampleConsentForm"); },
         [](Session& game) { return waitForShown(game, [] { return shownNamed("SampleConsentForm"); }, 30); },
         [](Session& game) { tapNamed(game, "Consent"); }},
    };
}

/// How a sweep opens the game, and which layers it shows there.
struct Sweep {
    std::string name;
    std::function<void(Session&)> start;
    std::vector<LayerWay> ways;
};

Sweep sceneSweep(const std::string& scene) {
    return {scene, [scene](Session& game) { game.launch(scene); }, layerWays()};
}

/// A fresh install that asks for consent: the privacy-policy panel, then the consent form.
Sweep firstLaunchSweep() {
    return {shell::loadingScene,
            [](Session& game) {
                game.service("consent", "form");
                game.service("consent_form", "stay_open");
                game.launch();
            },
            firstLaunchWays()};
}

/// The whole of the layer that an element lies on: what its canvas holds of it, or the canvas itself where the element
/// is the canvas.
Object* layerOf(Object* element) {
    Object* layer = element;
    while (layer && !layer->get<Canvas>() && layer->parent() && !layer->parent()->get<Canvas>()) {
        layer = layer->parent();
    }
    return layer;
}

/// Where the sweep may touch: the layer, and every advertisement that the stand-ins show, which are layers too.
std::vector<const Object*> layerRoots(const LayerWay& way) {
    std::vector<const Object*> roots;
    if (Object* layer = layerOf(way.on())) roots.push_back(layer);
    for (const char* view : {"SampleBanner", "SampleRectangle", "SampleAdvertisement"}) {
        if (Object* shown = shownNamed(view)) roots.push_back(shown);
    }
    return roots;
}

bool onRoots(const Object* object, const std::vector<const Object*>& roots) {
    return object && std::ranges::any_of(roots, [object](const Object* root) { return object->isWithin(*root); });
}

/// The buttons of the layers: the sweep keeps off them, but for presses that slide off an advertisement.
std::vector<Rect> layerButtons(const std::vector<const Object*>& roots, std::vector<Rect>& advertisements) {
    std::vector<Rect> buttons;
    for (Object* root : {&scenes::root(), &scenes::persistentRoot()}) {
        for (const Button* button : root->allInChildren<Button>()) {
            Object& object = button->object();
            if (!object.isActive() || !onRoots(&object, roots)) continue;
            const std::optional<Rect> rect = ui::visibleRect(object);
            if (!rect) continue;
            buttons.push_back(rect->grown(keepClear));
            if (object.name() == "Advertisement") advertisements.push_back(*rect);
        }
    }
    return buttons;
}

/// Presses that begin on an advertisement and slide off it before lifting: the advertisement's, with no click.
void slideOffAdvertisements(const std::vector<Rect>& advertisements, const std::function<bool(Vec2)>& offButtons,
                            std::vector<Step>& steps) {
    constexpr float beyond = 80;
    const Rect onScreen{{0, 0}, screen::size()};
    for (const Rect& advertisement : advertisements) {
        const Vec2 centre = advertisement.centre();
        for (const float share : {0.2f, 0.5f, 0.8f}) {
            const Vec2 from{lerp(advertisement.min.x, advertisement.max.x, share), centre.y};
            const std::array<Vec2, 4> aways{
                Vec2{from.x, advertisement.max.y + beyond}, Vec2{from.x, advertisement.min.y - beyond},
                Vec2{advertisement.min.x - beyond, centre.y}, Vec2{advertisement.max.x + beyond, centre.y}};
            const auto away =
                std::ranges::find_if(aways, [&](Vec2 point) { return onScreen.contains(point) && offButtons(point); });
            if (away == aways.end()) continue;
            steps.push_back({Step::Kind::Down, from});
            for (int i = 1; i <= 6; ++i)
                steps.push_back({Step::Kind::Move, lerp(from, *away, static_cast<float>(i) / 6)});
            steps.push_back({Step::Kind::Up});
        }
    }
}

/// Taps on a grid, two drags across the screen, and presses that begin on an advertisement and slide off it.
std::vector<Step> touchesFor(const LayerWay& way) {
    const bool brief = way.brief;
    const std::vector<const Object*> roots = layerRoots(way);
    std::vector<Rect> advertisements;
    const std::vector<Rect> buttons = layerButtons(roots, advertisements);
    // The hidden log switch, while it listens, takes taps on its corner through any layer.
    const bool switchListens = findComponent<monetization::MonetizationDebugger>() != nullptr;
    const auto offButtons = [&](Vec2 point) {
        if (switchListens && monetization::MonetizationDebugger::isInCorner(point)) return false;
        return std::ranges::none_of(buttons, [point](const Rect& rect) { return rect.contains(point); });
    };
    // Only touches that begin on a layer are the layer's; where the game shows beside it, the game may take them.
    const auto clear = [&](Vec2 point) { return offButtons(point) && onRoots(ui::topmostAt(point), roots); };
    const Vec2 size = screen::size();
    std::vector<Step> steps;
    const int across = brief ? 3 : columns;
    const int down = brief ? 4 : rows;
    for (int row = 0; row < down; ++row) {
        for (int column = 0; column < across; ++column) {
            const Vec2 point{size.x * (static_cast<float>(column) + 0.5f) / static_cast<float>(across),
                             size.y * (static_cast<float>(row) + 0.5f) / static_cast<float>(down)};
            if (!clear(point)) continue;
            steps.push_back({Step::Kind::Down, point});
            steps.push_back({Step::Kind::Up});
        }
    }
    const int dragSteps = brief ? 6 : 12;
    const std::pair<Vec2, Vec2> drags[] = {{{0.1f, 0.3f}, {0.9f, 0.7f}},
                                           {{0.85f, 0.2f}, {0.15f, 0.8f}},
                                           {{0.05f, 0.55f}, {0.95f, 0.5f}},
                                           {{0.3f, 0.95f}, {0.35f, 0.05f}}};
    for (const auto& [from, to] : std::span(drags).first(brief ? 1 : std::size(drags))) {
        std::vector<Step> drag;
        for (int i = 0; i <= dragSteps; ++i) {
            const Vec2 point = lerp(from, to, static_cast<float>(i) / static_cast<float>(dragSteps)) * size;
            if (!offButtons(point) || (i == 0 && !clear(point))) {
                drag.clear();
                break;
            }
            drag.push_back({i == 0 ? Step::Kind::Down : Step::Kind::Move, point});
        }
        if (drag.empty()) continue;
        drag.push_back({Step::Kind::Up});
        steps.insert(steps.end(), drag.begin(), drag.end());
    }
    slideOffAdvertisements(advertisements, offButtons, steps);
    return steps;
}

void play(Session& game, const std::vector<Step>& steps, bool touched) {
    for (const Step& step : steps) {
        if (!touched) {
            game.frames();
            continue;
        }
        switch (step.kind) {
        // Each step takes one frame, as it does in the run without touches.
        case Step::Kind::Down: game.land(atScreen(step.point)); break;
        case Step::Kind::Move: game.move(atScreen(step.point)); break;
        case Step::Kind::Up: game.up(); break;
        }
    }
}

/// What the game did while a layer was up, and where everything of its scene stood afterwards.
struct Outcome {
    std::string layer;
    bool shown = false;
    int presses = 0;
    std::vector<std::string> told;
    std::vector<std::string> stored;
    std::vector<std::string> poses;
};

void notePoses(Object& object, std::vector<std::string>& poses) {
    if (!object.isActive()) return;
    // A turn and its negative are the same, and so are both zeros.
    const auto plain = [](float value) { return std::abs(value) < 5e-4f ? 0.f : value; };
    const Vec3 at = object.position();
    Quat turn = object.rotation();
    if (turn.w < 0) turn = -turn;
    poses.push_back(fmt::format("{} {:.2f} {:.2f} {:.2f} {:.3f} {:.3f} {:.3f}", object.path(), plain(at.x), plain(at.y),
                                plain(at.z), plain(turn.x), plain(turn.y), plain(turn.z)));
    for (Object* child : object.children()) notePoses(*child, poses);
}

std::vector<std::string> storeLines(const Session& game) {
    std::vector<std::string> lines;
    for (const auto& [key, value] : game.store.entries()) {
        std::ostringstream text;
        std::visit([&text](const auto& held) { text << held; }, value);
        lines.push_back(fmt::format("{} = {}", key, text.str()));
    }
    return lines;
}

std::vector<Outcome> sweep(const Sweep& chosen, std::uint64_t seed, bool touched) {
    Session game(seed);
    game.remote("ShowMrecIdleRate", idleSeconds);
    std::vector<std::string> told;
    game.journal.listen([&told](const platform::JournalEntry& entry) {
        if (entry.kind == "error") return;
        told.push_back(fmt::format("{:.3f} {}", entry.time, entry.toJson()));
    });
    std::vector<Outcome> outcomes;
    if (!game.attempt([&] { chosen.start(game); })) return outcomes;
    for (const LayerWay& way : chosen.ways) {
        Outcome outcome{.layer = way.name};
        told.clear();
        const bool worked = game.attempt([&] {
            outcome.shown = way.show(game);
            if (!outcome.shown) return;
            game.frames(way.brief ? 3 : 10);
            const std::vector<Step> steps = touchesFor(way);
            outcome.presses = static_cast<int>(std::ranges::count(steps, Step::Kind::Down, &Step::kind));
            play(game, steps, touched);
            way.hide(game);
            game.wait(1);
        });
        if (!worked) break;
        outcome.told = told;
        outcome.stored = storeLines(game);
        notePoses(scenes::root(), outcome.poses);
        outcomes.push_back(std::move(outcome));
    }
    game.attempt([&] { game.quit(); });
    return outcomes;
}

/// The first line where two lists part, as "left | right".
std::optional<std::string> firstDifference(const std::vector<std::string>& alone,
                                           const std::vector<std::string>& touched) {
    for (std::size_t i = 0; i < std::max(alone.size(), touched.size()); ++i) {
        const std::string left = i < alone.size() ? alone[i] : "(nothing)";
        const std::string right = i < touched.size() ? touched[i] : "(nothing)";
        if (left != right) return fmt::format("{} | {}", left, right);
    }
    return std::nullopt;
}

void printSweep(const std::string& scene, std::vector<Field> fields) {
    fields.insert(fields.begin(), {"scene", scene});
    printResult("sweep-layers", fields);
}

bool sweepScene(const Sweep& chosen, std::uint64_t seed) {
    const std::string& scene = chosen.name;
    const std::vector<Outcome> alone = sweep(chosen, seed, false);
    const std::vector<Outcome> touched = sweep(chosen, seed, true);
    if (alone.size() != chosen.ways.size() || touched.size() != alone.size()) {
        printSweep(scene, {{"result", "failed"}, {"why", "a layer could not be shown or taken off"}});
        return false;
    }
    std::vector<std::string> layers;
    for (std::size_t i = 0; i < alone.size(); ++i) {
        const Outcome& left = alone[i];
        const Outcome& right = touched[i];
        if (left.shown != right.shown) {
            printSweep(scene, {{"result", "failed"}, {"layer", left.layer}, {"why", "shown in one run only"}});
            return false;
        }
        if (left.shown && right.presses == 0) {
            printSweep(scene, {{"result", "failed"}, {"layer", left.layer}, {"why", "no touch began on it"}});
            return false;
        }
        if (left.shown) layers.push_back(fmt::format("{} ({})", left.layer, right.presses));
        for (const auto& [what, a, b] : {std::tuple{"told", &left.told, &right.told},
                                         {"stored", &left.stored, &right.stored},
                                         {"moved", &left.poses, &right.poses}}) {
            if (const auto difference = firstDifference(*a, *b)) {
                printSweep(scene,
                           {{"result", "failed"}, {"layer", left.layer}, {"what", what}, {"first", *difference}});
                return false;
            }
        }
    }
    printSweep(scene, {{"result", "passed"}, {"layers", fmt::format("{}", fmt::join(layers, ", "))}});
    return true;
}

} // namespace

bool sweepLayers(const Options& options) {
    std::vector<Sweep> sweeps;
    if (options.scene == "all" || options.scene == shell::loadingScene) sweeps.push_back(firstLaunchSweep());
    if (options.scene != shell::loadingScene) {
        for (const std::string& scene : chosenScenes(options, false)) sweeps.push_back(sceneSweep(scene));
    }
    std::vector<Job> jobs;
    for (Sweep& chosen : sweeps) {
        const auto onCrash = [scene = chosen.name](const std::string& cause) {
            printSweep(scene, {{"result", "failed"}, {"why", fmt::format("crashed: {}", cause)}});
        };
        jobs.push_back(
            {[chosen = std::move(chosen), seed = options.seed] { return sweepScene(chosen, seed); }, onCrash});
    }
    return printTally(runJobs(jobs, options.jobs));
}

} // namespace fb::drive
