#pragma once

/// Splines. An edge that is drawn as far as the finger has come:
///
///     Spline& path = addSpline(edge, {.points = {{0, 0}, {2, 3}}});
///     SplineRenderer& tube = addSplineRenderer(edge, {.width = 0.28f});
///     tube.setClip(0, path.project(finger).percent);
#include "engine/spline/follower.hpp"
#include "engine/spline/node.hpp"
#include "engine/spline/spline.hpp"
#include "engine/spline/spline_renderer.hpp"
