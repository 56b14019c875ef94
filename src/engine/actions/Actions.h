#pragma once

#include <vector>

#include "engine/actions/Action.h"
#include "engine/render/Picture.h"

namespace engine {

// Putting actions together. Time left over from one step goes to the next, so long loops do not drift.

Action sequence(std::vector<Action> steps);
Action together(std::vector<Action> parts);
Action repeat(int times, Action body);

template <class... Steps>
Action sequence(Action first, Steps... rest) {
    return sequence(std::vector<Action>{std::move(first), Action(std::move(rest))...});
}

/// Starts all at once and lasts as long as the longest.
template <class... Parts>
Action together(Action first, Parts... rest) {
    return together(std::vector<Action>{std::move(first), Action(std::move(rest))...});
}

template <class... Steps>
Action repeat(int times, Action first, Action second, Steps... rest) {
    return repeat(times, sequence(std::move(first), std::move(second), std::move(rest)...));
}

Action forever(Action body);

template <class... Steps>
Action forever(Action first, Action second, Steps... rest) {
    return forever(sequence(std::move(first), std::move(second), std::move(rest)...));
}

Action delay(float seconds);
Action after(float seconds, Action then);
/// Calls back once a frame, without end.
Action everyFrame(std::function<void(float seconds)> callback);

// Moves, jumps and turns-by that run together on one node add up, also with changes made from outside meanwhile.
// Alone, every "to" ends exactly on its target.

Action moveTo(float seconds, Vec2 target);
Action moveBy(float seconds, Vec2 offset);
Action jumpBy(float seconds, Vec2 offset, float height, int jumps = 1);
/// A cubic curve; all three points are relative to the start.
Action bezierBy(float seconds, Vec2 control1, Vec2 control2, Vec2 end);
Action rotateTo(float seconds, float degrees);
Action rotateBy(float seconds, float degrees);
Action scaleTo(float seconds, float scale);
Action scaleTo(float seconds, float scaleX, float scaleY);
Action fadeTo(float seconds, int opacity);
Action fadeIn(float seconds);
Action fadeOut(float seconds);
Action tintTo(float seconds, Color color);
/// Hidden for the first half of each blink. Ends with the visibility that it found.
Action blink(float seconds, int blinks);
/// For a ProgressBar.
Action progressTo(float seconds, float percent);
/// For a Sprite, which keeps the last frame.
Action animate(std::vector<Picture> frames, float secondsPerFrame);

// Steps that take no time.

Action placeAt(Vec2 position);
Action appear();
Action vanish();
Action toggleVisibility();
Action changeZ(int z);
/// For a Sprite.
Action mirror(bool flipped);
Action removeSelf();

// Eases, for a single change.

Action sineIn(Action change);
Action sineOut(Action change);
Action sineInOut(Action change);
Action backIn(Action change);
Action backOut(Action change);
Action bounceOut(Action change);

}  // namespace engine
