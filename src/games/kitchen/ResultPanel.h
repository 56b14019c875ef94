#pragma once

#include "services/Basics.h"

namespace kukivo {

/// Dims the layer and drops the result onto it: the children, a caption and five stars, of which `stars` are lit.
void showResultPanel(Node& layer, bool anyoneHappy, int stars);

}  // namespace kukivo
