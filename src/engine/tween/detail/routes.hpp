#pragma once

#include "engine/tween/detail/timeline.hpp"
#include "engine/tween/tween.hpp"

/// The ways of getting from a start value to an end value other than straight.
namespace fb::tween::routes {

using Route = ValueTimeline::Route;

Route jump(Vec4 start, Vec4 end, const JumpOptions& options);
Route path(std::vector<Vec3> points, bool smooth);
Route punch(Vec4 rest, Vec3 amount, float duration, const PunchOptions& options);
Route shake(Vec4 rest, float duration, const ShakeOptions& options);

} // namespace fb::tween::routes
