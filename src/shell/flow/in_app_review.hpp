#pragma once

#include "engine/core/object.hpp"

namespace fb {

/// Asks the store for its review sheet. The overlay carries the one that games use.
class InAppReview : public Component {
public:
    static inline Ref<InAppReview> Instance;
    /// 1 under this key means that the player is never asked for a rating again.
    static constexpr char ratedKey[] = "RateUsTrue";

    void ShowInGameRating();

private:
    void awake() override;
    void onPrepared(bool succeeded);
    void onFinished(bool succeeded);
};

} // namespace fb
