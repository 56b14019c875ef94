#pragma once

#include "services/Basics.h"

namespace kukivo {

// Pictures that several screens choose by the same rule.

enum class Mood {
    Idle,
    Sebal,   ///< Annoyed.
    Senang,  ///< Happy.
};

/// Frames (1 to 4) of a child (1 to 6), in outfit B once that has been bought.
std::vector<Picture> childFrames(int child, Mood mood, const std::vector<int>& frames);

/// The game's title in the present language; the fancy one when that store item is in use.
Picture titlePicture(std::string_view folder = "");

}  // namespace kukivo
