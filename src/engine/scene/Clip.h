#pragma once

#include "engine/render/DrawList.h"
#include "engine/scene/Node.h"

namespace engine {

/// Shows its children only inside a rectangle of its own space.
class Clip : public Chained<Clip> {
public:
    explicit Clip(Rect region) : region_(region) {}

    Rect region() const { return region_; }

    void visit(DrawList& list, const Transform& parentToScreen, Color inherited) override {
        const Rect outer = list.clip();
        list.clip(outer.intersection((parentToScreen * toParent()).apply(region_)));
        Node::visit(list, parentToScreen, inherited);
        list.clip(outer);
    }

private:
    Rect region_;
};

}  // namespace engine
