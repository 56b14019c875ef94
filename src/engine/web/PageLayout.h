#pragma once

#include <string>
#include <vector>

#include "engine/Geometry.h"

namespace engine {

/// What laying a page out has found. It travels from the child process to the game as text.
struct PageLayout {
    /// As dense as the game's own pictures.
    static constexpr float kPixelsPerUnit = 1.5f;

    struct Link {
        Rect box;  ///< In pixels from the page's top left corner.
        std::string address;
    };

    /// Style sheets and pictures that the page still needs. While there are any, nothing else is filled in.
    std::vector<std::string> wanted;
    int width = 0;  ///< In pixels.
    int height = 0;
    std::vector<Link> links;

    std::string toText() const;
    /// Text that is no layout gives one without a size.
    static PageLayout fromText(const std::string& text);
};

}  // namespace engine
