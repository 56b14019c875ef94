/*
 * Keeps the tree of nodes, hands placement and colour down it for drawing, and steps its actions.
 * Removal has two stages: remove() makes a whole branch absent and idle and parks it in a list
 * shared by all nodes, and destroyRemoved() frees it later. Until then, code still running inside
 * a removed node can finish. Drawing relies on the children staying sorted by z, which insert()
 * ensures.
 */
#include "engine/scene/Node.h"

#include <cmath>
#include <numbers>
#include <utility>

#include "engine/actions/Actions.h"

namespace engine {
namespace {

constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180;

std::vector<std::unique_ptr<Node>> removedNodes;

}  // namespace

// Handles and the list in advance() may outlive the node; these shared flags tell them not to
// touch it.
Node::~Node() {
    *present_ = false;
    for (const auto& running : actions_) running->stopped = true;
}

void Node::insert(std::unique_ptr<Node> child) {
    child->parent_ = this;
    // The upper bound lies after all peers of equal z: among -1, 0, 0, 3 a new 0 goes just before
    // the 3.
    const auto place = std::ranges::upper_bound(children_, child->z_, {}, [](const auto& peer) { return peer->z_; });
    children_.insert(place, std::move(child));
}

// Needs a parent. The pointer is moved out before the erase, which would otherwise destroy this
// node.
std::unique_ptr<Node> Node::leaveParent() {
    auto& peers = std::exchange(parent_, nullptr)->children_;
    const auto place = std::ranges::find(peers, this, &std::unique_ptr<Node>::get);
    auto self = std::move(*place);
    peers.erase(place);
    return self;
}

// Covers the whole branch, so handles to nodes deep inside it turn false too, though the objects
// still exist.
void Node::retire() {
    *present_ = false;
    stopWhere([](const RunningAction&) { return true; });
    for (const auto& child : children_) child->retire();
}

void Node::remove() {
    if (!parent_) return;
    retire();
    removedNodes.push_back(leaveParent());
}

void Node::removeChildren() {
    while (!children_.empty()) children_.back()->remove();
}

void Node::destroyRemoved() {
    // The old list is emptied as a temporary, so a destructor that removes another node adds to a
    // fresh list.
    std::exchange(removedNodes, {});
}

Node* Node::childNamed(std::string_view name) const {
    const auto found = std::ranges::find_if(children_, [name](const auto& child) { return child->name_ == name; });
    return found == children_.end() ? nullptr : found->get();
}

Node& Node::at(Vec2 position) {
    position_ = position;
    return *this;
}

Node& Node::z(int z) {
    if (std::exchange(z_, z) != z) raiseAbovePeers();
    return *this;
}

void Node::raiseAbovePeers() {
    // The parent is read first because leaveParent() clears it. Inserting again puts the node
    // after its peers of equal z.
    if (Node* owner = parent_) owner->insert(leaveParent());
}

Node& Node::size(Size size) {
    size_ = size;
    return *this;
}

Node& Node::anchor(Vec2 anchor) {
    anchor_ = anchor;
    return *this;
}

Node& Node::scale(float x, float y) {
    scale_ = {x, y};
    return *this;
}

Node& Node::rotation(float degrees) {
    rotation_ = degrees;
    return *this;
}

Node& Node::skewX(float degrees) {
    skewX_ = degrees;
    return *this;
}

Node& Node::opacity(int opacity) {
    // Without the clamp, 300 would wrap round to 44.
    tint_.a = uint8_t(std::clamp(opacity, 0, 255));
    return *this;
}

Node& Node::color(Color color) {
    tint_ = {color.r, color.g, color.b, tint_.a};
    return *this;
}

Node& Node::cascade() {
    cascades_ = true;
    return *this;
}

Node& Node::show(bool visible) {
    visible_ = visible;
    return *this;
}

Node& Node::name(std::string name) {
    name_ = std::move(name);
    return *this;
}

// A point is skewed first, then scaled, then turned, and moved last.
Transform Node::toParent() const {
    Transform map{scale_.x, 0, 0, scale_.y};
    if (skewX_ != 0) map = map * Transform{1, 0, std::tan(skewX_ * kRadiansPerDegree), 1};
    if (rotation_ != 0) {
        const float sine = std::sin(rotation_ * kRadiansPerDegree);
        const float cosine = std::cos(rotation_ * kRadiansPerDegree);
        map = Transform{cosine, -sine, sine, cosine} * map;
    }
    // The map has no shift yet, so this finds where the anchor lands and moves it onto the
    // position. A node of 100 by 40, anchored at its centre, doubled and placed at (300, 200), has
    // its corner at (200, 160).
    const Vec2 corner = position_ - map.apply(Vec2{anchor_.x * size_.width, anchor_.y * size_.height});
    map.tx = corner.x;
    map.ty = corner.y;
    return map;
}

Transform Node::toScreen() const {
    return parent_ ? parent_->toScreen() * toParent() : toParent();
}

Rect Node::box() const {
    return toParent().apply(Rect{0, 0, size_.width, size_.height});
}

// The point is taken back into the node's own space, so a turned node is tested by its real
// outline, not by its bounding box.
bool Node::covers(Vec2 screenPoint) const {
    return Rect{0, 0, size_.width, size_.height}.contains(fromScreen(screenPoint));
}

void Node::visit(DrawList& list, const Transform& parentToScreen, Color inherited) {
    if (!visible_ || scale_.x == 0 || scale_.y == 0) return;
    const Transform map = parentToScreen * toParent();
    const Color tint = tint_ * inherited;
    // Without cascading, children start from white, which also stops any tint that came from
    // further up.
    const Color handedDown = cascades_ ? tint : kWhite;
    auto child = children_.begin();
    for (; child != children_.end() && (*child)->z_ < 0; ++child) (*child)->visit(list, map, handedDown);
    // Full transparency skips only the node's own drawing; children that do not inherit it still
    // show.
    if (tint.a > 0) draw(list, map, tint);
    for (; child != children_.end(); ++child) (*child)->visit(list, map, handedDown);
}

void Node::run(Action action, int tag) {
    actions_.push_back(std::make_shared<RunningAction>(RunningAction{{*this}, std::move(action), tag}));
}

void Node::schedule(float seconds, std::function<void()> callback) {
    run(forever(delay(seconds), std::move(callback)));
    actions_.back()->isSchedule = true;
}

void Node::stopWhere(const std::function<bool(const RunningAction&)>& matches) {
    // The assignment both marks and selects: the mark reaches copies held by advance(), and the
    // result erases the entry here.
    std::erase_if(actions_, [&](const auto& running) { return running->stopped = matches(*running); });
}

void Node::stopActions() {
    stopWhere([](const RunningAction& running) { return !running.isSchedule; });
}

void Node::stopAction(int tag) {
    stopWhere([tag](const RunningAction& running) { return !running.isSchedule && running.tag == tag; });
}

void Node::unschedule() {
    stopWhere([](const RunningAction& running) { return running.isSchedule; });
}

bool Node::isBusy() const {
    return std::ranges::any_of(actions_, [](const auto& running) { return !running->isSchedule; });
}

void Node::collectActions(std::vector<std::shared_ptr<RunningAction>>& all) const {
    all.insert(all.end(), actions_.begin(), actions_.end());
    for (const auto& child : children_) child->collectActions(all);
}

void Node::advance(double seconds) {
    // Callbacks change the tree, so the frame works from a list made beforehand; what they start waits for the next.
    std::vector<std::shared_ptr<RunningAction>> all;
    collectActions(all);
    for (const auto& running : all) {
        // An earlier callback in this frame may have stopped it.
        if (running->stopped) continue;
        if (!running->player) running->player = running->action.start(*running);
        running->elapsed += seconds;
        const bool isOver = running->action.isOverAt(running->elapsed);
        // The last step lands exactly on the end: 0.25 seconds plus a frame of 0.1 gives an action
        // of 0.3 seconds 0.3, not 0.35.
        running->player(isOver ? running->action.duration() : running->elapsed);
        // If the last step stopped the action, stopWhere() has already dealt with its entry.
        if (isOver && !running->stopped) std::erase(running->node.actions_, running);
    }
}

}  // namespace engine
