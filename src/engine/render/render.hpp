#pragma once

// What a game needs to show things in the world. Whoever paints by hand adds `painter.hpp`.

#include "engine/render/camera.hpp"
#include "engine/render/line_renderer.hpp"
#include "engine/render/render_target.hpp"
#include "engine/render/shape_renderer.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/render/text_renderer.hpp"
