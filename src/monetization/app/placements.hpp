#pragma once

#include "engine/core/component.hpp"

// Components that place banners and medium rectangles for as long as their object is active.
namespace fb {

/// Shows the banner when it starts, unless the loading scene is holding the banner back.
class ShowBanner : public Component {
    void start() override;
};

/// A medium rectangle at the centre or at the top.
class ShowMrecBanner : public Component {
public:
    explicit ShowMrecBanner(bool isOnCenter = false) : isOnCenter(isOnCenter) {}
    bool isOnCenter;

private:
    void onEnable() override;
    void onDisable() override;
};

class HideMrecBanner : public Component {
    void onEnable() override;
};

/// A medium rectangle at the top: at once with `CanWait`, and otherwise after a second.
class ShowMrec : public Component {
public:
    explicit ShowMrec(bool CanWait = false) : CanWait(CanWait) {}
    bool CanWait;

private:
    void onEnable() override;
    void onDisable() override;
    Routine showLater();
};

/// Notes whether the loading scene may show a medium rectangle.
class ShowMrecOnCenter : public Component {
public:
    bool CanMrec = false;

private:
    void onEnable() override;
};

/// With `CanWait`, swaps the banner for a medium rectangle at `Pos`: "Top", "Bottom" or "center". The banner always
/// comes back at the end.
class ShowMrecOnHideBanner : public Component {
public:
    explicit ShowMrecOnHideBanner(std::string Pos = {}, bool CanWait = true) : Pos(std::move(Pos)), CanWait(CanWait) {}
    std::string Pos;
    bool CanWait;

private:
    void onEnable() override;
    void onDisable() override;
    Routine swap();
};

/// The same swap, which is undone at the end only if it was made.
class ShowMrecOnHideBannerCheckCollaibsAble : public Component {
public:
    explicit ShowMrecOnHideBannerCheckCollaibsAble(std::string Pos = {}, bool CanWait = true)
        : Pos(std::move(Pos)), CanWait(CanWait) {}
    std::string Pos;
    bool CanWait;
    bool CanMrec = false;

private:
    void onEnable() override;
    void onDisable() override;
    Routine swap();
};

/// Tells the game manager that a panel is open.
class NoAdsShowOnPanal : public Component {
    void onEnable() override;
    void onDisable() override;
};

/// The place of a native advertisement. None is ever requested, so it only hides itself.
class NativeAdController : public Component {
public:
    static inline Ref<NativeAdController> Instance;

    bool IsValidDevice = false;

    void DisableAd() { hideAd(); }
    void hideAd();
    void IsDeviceValid() { IsValidDevice = true; }

private:
    void awake() override { Instance = this; }
    void start() override { hideAd(); }
};

/// Marks an object as belonging to the consent form.
class ConScentForm : public Component {};

} // namespace fb
