#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/render/Image.h"

namespace engine {

/// In pixels from the top left corner; `right` and `bottom` lie just outside.
struct RoundedBox {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    std::array<float, 4> radii{};  ///< Clockwise from the top left corner.

    int width() const { return right - left; }
    int height() const { return bottom - top; }
    /// How much of a pixel lies inside, from 0 to 1.
    float coverage(int x, int y) const;
};

/// Paints what a web page is made of onto opaque pixels, which start white.
class PageCanvas {
public:
    struct Edge {
        int width = 0;
        Color color;
    };

    PageCanvas(std::span<Color> pixels, int width);

    RoundedBox whole() const { return {0, 0, width, int(pixels.size()) / width}; }
    void pushClip(const RoundedBox& clip) { clips.push_back(clip); }
    void popClip();

    void fill(const RoundedBox& box, Color color);
    /// The edges lie inside the box, and are given clockwise from the top one.
    void outline(const RoundedBox& box, const std::array<Edge, 4>& edges);
    void stamp(const Image& image, int left, int top);
    /// Stretches the image over `tile`, repeats that as asked, and shows what lies in `box`.
    void fillWithTiles(const RoundedBox& box, const Image& image, const RoundedBox& tile, bool across, bool down);

private:
    template <class ColorAt>
    void paint(const RoundedBox& box, ColorAt colorAt);
    RoundedBox visiblePart(RoundedBox box) const;

    std::span<Color> pixels;
    int width;
    std::vector<RoundedBox> clips;
};

}  // namespace engine
