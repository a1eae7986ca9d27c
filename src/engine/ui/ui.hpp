#pragma once

#include "engine/input/input.hpp"
#include "engine/ui/builders.hpp"
#include "engine/ui/joystick.hpp"
#include "engine/ui/layout.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/space.hpp"
