#pragma once

#include "engine/core/clock.hpp"
#include "engine/core/color.hpp"
#include "engine/core/lifecycle.hpp"
#include "engine/core/object.hpp"
#include "engine/core/random.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/screen.hpp"
#include "engine/core/template.hpp"
