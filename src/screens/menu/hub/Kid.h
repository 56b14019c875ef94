#pragma once

#include "services/Basics.h"

namespace kukivo::hub {

/// One of the children who stand about in the panorama, and dance when they are tapped.
class Kid : public Chained<Kid, Sprite> {
public:
    static constexpr int kCount = 6;

    /// From 0.
    explicit Kid(int index);

    /// Answers whether the tap, in the parent's space, has started a dance.
    bool takesTap(Vec2 point);

private:
    Picture frameIdle() const;
    Action getAnimasiCharaIdle() const;    ///< The character's idle animation.
    Action getAnimasiCharaSenang() const;  ///< Its happy one.
    Action danceSteps() const;
    void animIdle();

    int index;
    bool kidTapReady = true;
};

}  // namespace kukivo::hub
