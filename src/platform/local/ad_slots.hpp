#pragma once

#include "platform/local/backstage.hpp"
#include "platform/local/screens.hpp"

// The life of a sample advertisement, which is the same on every network. Each network's stand-in only translates
// these events into its own.
namespace fb::platform::local {

constexpr screens::ViewSize fixedBanner{320, 50};
constexpr screens::ViewSize adaptiveBanner{screens::ViewSize::fullWidth, 50};
constexpr screens::ViewSize mediumRectangle{300, 250};

/// What one impression of a format earns, in US dollars.
double revenueOf(AdKind kind);

/// One format of one network.
struct AdSource {
    std::shared_ptr<Backstage> backstage;
    std::string_view network;
    AdKind kind;

    void record(std::string_view action, std::string_view placement = {}) const;
    bool scripted(std::string_view outcome) const { return backstage->scripted(nameOf(kind), outcome); }
    /// Records a load, and later tells whether it was filled.
    void load(std::function<void(bool filled)> done) const;
};

struct FullScreenEvents {
    Task opened = [] {};
    Task paid = [] {};
    Task rewarded = [] {};
    Task closed = [] {};
    Task showFailed = [] {};
};

/// Plays one full-screen advertisement from its opening to its close.
void playFullScreenAd(const AdSource& source, std::string placement, FullScreenEvents events);

/// A banner or a medium rectangle: on the screen while it is both loaded and wanted.
class ViewSlot : public std::enable_shared_from_this<ViewSlot> {
public:
    struct Events {
        Task loaded;
        Task loadFailed;
        Task paid;
        Task clicked;
    };

    ViewSlot(AdSource source, screens::ViewSize size, screens::Pin pin, Events events);

    void load();
    void setWanted(bool wanted);
    void setSize(screens::ViewSize size);
    void setPin(screens::Pin pin);
    void setAutoRefresh(bool on) { refreshes = on; }

private:
    void finishLoad(bool filled);
    void updateScreen();
    void redraw();
    /// Posts a step that is dropped if the slot is gone by then.
    void post(double delay, std::function<void(ViewSlot&)> step);

    AdSource source;
    screens::ViewSize size;
    screens::Pin pin;
    Events events;
    std::unique_ptr<screens::Screen> screen;
    int loadCount = 0;
    bool isLoading = false;
    bool isLoaded = false;
    bool isWanted = false;
    bool isPaidFor = false;
    bool refreshes = false;
};

} // namespace fb::platform::local
