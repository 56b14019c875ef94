#pragma once

#include "engine/scene/Particles.h"
#include "services/GlobalVar.h"

namespace kukivo {

/// How snow and leaves fall, from a line as wide as the window.
inline ParticleSettings snowfall() {
    auto settings = ParticleSettings::snow(GlobalVar::winSize.width);
    settings.speed = {40, 10};
    settings.life = {6, 3};
    settings.gravity = {0, -15};
    return settings;
}

}  // namespace kukivo
