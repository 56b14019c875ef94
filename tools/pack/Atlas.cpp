/*
 * Draws the pictures of a pack, trims them to what is painted, packs the resulting tiles into one
 * texture and writes that with a list of frames. Pictures with equal pixels share a tile, so there
 * may be fewer tiles than frames. A tile's index is also its index in Layout::places, which ties a
 * frame to its spot in the texture. Frames point at the caller's pictures and must not outlive
 * them.
 */
#include "pack/Atlas.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>
#include <pugixml.hpp>

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

namespace pack {
namespace {

constexpr int kLargestSide = 4096;
// A ring of repeated edge pixels round each tile, so that smooth scaling does not mix in its
// neighbours.
constexpr int kBorder = 1;

struct Frame {
    const Picture* picture;
    Box painted;  ///< Within the untrimmed bitmap.
    // Taken from the bitmap's rounded size, not from the scale: 101 units at scale 1.5 make 152
    // pixels, so about 0.664 units each.
    double unitsPerPixelX, unitsPerPixelY;
    size_t tile;
};

struct Layout {
    int width = 0, height = 0;
    // Borders included, so the tile itself starts kBorder further in on both axes.
    std::vector<stbrp_rect> places;
};

// Gives nothing unless every tile fits at this width within kLargestSide rows. The size returned
// is what the tiles really cover, which can be narrower than `width`.
std::optional<Layout> layOut(const std::vector<Bitmap>& tiles, int width) {
    Layout layout;
    for (const auto& tile : tiles) {
        layout.places.push_back({.w = tile.width + 2 * kBorder, .h = tile.height + 2 * kBorder});
    }
    // With one node for each column, stb_rect_pack works to the exact pixel and need not round
    // widths up.
    std::vector<stbrp_node> nodes(width);
    stbrp_context context;
    stbrp_init_target(&context, width, kLargestSide, nodes.data(), width);
    if (!stbrp_pack_rects(&context, layout.places.data(), int(layout.places.size()))) return std::nullopt;
    for (const auto& place : layout.places) {
        layout.width = std::max(layout.width, place.x + place.w);
        layout.height = std::max(layout.height, place.y + place.h);
    }
    return layout;
}

std::optional<Layout> smallestLayout(const std::vector<Bitmap>& tiles) {
    std::optional<Layout> best;
    // A narrower target does not always give a smaller area, so each width in steps of 16 is
    // tried. On a tie the earlier, wider layout stays.
    for (int width = kLargestSide; width >= 64; width -= 16) {
        auto layout = layOut(tiles, width);
        if (layout && (!best || layout->width * layout->height < best->width * best->height)) best = std::move(layout);
    }
    return best;
}

pugi::xml_node addEntry(pugi::xml_node dictionary, const std::string& key, const char* type) {
    // In a property list a key and its value are siblings; the value's element is returned to be
    // filled.
    dictionary.append_child("key").text() = key.c_str();
    return dictionary.append_child(type);
}

/// For each frame: `pixels`, its box in the texture from the top left; `size`, its untrimmed size in design units; and
/// `painted`, the part of that size which the pixels cover, from the bottom left.
void writeFrameList(const std::vector<Frame>& frames, const Layout& layout, const std::filesystem::path& file) {
    pugi::xml_document document;
    auto plist = document.append_child("plist");
    plist.append_attribute("version") = "1.0";
    const auto list = addEntry(plist.append_child("dict"), "frames", "dict");
    for (const auto& [picture, painted, unitsX, unitsY, tile] : frames) {
        const auto entry = addEntry(list, picture->name, "dict");
        const auto add = [&](const char* key, const std::string& value) {
            addEntry(entry, key, "string").text() = value.c_str();
        };
        const auto& place = layout.places[tile];
        add("pixels", fmt::format("{} {} {} {}", place.x + kBorder, place.y + kBorder, painted.width, painted.height));
        add("size", fmt::format("{} {}", picture->width, picture->height));
        // Rows count from the top but the list measures from the bottom. At 0.5 units a pixel and
        // a height of 100, rows 20 to 79 end at 80 * 0.5 = 40 from the top, so the second number
        // is 60.
        add("painted", fmt::format("{:.3f} {:.3f} {:.3f} {:.3f}", painted.x * unitsX,
                                   picture->height - (painted.y + painted.height) * unitsY, painted.width * unitsX,
                                   painted.height * unitsY));
    }
    if (!document.save_file(file.c_str(), " ")) throw ArtError(file, "cannot be written");
}

}  // namespace

Box writeAtlas(std::span<const Picture> pictures, const std::filesystem::path& base) {
    std::vector<Frame> frames;
    std::vector<Bitmap> tiles;
    for (const auto& picture : pictures) {
        const Bitmap whole = draw(picture);
        const Box painted = whole.paintedBox();
        Bitmap tile = whole.cropped(painted);
        tile.bleed();
        // Compared after trimming, so the same drawing at another position within its picture
        // still shares the tile; its frame keeps its own painted box.
        const size_t index = std::ranges::find(tiles, tile) - tiles.begin();
        if (index == tiles.size()) tiles.push_back(std::move(tile));
        frames.push_back({&picture, painted, picture.width / whole.width, picture.height / whole.height, index});
    }

    const auto layout = smallestLayout(tiles);
    if (!layout) throw ArtError(base, fmt::format("the pictures do not fit into {0} x {0}", kLargestSide));
    Bitmap texture(layout->width, layout->height);
    for (size_t i = 0; i < tiles.size(); ++i) {
        // The place is wide enough for this border, as layOut added it on every side.
        texture.paste(tiles[i], layout->places[i].x + kBorder, layout->places[i].y + kBorder, kBorder);
    }
    texture.save(base.string() + ".png");
    writeFrameList(frames, *layout, base.string() + ".plist");
    return {0, 0, texture.width, texture.height};
}

}  // namespace pack
