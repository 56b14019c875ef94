#pragma once

#include "services/Navigation.h"

namespace kukivo {

/// Every screen of the game.
std::span<const ScreenEntry> screenTable();

}  // namespace kukivo
