#pragma once

#include "services/VantoAudio.h"

namespace kukivo {

/// A sizzle that starts again and again, each time cutting off the one before, until its actions are stopped.
class CookingSound : public Node {
public:
    /// Does nothing while it is already going.
    void start(const std::string& sound, float period) {
        if (!isBusy()) run(forever([this, sound] { suaraLoop(sound); }, delay(period)));
    }

private:
    /// One round of the sound (suara).
    void suaraLoop(const std::string& sound) {
        VantoAudio::stop(loopSoundId);
        loopSoundId = VantoAudio::playEffect(sound);
    }

    EffectId loopSoundId = kNoSound;
};

}  // namespace kukivo
