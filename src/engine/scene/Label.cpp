/*
 * Text is laid out in the label's own units as soon as it is set, so the node's size can be read
 * before the first frame. Pixels are made later, in draw(), and kept until the layout or the
 * window's scale changes. layOut() zeroes the raster scale, which is how it tells draw() to render
 * again.
 */
#include "engine/scene/Label.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/render/DrawList.h"
#include "engine/render/Font.h"

namespace engine {
namespace {

/// Text can come from the network; no label has room for more than this.
constexpr size_t kLongestText = 1000;

/// 0, a half or 1: the share of the spare room that lies before the text.
template <class Alignment>
float share(Alignment alignment) {
    return float(alignment) / 2;
}

}  // namespace

Label::Label(std::string text, TextStyle style) : text_(std::move(text)), style_(std::move(style)) {
    anchor({0.5f, 0.5f});
    layOut();
}

Label& Label::text(std::string text) {
    if (text == text_) return *this;
    text_ = std::move(text);
    layOut();
    return *this;
}

void Label::layOut() {
    rasterScale = 0;
    lines.clear();
    Size extent;
    if (const Font* font = Engine::get().fonts().find(style_.font, style_.size)) {
        lines = font->wrap(std::string_view(text_).substr(0, kLongestText), style_.box.width);
        if (style_.box.height > 0) {
            // At least one line stays, however low the box: 110 units at a line height of 34 keep
            // three lines, and 20 units keep one.
            lines.resize(std::min(lines.size(), std::max<size_t>(1, size_t(style_.box.height) / font->lineHeight())));
        }
        for (const auto& line : lines) extent.width = std::max(extent.width, float(font->widthOf(line)));
        extent = {extent.width + 2 * style_.outline, float(lines.size() * font->lineHeight()) + 2 * style_.outline};
    }
    size({style_.box.width > 0 ? style_.box.width : extent.width,
          style_.box.height > 0 ? style_.box.height : extent.height});
}

void Label::rasterise(float pixelsPerUnit) {
    // Set before the early returns, so a missing font or an empty image is not tried again in each
    // frame.
    rasterScale = pixelsPerUnit;
    raster = {};
    const Font* font = Engine::get().fonts().find(style_.font, style_.size * pixelsPerUnit);
    if (!font) return;
    Image image = font->render(lines, share(style_.align), style_.color,
                               int(std::lround(style_.outline * pixelsPerUnit)), style_.outlineColor);
    if (image.isEmpty()) return;

    raster = *pictureOf(std::move(image), pixelsPerUnit);
    // Whole pixels keep the glyphs sharp: at 1.5 pixels a unit, 10.5 units are 15.75 pixels and
    // move to 16.
    const auto onPixel = [&](float units) { return std::round(units * pixelsPerUnit) / pixelsPerUnit; };
    raster.painted.x = onPixel((size().width - raster.size.width) * share(style_.align));
    const float overhang = float(font->overhang()) / pixelsPerUnit;
    const float spareHeight = size().height - (raster.size.height - overhang);
    // y grows upwards, so the share is turned round: text at the top has all the spare height
    // below it.
    raster.painted.y = onPixel(spareHeight * (1 - share(style_.verticalAlign)) - overhang);
}

void Label::draw(DrawList& list, const Transform& toScreen, Color tint) {
    if (rasterScale != list.pixelsPerUnit()) rasterise(list.pixelsPerUnit());
    if (raster.texture) list.addPicture(raster, toScreen, tint);
}

}  // namespace engine
