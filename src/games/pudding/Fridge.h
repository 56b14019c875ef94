#pragma once

#include "engine/scene/ProgressBar.h"
#include "games/pudding/Pudding.h"
#include "services/VantoAudio.h"

namespace kukivo {

/// The fridge (kulkas) sets one pudding at a time, in six seconds from a tap.
class Fridge {
public:
    enum class State { Empty = 0, Loaded = 1, Chilling = 2, Ready = 3 };

    explicit Fridge(Node& layer);

    State state() const { return state_; }
    Rect box() const { return body.box(); }
    const Pudding& dish() const { return pudding; }

    void load(const Pudding& poured);
    void startAnimasiKulkas();
    /// Returns the ready pudding's sprite, to be dragged until `putBack` or `unload`.
    Sprite& lift() { return fridgeDish.z(3); }
    void putBack();
    void unload();

private:
    void finishAnimasiKulkas();

    State state_ = State::Empty;
    Pudding pudding;
    EffectId loopSoundId = kNoSound;
    Sprite& chillBarBackground;
    ProgressBar& chillBar;
    Sprite& body;
    std::array<Sprite*, 3> frost;  ///< From thin to thick.
    Sprite& fridgeDish;
    Sprite& chillOverlay;  ///< Fades the pudding in over its mould.
    Sprite& fridgeDoor;
    Sprite& doneMark;
};

}  // namespace kukivo
