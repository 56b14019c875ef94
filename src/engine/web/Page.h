#pragma once

#include "engine/render/DrawList.h"
#include "engine/web/PageLayout.h"
#include "engine/web/SharedMemory.h"

namespace engine {

/// A web page that has been painted: a tall picture, and where its links are. Measures are in design units.
class Page {
public:
    /// `pixels` must hold the layout's width times its height.
    Page(PageLayout layout, const SharedMemory<Color>& pixels);

    float height() const { return float(layout.height) / PageLayout::kPixelsPerUnit; }
    /// The point counts from the page's top left corner, downwards. Empty where there is no link.
    std::string linkAt(Vec2 point) const;
    /// Fills a view with the part of the page that begins `scrolled` below its top.
    void draw(DrawList& list, const Transform& viewToScreen, Size view, float scrolled, Color tint) const;

private:
    PageLayout layout;
    std::vector<Picture> bands;  ///< From the top. A band becomes a texture only when it is first seen.
};

}  // namespace engine
