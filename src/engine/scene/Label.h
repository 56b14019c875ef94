#pragma once

#include "engine/render/Picture.h"
#include "engine/scene/Node.h"

namespace engine {

enum class Align { Left, Centre, Right };
enum class VerticalAlign { Top, Middle, Bottom };

struct TextStyle {
    std::string font;  ///< A path in the asset folder; the engine's default font when empty.
    float size = 20;
    Size box;  ///< Lines wrap at its width, and those beyond its height are left out. A side of 0 fits the text.
    Color color = kWhite;
    Align align = Align::Centre;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    float outline = 0;
    Color outlineColor = kBlack;
};

/// Text, anchored at its centre. It is rasterised at the window's real resolution, and only when it has changed.
class Label : public Chained<Label> {
public:
    Label(std::string text, TextStyle style);

    const std::string& text() const { return text_; }
    Label& text(std::string text);
    const TextStyle& style() const { return style_; }

protected:
    void draw(DrawList& list, const Transform& toScreen, Color tint) override;

private:
    void layOut();
    void rasterise(float pixelsPerUnit);

    std::string text_;
    TextStyle style_;
    std::vector<std::string> lines;
    Frame raster;
    float rasterScale = 0;
};

}  // namespace engine
