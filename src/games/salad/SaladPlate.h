#pragma once

#include "games/kitchen/Utensil.h"
#include "games/salad/Salad.h"

namespace kukivo {

/// The stall's one plate, with the salad that is being made on it.
class SaladPlate : public Chained<SaladPlate, Utensil> {
public:
    using Chained::Chained;

    const Salad& dish() const { return salad; }
    bool canBeLifted() const { return plateEnabled; }

    /// Replaces the fruit that is there; leaves and dressing stay.
    void setFruit(Fruit fruit);
    /// A third leaf changes nothing.
    void addLeaf();
    /// The plate stays put until the dressing is on. Of two overlapping squeezes, the later one's dressing remains.
    void dressWith(Bottle& bottle, Dressing dressing);
    void clear();

private:
    void finishAnimasiBotol(Dressing dressing);
    void redraw();

    Salad salad;
    int saladsCleared = 0;  ///< Tells a squeeze whether its salad is still the one on the plate.
    bool plateEnabled = true;
};

}  // namespace kukivo
