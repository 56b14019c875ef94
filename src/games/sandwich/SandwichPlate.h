#pragma once

#include "games/sandwich/Sandwich.h"

namespace kukivo {

/// A sandwich in the making. The sprite is its bottom slice, and the other layers are its children. The china is
/// painted on the counter, so an empty plate is hidden, but it keeps its box.
class SandwichPlate : public Chained<SandwichPlate, Sprite> {
public:
    /// `home` is on the screen.
    explicit SandwichPlate(Vec2 home);

    const Sandwich& dish() const { return sandwich; }
    bool canBePickedUp() const { return plateEnabled; }
    /// Whether that is the layer that comes next.
    bool needs(Sandwich::Level layer) const { return int(layer) == int(sandwich.stackLevel) + 1; }

    /// Lays on the next layer: a slice, the lettuce or the tomato.
    void addLayer(Picture picture);
    void addFilling(Sandwich::Filling filling, Picture picture);
    /// The sauce appears in step with a bottle's squeeze. Returns what to call when the squeeze is done.
    std::function<void()> startSauce(Sandwich::Sauce sauce);
    void empty();

    const Vec2 home;

private:
    void finishAnimasiBotol(Sandwich::Sauce sauce);

    Sandwich sandwich;
    Handle<Sprite> sauceLayer;
    bool plateEnabled = true;  ///< False while a bottle pours onto it.
};

}  // namespace kukivo
