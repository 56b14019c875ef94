#pragma once

#include <array>
#include <limits>

#include "engine/render/DrawList.h"
#include "engine/scene/Node.h"

namespace engine {

/// A value that each particle draws for itself, up to `variance` to either side.
struct Varied {
    float mean = 0;
    float variance = 0;
};

/// Red, green, blue and alpha; what is drawn is cut to the range from 0 to 1.
struct VariedColor {
    std::array<float, 4> mean{1, 1, 1, 1};
    std::array<float, 4> variance{};
};

struct ParticleSettings {
    /// Flakes that fall without end from a line of the given width.
    static ParticleSettings snow(float width);
    static ParticleSettings explosion();
    static ParticleSettings smoke();

    float duration = std::numeric_limits<float>::infinity();  ///< For how long particles are emitted.
    float perSecond = 10;
    int most = 200;  ///< Alive at one time.
    Vec2 spread;     ///< How far from the emitter a particle may start.
    Vec2 gravity;
    Varied life;
    Varied speed;
    Varied direction;  ///< In degrees, counter-clockwise from the right.
    Varied size;
    Varied spin;  ///< In degrees a second.
    VariedColor startColor;
    VariedColor endColor;
    Blend blend = Blend::Normal;
};

/// An emitter with its particles. It removes itself when it has stopped and the last one is gone.
class Particles : public Chained<Particles> {
public:
    explicit Particles(const ParticleSettings& settings);

    /// Replaces the soft white dot.
    Particles& picture(Picture picture);
    const Picture& picture() const { return picture_; }

protected:
    void draw(DrawList& list, const Transform& toScreen, Color tint) override;

private:
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        float life, size, spin;
        std::array<float, 4> startColor, endColor;
        float age = 0;
    };

    void update(float seconds);
    void emit();

    ParticleSettings settings;
    Picture picture_;
    std::vector<Particle> alive;
    float elapsed = 0;
    float due = 0;
};

}  // namespace engine
