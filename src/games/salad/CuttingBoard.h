#pragma once

#include "games/salad/Salad.h"

namespace kukivo {

/// The cutting board, which holds one fruit at a time, and its knife (pisau).
class CuttingBoard {
public:
    explicit CuttingBoard(Node& layer);

    /// Lays the whole fruit down, if the board is empty and what is held touches it.
    void dropWholeFruit(Fruit whole, Rect held);

    /// These two return what then follows the finger, or nothing if it is not there to be taken.
    Node* liftKnife(Vec2 finger);
    Node* liftCutFruit(Vec2 finger);

    /// The knife goes back to its place, by way of three chops if it was let go over a whole fruit.
    void dropKnife();
    void putCutFruitBack();
    /// Leaves the board empty.
    Fruit takeFruit();
    /// Keeps the knife in sight when something has been set down where it chops.
    void raiseKnife() { knife.raiseAbovePeers(); }

private:
    enum class State { Empty = -1, Whole = 0, Cut = 1, BeingCut = 2 };

    void startAnimasiPisau();
    void finishAnimasiPisau();

    Sprite& boardFruit;
    Sprite& knife;
    Fruit fruit = Fruit::None;
    State state = State::Empty;
};

}  // namespace kukivo
