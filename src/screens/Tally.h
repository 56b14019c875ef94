#pragma once

#include "services/Basics.h"

namespace kukivo {

/// A panel with a number in the top right corner: the coin balance or the star total.
class Tally {
public:
    /// Adds the panel and its label to the layer, showing the saved number.
    static Tally coins(Node& layer, int z, float labelHeight = 49);
    static Tally stars(Node& layer, int z);

    void show(int value);
    /// The entrance that it has on every screen.
    void popIn();
    void run(const Action& action);
    void moveDown(float distance);
    void z(int z);

    Sprite& panel;
    Label& label;

private:
    Tally(Node& layer, const char* picture, float x, Size labelBox, int z, int digits, int value);

    int digits;
};

}  // namespace kukivo
