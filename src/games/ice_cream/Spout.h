#pragma once

#include "games/ice_cream/IceCream.h"

namespace kukivo {

/// One of the ice box's three spouts, with its button and its stream.
class Spout {
public:
    Spout(Node& layer, int index);

    bool isPressed(Vec2 finger) const;
    bool isBusy() const { return stream.isBusy(); }
    /// Fills the container with this spout's flavour (isi rasa), which takes 2.4 s.
    void isiRasaStart(Wadah& container);

private:
    void isiRasaFinish(const Handle<Wadah>& container);

    int index;
    Sprite& button;
    Sprite& stream;
};

}  // namespace kukivo
