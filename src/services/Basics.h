#pragma once

// What nearly every screen is made of.

#include <fmt/core.h>

#include <array>
#include <optional>

#include "engine/actions/Actions.h"
#include "engine/scene/Button.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"

namespace kukivo {

using namespace engine;

inline constexpr auto kFont = "fonts/Dimbo.ttf";

}  // namespace kukivo
