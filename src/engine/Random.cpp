/*
 * Wraps one generator without a lock, so draws must not overlap between threads; `randomInt` needs
 * `lowest <= highest`.
 */
#include "engine/Random.h"

#include <random>

namespace engine {
namespace {

std::mt19937 twister;

}  // namespace

void seedRandom(uint32_t seed) {
    twister.seed(seed);
}

int randomInt(int lowest, int highest) {
    return std::uniform_int_distribution(lowest, highest)(twister);
}

float randomFraction() {
    return std::uniform_real_distribution<float>()(twister);
}

}  // namespace engine
