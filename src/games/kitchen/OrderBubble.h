#pragma once

#include "engine/scene/ProgressBar.h"
#include "games/kitchen/ShopSettings.h"
#include "services/Basics.h"

namespace kukivo {

/// The speech bubble over one customer place, and the heart of patience beside it.
class OrderBubble {
public:
    OrderBubble(Node& layer, const ShopSettings& shop, int place);

    /// Shows the bubble and starts the heart draining. Returns the empty node that the order is drawn into.
    Node& open(float heartDrainTime);
    void close();
    /// The same, but the empty heart blinks before it goes.
    void closeUnserved();
    void blinkOrder();
    void raiseAbovePeers() { bubble.raiseAbovePeers(); }
    Rect box() const { return bubble.box(); }
    bool isShown() const { return bubble.isVisible(); }
    float patience() const { return patienceHeart.percent(); }

private:
    Sprite& bubble;
    Sprite& emptyHeart;
    ProgressBar& patienceHeart;
    Node* order = nullptr;
};

}  // namespace kukivo
