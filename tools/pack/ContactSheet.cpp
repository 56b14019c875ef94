/*
 * Draws many pictures onto one sheet to look at, each with its name beneath. All cards are drawn
 * and placed on Shelves first, because the sheet's size is known only after the last one; then
 * they are pasted in.
 */
#include "pack/ContactSheet.h"

#include <fmt/format.h>

#include "pack/Shelves.h"

namespace pack {
namespace {

constexpr int kCaptionHeight = 16;
constexpr int kLetterWidth = 6;
constexpr Pixel kPaper{255, 255, 255, 255};
constexpr Pixel kCard{205, 214, 222, 255};

// Blends by alpha and leaves the bitmap opaque: black at alpha 128 over white gives 255 * 127 /
// 255 = 127.
Bitmap onto(Pixel ground, Bitmap bitmap) {
    for (auto& pixel : bitmap.pixels) {
        const auto mix = [&](int top, int below) { return uint8_t((top * pixel.a + below * (255 - pixel.a)) / 255); };
        pixel = {mix(pixel.r, ground.r), mix(pixel.g, ground.g), mix(pixel.b, ground.b), 255};
    }
    return bitmap;
}

Bitmap caption(const Picture& picture) {
    const std::string text = std::filesystem::path(picture.name).stem();
    // An estimate of six units a letter with one letter to spare, so "star" gets 30.
    const double width = double(text.size()) * kLetterWidth + kLetterWidth;
    const auto svg = fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {} {}">)"
                                 R"(<text y="12" font-family="Dosis" font-weight="600" font-size="12">{}</text></svg>)",
                                 width, kCaptionHeight, text);
    return draw({.name = text, .source = picture.source, .width = width, .height = kCaptionHeight, .svg = svg});
}

}  // namespace

Bitmap contactSheet(std::vector<Picture> pictures, double zoom) {
    struct Card {
        Bitmap picture, caption;
        Box place;
    };
    std::vector<Card> cards;
    Shelves shelves;
    for (auto& picture : pictures) {
        // The vector is this function's own, so the zoom can replace each picture's scale.
        picture.scale = zoom;
        Card card{onto(kCard, draw(picture)), onto(kPaper, caption(picture))};
        // The wider of picture and caption sets the width, so long names do not run into the next
        // card.
        card.place =
            shelves.place(std::max(card.picture.width, card.caption.width), card.picture.height + kCaptionHeight);
        cards.push_back(std::move(card));
    }

    // A new bitmap is fully transparent, so this gives plain paper.
    Bitmap sheet = onto(kPaper, Bitmap(shelves.extent.width, shelves.extent.height));
    for (const auto& card : cards) {
        sheet.paste(card.picture, card.place.x, card.place.y);
        sheet.paste(card.caption, card.place.x, card.place.y + card.picture.height);
    }
    return sheet;
}

}  // namespace pack
