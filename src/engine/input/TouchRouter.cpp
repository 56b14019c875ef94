#include "engine/input/TouchRouter.h"

#include <utility>

namespace engine {
namespace {

void listFrontToBack(Node& node, std::vector<Handle<Node>>& list) {
    if (!node.isVisible()) return;
    for (auto child = node.children().rbegin(); child != node.children().rend(); ++child)
        listFrontToBack(**child, list);
    list.emplace_back(node);
}

}  // namespace

void TouchRouter::down(Node& root, FingerId finger, Vec2 point) {
    // The same finger coming down again means that its lifting was lost.
    if (finger == activeFinger) cancel();
    if (taker) return;

    std::vector<Handle<Node>> candidates;
    listFrontToBack(root, candidates);
    for (const auto& candidate : candidates) {
        if (!candidate || !candidate->onTouchBegan(point)) continue;
        taker = candidate;
        activeFinger = finger;
        lastPoint = point;
        return;
    }
}

void TouchRouter::move(FingerId finger, Vec2 point) {
    if (!taker || finger != activeFinger) return;
    lastPoint = point;
    taker->onTouchMoved(point);
}

void TouchRouter::up(FingerId finger, Vec2 point) {
    if (taker && finger == activeFinger) std::exchange(taker, {})->onTouchEnded(point);
}

void TouchRouter::cancel() {
    if (taker) std::exchange(taker, {})->onTouchCancelled(lastPoint);
}

}  // namespace engine
