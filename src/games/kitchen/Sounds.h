#pragma once

#include "services/VantoAudio.h"

namespace kukivo {

// The sounds that several kitchens make. `&sTopping` is a step of a sequence.

/// A dish is set down.
inline void sDrop() {
    VantoAudio::playEffect("sfx/drop");
}

/// An ingredient lands where it belongs (nempel: to stick).
inline void sNempel() {
    VantoAudio::playEffect("sfx/nempel");
}

/// A thing goes back to where it came from (benda balik).
inline void sBendaBalik() {
    VantoAudio::playEffect("sfx/bendabalik");
}

/// The food is done (mateng).
inline void sMateng() {
    VantoAudio::playEffect("sfx/mateng");
}

/// Liquid is poured (tuang).
inline void sTuang() {
    VantoAudio::playEffect("sfx/air");
}

inline void sTopping() {
    VantoAudio::playEffect("sfx/topping");
}

inline void sTouch() {
    VantoAudio::playEffect("sfx/touch");
}

inline void sTrash() {
    VantoAudio::playEffect("sfx/trash");
}

}  // namespace kukivo
