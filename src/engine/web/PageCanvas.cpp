/*
 * Paints boxes, outlines and pictures by reducing each to a box and a function that gives a colour
 * for a pixel. `paint` walks the part of the box that all clips leave visible, weakens the colour
 * by the rounded corners it meets, and mixes it into what is already there. Later calls therefore
 * cover earlier ones, and the clip stack in force at the time of a call decides what it may touch.
 */
#include "engine/web/PageCanvas.h"

#include <SDL.h>

#include <cmath>

namespace engine {
namespace {

constexpr Color kClear{0, 0, 0, 0};

Image stretchedOnce(const Image& image, int width, int height) {
    Image result(width, height, kClear);
    if (!result.isEmpty()) SDL_SoftStretchLinear(image.surface(), nullptr, result.surface(), nullptr);
    return result;
}

/// Shrinks by halves first, because one long step would skip pixels.
Image stretched(Image image, int width, int height) {
    // Shrinking 1000 pixels to 100 goes through 500, 250 and 125 before the last step. Halving
    // stops as soon as either side is within twice its goal, so neither side falls below it.
    while (image.width() > 2 * width && image.height() > 2 * height) {
        image = stretchedOnce(image, image.width() / 2, image.height() / 2);
    }
    return stretchedOnce(image, width, height);
}

int wrapped(int value, int period) {
    // The remainder of a negative number is negative in C++, hence the second step: -3 with a
    // period of 10 gives -3, then 7.
    return (value % period + period) % period;
}

}  // namespace

float RoundedBox::coverage(int x, int y) const {
    if (x < left || x >= right || y < top || y >= bottom) return 0;
    const bool isLeft = x - left < right - x;
    const bool isTop = y - top < bottom - y;
    const float wanted = isTop ? radii[isLeft ? 0 : 1] : radii[isLeft ? 3 : 2];
    // Half the shorter side is the most a radius can be before opposite corners would overlap.
    const float radius = std::min(wanted, float(std::min(width(), height())) / 2);
    const float pastX = radius - float(isLeft ? x - left : right - 1 - x) - 0.5f;
    const float pastY = radius - float(isTop ? y - top : bottom - 1 - y) - 0.5f;
    if (pastX <= 0 || pastY <= 0) return 1;
    return std::clamp(radius + 0.5f - std::hypot(pastX, pastY), 0.f, 1.f);
}

PageCanvas::PageCanvas(std::span<Color> pixels, int width) : pixels(pixels), width(width), clips{whole()} {
    std::ranges::fill(pixels, kWhite);
}

void PageCanvas::popClip() {
    // The first clip is the whole canvas and must stay, because it is what keeps `paint` inside
    // `pixels`.
    if (clips.size() > 1) clips.pop_back();
}

RoundedBox PageCanvas::visiblePart(RoundedBox box) const {
    for (const auto& clip : clips) {
        // The radii are dropped here: this is only the rectangle to walk, and `paint` applies the
        // corners itself. Boxes that do not meet give a right before the left, or a bottom before
        // the top, and so no pixels.
        box = {std::max(box.left, clip.left), std::max(box.top, clip.top), std::min(box.right, clip.right),
               std::min(box.bottom, clip.bottom)};
    }
    return box;
}

template <class ColorAt>
void PageCanvas::paint(const RoundedBox& box, ColorAt colorAt) {
    std::vector<RoundedBox> rounded = clips;
    rounded.push_back(box);
    // Square shapes are already dealt with by the rectangle, so only rounded ones need to be asked
    // about each pixel.
    std::erase_if(rounded, [](const RoundedBox& shape) { return std::ranges::max(shape.radii) <= 0; });

    const RoundedBox area = visiblePart(box);
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x) {
            const Color color = colorAt(x, y);
            int share = color.a;
            if (share == 0) continue;
            for (const auto& shape : rounded) share = int(float(share) * shape.coverage(x, y));
            // With a share of 128, painting 200 over 100 gives 100 + 100 * 128 / 255, which is
            // 150.
            const auto mix = [share](int upper, int lower) { return uint8_t(lower + (upper - lower) * share / 255); };
            Color& pixel = pixels[size_t(y) * width + x];
            pixel = share == 255 ? color : Color{mix(color.r, pixel.r), mix(color.g, pixel.g), mix(color.b, pixel.b)};
        }
    }
}

void PageCanvas::fill(const RoundedBox& box, Color color) {
    if (color.a > 0) paint(box, [color](int, int) { return color; });
}

void PageCanvas::outline(const RoundedBox& box, const std::array<Edge, 4>& edges) {
    if (std::ranges::none_of(edges, [](const Edge& edge) { return edge.width > 0; })) return;
    RoundedBox inside{box.left + edges[3].width, box.top + edges[0].width, box.right - edges[1].width,
                      box.bottom - edges[2].width};
    for (size_t corner = 0; corner < 4; ++corner) {
        // A corner lies between the edge of its own number and the one before it, so corner 0
        // takes the top and left edges. A radius of 10 with widths 4 and 6 leaves 4; a result
        // below zero acts as a square corner.
        inside.radii[corner] = box.radii[corner] - float(std::max(edges[corner].width, edges[(corner + 3) % 4].width));
    }
    paint(box, [&](int x, int y) {
        const float share = 1 - inside.coverage(x, y);
        if (share <= 0) return kClear;
        // A pixel belongs to the edge that it is nearest to, measured in that edge's widths.
        const std::array distances{y - box.top, box.right - 1 - x, box.bottom - 1 - y, x - box.left};
        std::array<float, 4> depths{};
        for (size_t side = 0; side < 4; ++side) {
            // Dividing by the width makes edges meet along a slant. With a top edge of 2 and a
            // left edge of 8, a pixel 1 down and 2 across has depths 0.5 and 0.25, and takes the
            // left colour. Infinity keeps an edge without width from being chosen.
            depths[side] = edges[side].width > 0 ? float(distances[side]) / float(edges[side].width) : INFINITY;
        }
        Color color = edges[std::ranges::min_element(depths) - depths.begin()].color;
        color.a = uint8_t(float(color.a) * share);
        return color;
    });
}

void PageCanvas::stamp(const Image& image, int left, int top) {
    paint({left, top, left + image.width(), top + image.height()},
          [&](int x, int y) { return image.at(x - left, y - top); });
}

void PageCanvas::fillWithTiles(const RoundedBox& box, const Image& image, const RoundedBox& tile, bool across,
                               bool down) {
    if (image.isEmpty() || tile.width() <= 0 || tile.height() <= 0) return;
    // The size comes from the page, so this bounds the memory that one stretched picture can take.
    if (size_t(tile.width()) * size_t(tile.height()) > 4 * pixels.size()) return;
    const Image scaled = stretched(image, tile.width(), tile.height());
    if (scaled.isEmpty()) return;
    paint(box, [&](int x, int y) {
        const bool isOnATile =
            (across || (x >= tile.left && x < tile.right)) && (down || (y >= tile.top && y < tile.bottom));
        return isOnATile ? scaled.at(wrapped(x - tile.left, tile.width()), wrapped(y - tile.top, tile.height()))
                         : kClear;
    });
}

}  // namespace engine
