#pragma once

#include "screens/menu/hub/Panorama.h"

namespace kukivo::hub {

/// The nine stalls that lead to the games, with their padlocks. A game's index is its number less 1.
class GameButtons {
public:
    static constexpr int kCount = 9;
    static constexpr Color kLockedColor{100, 100, 100};

    /// Adds the stalls to the panorama: open where the saved stars and flags say so, the others grey and padlocked.
    explicit GameButtons(Panorama& world);

    void startAmbientLoops();
    /// The first game whose button holds a point of the panorama.
    std::optional<int> indexAt(Vec2 point) const;
    bool isOpen(int index) const { return !padlock[index]->isVisible(); }
    void setUnlock(int index);
    /// A padlock that is hopping already goes on undisturbed.
    void hopPadlock(int index);

    /// The stall as it stands still.
    static Picture pictureOf(int index);
    static Picture padlockPicture();

private:
    void addPadlock(int index);
    void tint(int index, Color color);

    std::array<Sprite*, kCount> gameButton{};
    std::array<Sprite*, kCount> padlock{};
    Sprite* donutRing;   ///< The big wheel that turns behind the donut stall.
    Sprite* donutLabel;  ///< Its hub, which carries the padlock.
};

}  // namespace kukivo::hub
