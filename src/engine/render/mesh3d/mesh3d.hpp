#pragma once

#include "engine/render/mesh3d/mesh_builders.hpp"
#include "engine/render/mesh3d/mesh_renderer.hpp"
