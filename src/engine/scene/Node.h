#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Geometry.h"
#include "engine/actions/Action.h"

namespace engine {

class DrawList;

enum class Key { Back = 6 };

/// A thing in a scene. It owns its children and its actions. Children are placed from its lower left corner and drawn
/// by z, then in order of adding; a negative z lies behind the parent.
class Node {
public:
    Node() = default;
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    virtual ~Node();

    template <class T = Node, class... Arguments>
    T& add(Arguments&&... arguments) {
        return adopt(std::make_unique<T>(std::forward<Arguments>(arguments)...));
    }
    template <class T>
    T& adopt(std::unique_ptr<T> child) {
        T& added = *child;
        insert(std::move(child));
        return added;
    }
    /// Leaves the parent and stops acting at once, but lives until the frame ends: a callback may remove its own node.
    void remove();
    void removeChildren();
    Node* parent() const { return parent_; }
    const std::vector<std::unique_ptr<Node>>& children() const { return children_; }
    Node* childNamed(std::string_view name) const;

    Vec2 position() const { return position_; }
    Node& at(Vec2 position);
    int z() const { return z_; }
    /// A node whose z changes goes on top of its new peers.
    Node& z(int z);
    void raiseAbovePeers();
    Size size() const { return size_; }
    Node& size(Size size);
    /// The point, from (0, 0) to (1, 1), that stands at the position and about which the node turns.
    Vec2 anchor() const { return anchor_; }
    Node& anchor(Vec2 anchor);
    Vec2 scale() const { return scale_; }
    Node& scale(float both) { return scale(both, both); }
    Node& scale(float x, float y);
    /// In degrees, clockwise.
    float rotation() const { return rotation_; }
    Node& rotation(float degrees);
    Node& skewX(float degrees);
    int opacity() const { return tint_.a; }
    Node& opacity(int opacity);
    Color color() const { return {tint_.r, tint_.g, tint_.b}; }
    Node& color(Color color);
    /// Lets colour and opacity reach the children.
    Node& cascade();
    bool isVisible() const { return visible_; }
    Node& show(bool visible = true);
    Node& hide() { return show(false); }
    const std::string& name() const { return name_; }
    Node& name(std::string name);

    /// The bounding box in the parent's space.
    Rect box() const;
    Transform toParent() const;
    Transform toScreen() const;
    Vec2 fromScreen(Vec2 point) const { return toScreen().undo(point); }
    /// Whether the node's own rectangle holds a point of the screen.
    bool covers(Vec2 screenPoint) const;

    /// The action takes its first step in the next frame in which the node is on stage.
    void run(Action action, int tag = 0);
    void stopActions();
    void stopAction(int tag);
    bool isBusy() const;
    /// Calls back every `seconds`. Schedules are apart from actions: they make no node busy and outlive stopActions.
    void schedule(float seconds, std::function<void()> callback);
    void unschedule();

    /// Whoever answers true gets the rest of the touch. Nodes are asked from front to back, children before parents.
    virtual bool onTouchBegan(Vec2 /*screenPoint*/) { return false; }
    virtual void onTouchMoved(Vec2 /*screenPoint*/) {}
    virtual void onTouchEnded(Vec2 /*screenPoint*/) {}
    virtual void onTouchCancelled(Vec2 screenPoint) { onTouchEnded(screenPoint); }
    /// These two reach the direct children of the running scene.
    virtual void onKeyPressed(Key) {}
    /// The scene is being replaced, or the program goes to the background or ends: the last chance to save.
    virtual void onInterrupted() {}

    /// Adds this node and all below it to the list.
    virtual void visit(DrawList& list, const Transform& parentToScreen, Color inherited = kWhite);
    /// Lets time pass for this node and all below it.
    void advance(double seconds);
    /// Destroys the nodes removed so far. The stage calls it when no callback is running.
    static void destroyRemoved();

protected:
    virtual void draw(DrawList&, const Transform& /*toScreen*/, Color /*tint*/) {}

private:
    template <class>
    friend class Handle;

    void insert(std::unique_ptr<Node> child);
    std::unique_ptr<Node> leaveParent();
    void retire();
    void collectActions(std::vector<std::shared_ptr<RunningAction>>& all) const;
    void stopWhere(const std::function<bool(const RunningAction&)>& matches);

    Node* parent_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;  ///< In drawing order.
    std::vector<std::shared_ptr<RunningAction>> actions_;
    std::shared_ptr<bool> present_ = std::make_shared<bool>(true);
    std::string name_;
    Vec2 position_;
    Vec2 anchor_;
    Vec2 scale_{1, 1};
    Size size_;
    float rotation_ = 0;
    float skewX_ = 0;
    int z_ = 0;
    Color tint_;
    bool visible_ = true;
    bool cascades_ = false;
};

/// Refers to a node that may be removed meanwhile, and is false from then on.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(T& node) : node(&node), present(static_cast<Node&>(node).present_) {}

    T* get() const { return present && *present ? node : nullptr; }
    explicit operator bool() const { return get() != nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }

private:
    T* node = nullptr;
    std::shared_ptr<const bool> present;
};

/// Makes the setters of `Base` return `Self`, so that `add<Sprite>(picture).at(place).z(3)` is still a Sprite.
template <class Self, class Base = Node>
class Chained : public Base {
public:
    using Base::anchor, Base::color, Base::name, Base::opacity, Base::rotation, Base::scale, Base::size, Base::z;
    using Base::Base;

    Self& at(Vec2 position) { return self(Node::at(position)); }
    Self& z(int z) { return self(Node::z(z)); }
    Self& size(Size size) { return self(Node::size(size)); }
    Self& anchor(Vec2 anchor) { return self(Node::anchor(anchor)); }
    Self& scale(float both) { return self(Node::scale(both)); }
    Self& scale(float x, float y) { return self(Node::scale(x, y)); }
    Self& rotation(float degrees) { return self(Node::rotation(degrees)); }
    Self& skewX(float degrees) { return self(Node::skewX(degrees)); }
    Self& opacity(int opacity) { return self(Node::opacity(opacity)); }
    Self& color(Color color) { return self(Node::color(color)); }
    Self& show(bool visible = true) { return self(Node::show(visible)); }
    Self& hide() { return self(Node::hide()); }
    Self& name(std::string name) { return self(Node::name(std::move(name))); }

private:
    static Self& self(Node& node) { return static_cast<Self&>(node); }
};

}  // namespace engine
