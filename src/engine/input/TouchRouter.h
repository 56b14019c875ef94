#pragma once

#include "engine/scene/Node.h"

namespace engine {

using FingerId = int64_t;

/// Gives one finger at a time to the node that takes it. Further fingers are ignored until that one is lifted.
class TouchRouter {
public:
    void down(Node& root, FingerId finger, Vec2 point);
    void move(FingerId finger, Vec2 point);
    void up(FingerId finger, Vec2 point);
    /// Ends the touch where the finger last was.
    void cancel();
    /// Drops the touch without telling its node.
    void forget() { taker = {}; }

private:
    Handle<Node> taker;
    FingerId activeFinger = 0;
    Vec2 lastPoint;
};

}  // namespace engine
