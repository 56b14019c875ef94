#pragma once

#include <array>
#include <vector>

#include "engine/render/Picture.h"

namespace engine {

enum class Blend { Normal, Additive };

/// The quads of one frame, in design units. Consecutive quads that share texture, blending and clip make one batch,
/// which is one draw call; quads wholly outside the clip are left out.
class DrawList {
public:
    struct Vertex {
        Vec2 position;
        Color color;
        Vec2 source;
    };

    struct Batch {
        std::shared_ptr<Texture> texture;  ///< Null for plain colour.
        Blend blend;
        Rect clip;
        int firstQuad;
        int quads;
    };

    void begin(Size visible, float pixelsPerUnit);

    void addPicture(const Frame& frame, const Transform& toScreen, Color tint, Blend blend = Blend::Normal);
    /// Only what lies in `part` of the frame's untrimmed rectangle.
    void addPart(const Frame& frame, Rect part, const Transform& toScreen, Color tint, Blend blend);
    void addFill(Size size, const Transform& toScreen, Color left, Color right);

    Rect clip() const { return clip_; }
    void clip(Rect region) { clip_ = region; }
    float pixelsPerUnit() const { return pixelsPerUnit_; }
    Size visible() const { return visible_; }
    /// Four to a quad: lower left, lower right, upper right, upper left.
    const std::vector<Vertex>& vertices() const { return vertices_; }
    const std::vector<Batch>& batches() const { return batches_; }

private:
    void addQuad(const std::shared_ptr<Texture>& texture, Blend blend, Rect area, Rect source,
                 const Transform& toScreen, Color left, Color right);

    std::vector<Vertex> vertices_;
    std::vector<Batch> batches_;
    Size visible_;
    Rect clip_;
    float pixelsPerUnit_ = 1;
};

}  // namespace engine
