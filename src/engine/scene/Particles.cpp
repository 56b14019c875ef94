/*
 * Emits, moves and draws short-lived pictures from one node. An action set up in the constructor
 * calls update() in each frame, which emits what is due, moves the particles and drops those whose
 * life is over; draw() then derives colour, size and turn from each one's age. Positions are in
 * the emitter's space, so moving the node moves its living particles as well.
 */
#include "engine/scene/Particles.h"

#include <cmath>
#include <numbers>

#include "engine/Engine.h"
#include "engine/Random.h"
#include "engine/actions/Actions.h"
#include "engine/render/PictureCache.h"

namespace engine {
namespace {

constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180;

float pick(Varied value) {
    // A mean of 40 with a variance of 10 gives 30 to 50.
    return value.mean + value.variance * (2 * randomFraction() - 1);
}

std::array<float, 4> pickColor(const VariedColor& color) {
    std::array<float, 4> picked{};
    for (size_t i = 0; i < picked.size(); ++i)
        picked[i] = std::clamp(pick({color.mean[i], color.variance[i]}), 0.f, 1.f);
    return picked;
}

}  // namespace

// Lives of at least 30 seconds at the default ten flakes a second reach the default limit of 200
// after about 20 seconds; from then on new flakes wait for old ones to end. In 40 seconds a flake
// of mean speed falls about 1000 units: 200 from its speed and 800 from gravity.
ParticleSettings ParticleSettings::snow(float width) {
    return {.spread = {width / 2, 0},
            .gravity = {0, -1},
            .life = {40, 10},
            .speed = {5, 1},
            .direction = {-90, 6},
            .size = {14, 5},
            .endColor = {{1, 1, 1, 0.2f}}};
}

// A tenth of a second at 2000 a second makes about 200 particles, the default limit, thrown in all
// directions.
ParticleSettings ParticleSettings::explosion() {
    return {.duration = 0.1f,
            .perSecond = 2000,
            .life = {3, 2},
            .speed = {80, 50},
            .direction = {0, 180},
            .size = {28, 12},
            .spin = {0, 180},
            .startColor = {{1, 0.8f, 0.3f, 1}},
            .endColor = {{1, 0.5f, 0.2f, 0}}};
}

ParticleSettings ParticleSettings::smoke() {
    return {.perSecond = 40,
            .spread = {20, 0},
            .life = {2, 0.5f},
            .speed = {25, 20},
            .direction = {90, 8},
            .size = {56, 12},
            .startColor = {{0.95f, 0.95f, 0.95f, 0.7f}},
            .endColor = {{0.6f, 0.6f, 0.6f, 0}}};
}

Particles::Particles(const ParticleSettings& settings)
    : settings(settings), picture_(Engine::get().pictures().softDot()) {
    run(everyFrame([this](float seconds) { update(seconds); }));
}

Particles& Particles::picture(Picture picture) {
    // Null keeps the current picture, since draw() uses it without a check.
    if (picture) picture_ = std::move(picture);
    return *this;
}

void Particles::emit() {
    const float direction = pick(settings.direction) * kRadiansPerDegree;
    alive.push_back({
        .position = {pick({0, settings.spread.x}), pick({0, settings.spread.y})},
        .velocity = Vec2{std::cos(direction), std::sin(direction)} * pick(settings.speed),
        .life = pick(settings.life),
        .size = pick(settings.size),
        .spin = pick(settings.spin),
        .startColor = pickColor(settings.startColor),
        .endColor = pickColor(settings.endColor),
    });
}

void Particles::update(float seconds) {
    // Fractions carry over: ten a second at 60 frames a second add a sixth each time, so one
    // particle appears about every sixth frame.
    if (elapsed < settings.duration) due += seconds * settings.perSecond;
    elapsed += seconds;
    for (; due >= 1; --due) {
        // What is due is used up even when there is no room, so no burst follows once places come
        // free.
        if (int(alive.size()) < settings.most) emit();
    }
    for (auto& particle : alive) {
        particle.age += seconds;
        particle.velocity += settings.gravity * seconds;
        particle.position += particle.velocity * seconds;
    }
    // Done after ageing and before drawing, so draw() never sees an age that has reached the life.
    // This keeps its fraction below 1 and also weeds out lives of zero or less, by which it would
    // divide.
    std::erase_if(alive, [](const Particle& particle) { return particle.age >= particle.life; });
    if (alive.empty() && elapsed >= settings.duration) remove();
}

void Particles::draw(DrawList& list, const Transform& toScreen, Color tint) {
    const Vec2 middle = picture_->size.middle();
    for (const auto& particle : alive) {
        const auto channel = [&](size_t i) {
            return uint8_t(255 * std::lerp(particle.startColor[i], particle.endColor[i], particle.age / particle.life));
        };
        // Only the width sets the zoom, and the height follows in proportion.
        const float zoom = particle.size / picture_->size.width;
        const float turn = particle.spin * particle.age * kRadiansPerDegree;
        const float cosine = zoom * std::cos(turn);
        const float sine = zoom * std::sin(turn);
        // Read from the right: the picture's middle goes to the origin, so that it turns about
        // itself, and then to the particle's place.
        const Transform place = Transform{cosine, -sine, sine, cosine, particle.position.x, particle.position.y} *
                                Transform{1, 0, 0, 1, -middle.x, -middle.y};
        list.addPicture(*picture_, toScreen * place, Color{channel(0), channel(1), channel(2), channel(3)} * tint,
                        settings.blend);
    }
}

}  // namespace engine
