#pragma once

#include "engine/ui/text.hpp"
#include "games/toys/timing_taps/glider.hpp"

namespace fb::timing_taps {

/// Drops a cookie into a box, and brings a new one of each.
class CookieTap : public Glider {
public:
    static constexpr float boxRestX = 0.08f;

    void OnClickTapCookieFun() { run(drop()); }

    int Count = 0;
    Ref<Object> target;
    Ref<Text> CookieMatchText;

private:
    Routine drop();
    Routine IsCorrectPosToMove();
    Routine StartAgain2();
};

} // namespace fb::timing_taps
