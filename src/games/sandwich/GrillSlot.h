#pragma once

#include "games/sandwich/Sandwich.h"

namespace kukivo {

/// One of the four places on the sandwich shop's grill. It is busy from a raw filling going on until that is on a plate
/// or in the bin, and its timers run on while the filling is in the player's hand.
class GrillSlot {
public:
    /// `place` is on the screen.
    GrillSlot(Node& layer, Vec2 place);

    bool isBusy() const { return busy; }
    Vec2 position() const { return rawItem.position(); }
    Sandwich::Filling content() const { return slotContent; }
    /// Cooked or burnt, as it is now.
    const Picture& picture() const { return cookedItem.picture(); }

    /// Beef starts to cook at once, an egg when it has been cracked.
    void cook(Sandwich::Filling filling);
    /// Whether the finger has taken a filling that is done. One of the next two must follow.
    bool takeItem(Vec2 finger);
    void returnItem() { cookedItem.show(); }
    void free();

private:
    void crackEgg();
    /// The cooking: the raw picture fades into the cooked one, and the timers start.
    void animFade();
    /// It becomes burnt (gosong).
    void jadiGosong();

    Sprite& crackSprite;
    Sprite& cookedItem;
    Sprite& rawItem;
    Sprite& slotDoneMark;
    Sandwich::Filling slotContent = Sandwich::Filling::None;
    bool busy = false;
};

}  // namespace kukivo
