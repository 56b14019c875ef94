#pragma once

#include "services/GlobalVar.h"
#include "services/Motions.h"

namespace kukivo {

/// Puffs of smoke over the slots of a grill, in batches that sway to alternate sides.
class GrillSmoke {
public:
    GrillSmoke(Node& layer, int z) : layer(layer), z(z) {}

    void beginBatch() {
        const int previous = lastSmokeDirection;
        while (lastSmokeDirection == previous) lastSmokeDirection = GlobalVar::getRandom(0, 1);
    }

    /// The higher the slot's index, the later and slower its puff.
    void puff(int slot, Vec2 slotPosition, Picture picture) {
        const float lag = 0.5f * float(slot);
        auto& cloud = layer.add<Sprite>(std::move(picture)).at(slotPosition + Vec2{0, 20}).z(z).opacity(0);
        cloud.run(after(0.5f + lag, driftUp(5 + lag, 5 + lag, lastSmokeDirection == 0 ? -80 : 80)));
    }

private:
    Node& layer;
    int z;
    int lastSmokeDirection = -1;
};

}  // namespace kukivo
