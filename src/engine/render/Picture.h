#pragma once

#include <functional>
#include <string>

#include "engine/render/Image.h"

struct SDL_Texture;

namespace engine {

/// Pixels that the display fetches when it first needs them; a game without a display never decodes them.
struct Texture {
    std::function<Image()> pixels;  ///< Emptied by the upload.
    std::shared_ptr<SDL_Texture> uploaded;
};

/// A part of a texture that stands for one picture.
struct Frame {
    std::string name;
    std::shared_ptr<Texture> texture;
    Rect source;   ///< In the texture, from 0 to 1, measured from its top left corner.
    Size size;     ///< Untrimmed, in design units.
    Rect painted;  ///< The part of `size` that `source` covers; the rest was transparent and has been trimmed.
};

/// Whoever holds a picture keeps its texture alive, also after its pack has been unloaded. Null when missing.
using Picture = std::shared_ptr<const Frame>;

inline Picture pictureOf(Image image, float pixelsPerUnit = 1, std::string name = "") {
    const Size size = Size{float(image.width()), float(image.height())} * (1 / pixelsPerUnit);
    auto texture = std::make_shared<Texture>(Texture{[image = std::move(image)] { return image; }});
    return std::make_shared<Frame>(
        Frame{std::move(name), std::move(texture), {0, 0, 1, 1}, size, {0, 0, size.width, size.height}});
}

}  // namespace engine
