#pragma once

#include "engine/particles/particle_options.hpp"
#include "engine/particles/particle_system.hpp"
