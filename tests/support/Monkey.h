#pragma once

#include <random>

#include "support/Player.h"

namespace kukivo {

/// Plays as a toddler does: taps anything, drags anything anywhere, lets go in mid-drag, and puts the game away.
class Monkey {
public:
    Monkey(Player& player, uint32_t seed) : player(player), random(seed) {}

    /// Whenever that leads off the screen, the screen is opened again.
    void play(ScreenId screen, double seconds);

    /// How long each screen is played: KUKIVO_MONKEY_SECONDS, or a short round.
    static double roundLength();

private:
    void doSomething();
    Vec2 somewhere();
    int below(int limit) { return std::uniform_int_distribution(0, limit - 1)(random); }

    Player& player;
    std::mt19937 random;
};

}  // namespace kukivo
