#pragma once

#include "kit/bars.hpp"
#include "kit/buttons.hpp"
#include "kit/effects.hpp"
#include "kit/hand.hpp"
#include "kit/labels.hpp"
#include "kit/palette.hpp"
#include "kit/panel.hpp"
