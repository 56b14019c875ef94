#pragma once

#include "games/kitchen/AdPanels.h"

namespace kukivo {

/// The candy shop's ad panel. It always shows the house ad, whose icon pops from one side of the screen to the other.
class Television : public Chained<Television, AdPanel> {
public:
    Television();
    void startMoving() override;

private:
    Sprite& icon;
};

}  // namespace kukivo
