#pragma once

#include "games/kitchen/AdPanels.h"

namespace kukivo {

/// Stands on the counter, and shows the advertiser's icon and the ad's title by turns.
class Tablet : public Chained<Tablet, AdPanel> {
public:
    Tablet();

    void startMoving() override;
    /// It stays, showing the icon alone.
    void giveWayToBanner() override {}

private:
    Sprite* icon;
    Label* title;
};

}  // namespace kukivo
