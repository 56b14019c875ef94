/*
 * Shows a laid-out page as a stack of textures, and finds the link under a point. The pixels are
 * cut into bands of limited height, each with a function that copies its rows out of the shared
 * memory.
 */
#include "engine/web/Page.h"

#include <ranges>

namespace engine {
namespace {

constexpr int kBandRows = 512;

Picture bandOf(const SharedMemory<Color>& pixels, int width, int firstRow, int rows) {
    // Captures by value, so the function does not depend on the caller's variables when the
    // texture runs it.
    auto texture = std::make_shared<Texture>(Texture{[=] {
        Image image(width, rows, kWhite);
        for (int y = 0; y < image.height(); ++y) {
            std::ranges::copy(pixels.items().subspan(size_t(firstRow + y) * width, width), &image.at(0, y));
        }
        return image;
    }});
    const Size size = Size{float(width), float(rows)} * (1 / PageLayout::kPixelsPerUnit);
    return std::make_shared<Frame>(Frame{"", std::move(texture), {0, 0, 1, 1}, size, {0, 0, size.width, size.height}});
}

}  // namespace

Page::Page(PageLayout found, const SharedMemory<Color>& pixels) : layout(std::move(found)) {
    for (int row = 0; row < layout.height; row += kBandRows) {
        // The last band takes what is left: a height of 1200 gives 512, 512 and 176 rows.
        bands.push_back(bandOf(pixels, layout.width, row, std::min(kBandRows, layout.height - row)));
    }
}

std::string Page::linkAt(Vec2 point) const {
    // Searched from the back, so where links overlap the later one wins.
    for (const auto& link : layout.links | std::views::reverse) {
        if (link.box.contains(point * PageLayout::kPixelsPerUnit)) return link.address;
    }
    return "";
}

void Page::draw(DrawList& list, const Transform& viewToScreen, Size view, float scrolled, Color tint) const {
    // Bands hang down from the view's top, moved up by the scrolled distance: with view height
    // 400, scrolled 100 and a band of 256, its bottom is at 244.
    float bottom = view.height + scrolled;
    for (const Picture& band : bands) {
        bottom -= band->size.height;
        list.addPart(*band, {0, -bottom, view.width, view.height}, viewToScreen * Transform{.ty = bottom}, tint,
                     Blend::Normal);
    }
}

}  // namespace engine
