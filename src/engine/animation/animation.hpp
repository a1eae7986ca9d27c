#pragma once

#include "engine/animation/animator.hpp"
#include "engine/animation/clip.hpp"
