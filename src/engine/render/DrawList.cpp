/*
 * Turns pictures and plain fills into transformed quads that wait to be drawn. The public add
 * methods reduce their input to an area, a source rectangle and two edge colours, and addQuad does
 * the culling, batching and storing. begin must come first in a frame, since it empties the list
 * and resets the clip to the whole visible area.
 */
#include "engine/render/DrawList.h"

namespace engine {

void DrawList::begin(Size visible, float pixelsPerUnit) {
    vertices_.clear();
    batches_.clear();
    visible_ = visible;
    clip_ = {0, 0, visible.width, visible.height};
    pixelsPerUnit_ = pixelsPerUnit;
}

void DrawList::addPicture(const Frame& frame, const Transform& toScreen, Color tint, Blend blend) {
    addQuad(frame.texture, blend, frame.painted, frame.source, toScreen, tint, tint);
}

void DrawList::addPart(const Frame& frame, Rect part, const Transform& toScreen, Color tint, Blend blend) {
    const Rect area = frame.painted.intersection(part);
    if (area.isEmpty()) return;
    const float perUnitX = frame.source.width / frame.painted.width;
    const float perUnitY = frame.source.height / frame.painted.height;
    // Design y grows upwards and source y downwards, so the vertical offset runs from the top
    // edges: at 0.05 per unit, a part that starts 4 units below the painted top moves the source
    // down by 0.2.
    const Rect source{frame.source.x + (area.x - frame.painted.x) * perUnitX,
                      frame.source.y + (frame.painted.top() - area.top()) * perUnitY, area.width * perUnitX,
                      area.height * perUnitY};
    addQuad(frame.texture, blend, area, source, toScreen, tint, tint);
}

void DrawList::addFill(Size size, const Transform& toScreen, Color left, Color right) {
    addQuad(nullptr, Blend::Normal, {0, 0, size.width, size.height}, {}, toScreen, left, right);
}

void DrawList::addQuad(const std::shared_ptr<Texture>& texture, Blend blend, Rect area, Rect source,
                       const Transform& toScreen, Color left, Color right) {
    // Culling comes before the batch test, so a hidden quad never splits a batch.
    if (toScreen.apply(area).intersection(clip_).isEmpty()) return;
    if (batches_.empty() || batches_.back().texture != texture || batches_.back().blend != blend ||
        batches_.back().clip != clip_) {
        // With 12 vertices already stored, the new batch starts at quad 3.
        batches_.push_back({texture, blend, clip_, int(vertices_.size() / 4), 0});
    }
    ++batches_.back().quads;

    const float sourceBottom = source.y + source.height;
    vertices_.push_back({toScreen.apply(Vec2{area.x, area.y}), left, {source.x, sourceBottom}});
    vertices_.push_back({toScreen.apply(Vec2{area.right(), area.y}), right, {source.right(), sourceBottom}});
    vertices_.push_back({toScreen.apply(Vec2{area.right(), area.top()}), right, {source.right(), source.y}});
    vertices_.push_back({toScreen.apply(Vec2{area.x, area.top()}), left, {source.x, source.y}});
}

}  // namespace engine
