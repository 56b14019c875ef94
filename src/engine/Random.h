#pragma once

#include <cstdint>

namespace engine {

// The one Mersenne twister that the whole program draws from.

void seedRandom(uint32_t seed);
/// Both ends are included.
int randomInt(int lowest, int highest);
/// At least 0 and below 1.
float randomFraction();

}  // namespace engine
