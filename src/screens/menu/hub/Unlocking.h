#pragma once

#include "screens/menu/hub/GameButtons.h"

namespace kukivo::hub {

/// Checks the padlocks (gembok). Every game whose stars have been reached for the first time is saved as unlocked at
/// once, and gets a cut-scene on the menu. Answers whether any does; `unfreeze` is called at the end of each.
bool cekGembok(Node& menu, GameButtons& games, const std::function<void()>& unfreeze);

}  // namespace kukivo::hub
