/*
 * Packs boxes into rows with a moving cursor and a running extent, which already includes the gap
 * after the last box.
 */
#pragma once

#include <algorithm>

#include "pack/Bitmap.h"

namespace pack {

/// Hands out places from left to right, row after row.
class Shelves {
public:
    static constexpr int kWidth = 1400;
    static constexpr int kGap = 12;

    Box place(int width, int height) {
        // After one 700-wide box x is 724, so a second needs 1436 and wraps; a row's first box
        // never wraps, however wide.
        if (x > kGap && x + width + kGap > kWidth) {
            x = kGap;
            y = extent.height;
        }
        const Box box{x, y, width, height};
        x += width + kGap;
        extent.width = std::max(extent.width, x);
        extent.height = std::max(extent.height, y + height + kGap);
        return box;
    }

    Box extent{0, 0, kGap, kGap};

private:
    int x = kGap;
    int y = kGap;
};

}  // namespace pack
