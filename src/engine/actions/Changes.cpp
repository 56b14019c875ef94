/*
 * Builds the actions that change a node's place, turn, scale, colour, visibility or picture. Most
 * go through `change`, which reads the node when the action begins and then turns elapsed time
 * into a progress for the function it got. What a run remembers lives in its player, so one action
 * can run on several nodes at once. `travel` and `rotateBy` also take in changes made by others
 * between their steps; the remaining changes over time write values worked out from their own
 * start.
 */
#include <cmath>

#include "engine/actions/Actions.h"
#include "engine/scene/ProgressBar.h"

namespace engine {
namespace {

/// `begin(node)` gives the function that applies a progress from 0 to 1; an ease may go a little beyond either end.
template <class Begin>
Action change(float seconds, Begin begin) {
    // `begin` runs at the start of each run, not when the action is made, so a repeated action
    // sets out from where the node is by then. A duration of 0 goes straight to progress 1 instead
    // of dividing by zero.
    return {seconds, [seconds, begin](Action::Run& run) {
                return [seconds, apply = begin(run.node)](double time) mutable {
                    apply(seconds > 0 ? float(time / seconds) : 1.f);
                };
            }};
}

template <class Apply>
Action instantly(Apply apply) {
    return change(0, [apply](Node& node) { return [apply, &node](float) { apply(node); }; });
}

/// Leads the node along `path(start, progress)`, shifted by whatever else has moved it since the start.
template <class Path>
Action travel(float seconds, Path path) {
    return change(seconds, [path](Node& node) {
        return [path, &node, start = node.position(), last = node.position(), shift = Vec2()](float t) mutable {
            // Whatever moved the node since the last step is kept as a shift. If a move by 100
            // from 0 stands at 50 and something else pushes the node to 60, the shift becomes 10
            // and the move ends at 110.
            shift += node.position() - last;
            last = path(start, t) + shift;
            node.at(last);
        };
    });
}

// Clamped because an ease can overshoot: from 0 to 255 at progress 1.1 gives 280.5, which does not
// fit the byte. Fractions are cut off, so the halfway value is 127.
uint8_t mix(uint8_t from, int to, float t) {
    return uint8_t(std::clamp(std::lerp(float(from), float(to), t), 0.f, 255.f));
}

}  // namespace

Action moveTo(float seconds, Vec2 target) {
    return travel(seconds, [target](Vec2 start, float t) {
        // `std::lerp` gives exactly the target at progress 1, where adding a scaled difference
        // could be off by a rounding error.
        return Vec2{std::lerp(start.x, target.x, t), std::lerp(start.y, target.y, t)};
    });
}

Action moveBy(float seconds, Vec2 offset) {
    return travel(seconds, [offset](Vec2 start, float t) { return start + offset * t; });
}

Action jumpBy(float seconds, Vec2 offset, float height, int jumps) {
    return travel(seconds, [=](Vec2 start, float t) {
        const float ofJump = std::fmod(t * float(jumps), 1.f);
        // A parabola that is 0 at both ends of a jump and `height` in its middle. With two jumps,
        // progress 0.25 is the top of the first, and progress 1 wraps to 0, so the node lands on
        // the offset.
        return start + offset * t + Vec2{0, 4 * height * ofJump * (1 - ofJump)};
    });
}

Action bezierBy(float seconds, Vec2 control1, Vec2 control2, Vec2 end) {
    return travel(seconds, [=](Vec2 start, float t) {
        const float u = 1 - t;
        return start + control1 * (3 * u * u * t) + control2 * (3 * u * t * t) + end * (t * t * t);
    });
}

// Goes through the plain numbers, not the shorter way round: from 350 to 10 turns back by 340
// degrees.
Action rotateTo(float seconds, float degrees) {
    return change(seconds, [degrees](Node& node) {
        return [degrees, &node, from = node.rotation()](float t) { node.rotation(std::lerp(from, degrees, t)); };
    });
}

Action rotateBy(float seconds, float degrees) {
    return change(seconds, [degrees](Node& node) {
        return [degrees, &node, start = node.rotation(), last = node.rotation()](float t) mutable {
            start += node.rotation() - last;
            last = start + degrees * t;
            node.rotation(last);
        };
    });
}

Action scaleTo(float seconds, float scale) {
    return scaleTo(seconds, scale, scale);
}

Action scaleTo(float seconds, float scaleX, float scaleY) {
    return change(seconds, [=](Node& node) {
        return [=, &node, from = node.scale()](float t) {
            node.scale(std::lerp(from.x, scaleX, t), std::lerp(from.y, scaleY, t));
        };
    });
}

Action fadeTo(float seconds, int opacity) {
    return change(seconds, [opacity](Node& node) {
        return [opacity, &node, from = uint8_t(node.opacity())](float t) { node.opacity(mix(from, opacity, t)); };
    });
}

// Starts from the opacity that the node has, so a node that is already opaque shows no change.
Action fadeIn(float seconds) {
    return fadeTo(seconds, 255);
}

Action fadeOut(float seconds) {
    return fadeTo(seconds, 0);
}

Action tintTo(float seconds, Color color) {
    return change(seconds, [color](Node& node) {
        return [color, &node, from = node.color()](float t) {
            node.color({mix(from.r, color.r, t), mix(from.g, color.g, t), mix(from.b, color.b, t)});
        };
    });
}

Action blink(float seconds, int blinks) {
    return change(seconds, [blinks](Node& node) {
        return [blinks, &node, wasVisible = node.isVisible()](float t) {
            // With two blinks the node is hidden up to progress 0.25, shown up to 0.5, and so on.
            // Only the step at progress 1 restores the visibility, so a run cut short leaves the
            // node as the last step set it.
            node.show(t >= 1 ? wasVisible : std::fmod(t * float(blinks), 1.f) >= 0.5f);
        };
    });
}

Action progressTo(float seconds, float percent) {
    return change(seconds, [percent](Node& node) {
        // On a node of another type this throws `std::bad_cast` as the action begins.
        auto& bar = dynamic_cast<ProgressBar&>(node);
        return [percent, &bar, from = bar.percent()](float t) { bar.percent(std::lerp(from, percent, t)); };
    });
}

Action animate(std::vector<Picture> frames, float secondsPerFrame) {
    const double duration = double(frames.size()) * secondsPerFrame;
    return {duration, [frames = std::move(frames), secondsPerFrame](Action::Run& run) {
                // The frames are held by reference, which works because the action outlives its
                // player.
                return [&frames, &sprite = dynamic_cast<Sprite&>(run.node), secondsPerFrame](double time) {
                    // The small addition makes up for frame times that sum to a hair less: at 0.1
                    // s a frame, 0.19995 s already shows frame 2. At the full duration the index
                    // equals the count, hence the bound to the last frame.
                    const auto index = size_t((time + 1e-4) / secondsPerFrame);
                    if (!frames.empty()) sprite.picture(frames[std::min(index, frames.size() - 1)]);
                };
            }};
}

Action placeAt(Vec2 position) {
    return instantly([position](Node& node) { node.at(position); });
}

Action appear() {
    return instantly([](Node& node) { node.show(); });
}

Action vanish() {
    return instantly([](Node& node) { node.hide(); });
}

Action toggleVisibility() {
    return instantly([](Node& node) { node.show(!node.isVisible()); });
}

Action changeZ(int z) {
    return instantly([z](Node& node) { node.z(z); });
}

Action mirror(bool flipped) {
    return instantly([flipped](Node& node) { dynamic_cast<Sprite&>(node).flip(flipped); });
}

Action removeSelf() {
    return instantly([](Node& node) { node.remove(); });
}

}  // namespace engine
