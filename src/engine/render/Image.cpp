/*
 * Reads picture sizes from file headers, decodes files and composes pixels in software. Every
 * non-empty Image holds a 32-bit RGBA surface, because the surface constructor converts other
 * formats, and pixel access relies on that layout. Decoding goes through ImageHeader::read first,
 * so a picture of unknown kind or excessive size never reaches SDL_image.
 */
#include "engine/render/Image.h"

#include <SDL.h>
#include <SDL_image.h>

#include <charconv>
#include <cmath>

namespace engine {
namespace {

using namespace std::string_view_literals;

/// The big-endian number of `length` bytes at `at`; 0 beyond the end.
uint32_t numberAt(std::string_view bytes, size_t at, size_t length) {
    uint32_t number = 0;
    for (size_t i = at; i < at + length && at + length <= bytes.size(); ++i) number = number << 8 | uint8_t(bytes[i]);
    return number;
}

ImageHeader pngHeader(std::string_view bytes) {
    ImageHeader header{int(numberAt(bytes, 16, 4)), int(numberAt(bytes, 20, 4))};
    constexpr size_t kSecondChunk = 33;
    constexpr auto kScaleKey = "tEXtscale\0"sv;
    if (bytes.size() > kSecondChunk + 4 && bytes.substr(kSecondChunk + 4).starts_with(kScaleKey)) {
        // The chunk length counts the 6 bytes of "scale" and its terminator but not the 4 of the
        // chunk type: a length of 9 leaves 3 characters, such as "2.5".
        const auto text = bytes.substr(kSecondChunk + 4 + kScaleKey.size(), numberAt(bytes, kSecondChunk, 4) - 6);
        std::from_chars(text.data(), text.data() + text.size(), header.pixelsPerUnit);
    }
    return header;
}

ImageHeader jpegHeader(std::string_view bytes) {
    // A segment is a two-byte marker followed by a length that counts itself, so one at 2 with
    // length 16 leads to 2 + 2 + 16 = 20. Past the end numberAt gives 0, which ends the loop.
    for (size_t at = 2; numberAt(bytes, at, 1) == 0xFF; at += 2 + numberAt(bytes, at + 2, 2)) {
        const uint32_t marker = numberAt(bytes, at + 1, 1);
        const bool startsFrame = marker >= 0xC0 && marker <= 0xC2;
        if (startsFrame) return {int(numberAt(bytes, at + 7, 2)), int(numberAt(bytes, at + 5, 2))};
    }
    return {};
}

ImageHeader gifHeader(std::string_view bytes) {
    const auto littleEndian = [&](size_t at) { return int(numberAt(bytes, at, 1) | numberAt(bytes, at + 1, 1) << 8); };
    return {littleEndian(6), littleEndian(8)};
}

Color over(Color top, Color below) {
    const int belowShare = below.a * (255 - top.a) / 255;
    const int alpha = top.a + belowShare;
    // Both colours are clear here. Returning early avoids a division by zero and preserves the
    // colour stored in the transparent pixel.
    if (alpha == 0) return below;
    const auto mix = [&](int upper, int lower) { return uint8_t((upper * top.a + lower * belowShare) / alpha); };
    return {mix(top.r, below.r), mix(top.g, below.g), mix(top.b, below.b), uint8_t(alpha)};
}

}  // namespace

std::optional<ImageHeader> ImageHeader::read(std::string_view bytes) {
    ImageHeader header;
    if (bytes.starts_with("\x89PNG\r\n\x1a\n")) header = pngHeader(bytes);
    if (bytes.starts_with("\xFF\xD8")) header = jpegHeader(bytes);
    if (bytes.starts_with("GIF8")) header = gifHeader(bytes);
    const auto isSane = [](int side) { return side > 0 && side <= Image::kLargestSide; };
    return isSane(header.width) && isSane(header.height) ? std::optional(header) : std::nullopt;
}

Image::Image(int width, int height, Color fill)
    : Image(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32)) {
    if (surface_) SDL_FillRect(surface(), nullptr, SDL_MapRGBA(surface_->format, fill.r, fill.g, fill.b, fill.a));
}

Image::Image(SDL_Surface* surface) {
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(surface);
        // A failed conversion leaves null and so an empty image; the original is freed either way,
        // since this constructor owns it.
        surface = converted;
    }
    if (surface) surface_.reset(surface, SDL_FreeSurface);
}

Image Image::decode(std::string_view bytes) {
    if (!ImageHeader::read(bytes)) return {};
    // SDL_image would do this by itself at first use, but not safely for two threads.
    [[maybe_unused]] static const int decoders = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    return Image(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), int(bytes.size())), SDL_TRUE));
}

Image Image::roundedCard(Size size, float radius, Color fill, float outline, Color outlineColor) {
    Image card(int(size.width), int(size.height), outlineColor);
    const Vec2 middle{float(card.width()) / 2, float(card.height()) / 2};
    const auto covered = [](Color color, float depth) {
        color.a = uint8_t(float(color.a) * std::clamp(depth, 0.f, 1.f));
        return color;
    };
    for (int y = 0; y < card.height(); ++y) {
        for (int x = 0; x < card.width(); ++x) {
            // The depth is how far the pixel's centre lies inside the rounded edge, and clamped to
            // 0..1 it serves as coverage. On a 20 by 20 card with radius 5, pixel (0, 10) has
            // pastX 9.5 - 5 = 4.5 and pastY 0, so a depth of 0.5 gives half the outline's alpha.
            const float pastX = std::max(std::abs(float(x) + 0.5f - middle.x) - (middle.x - radius), 0.f);
            const float pastY = std::max(std::abs(float(y) + 0.5f - middle.y) - (middle.y - radius), 0.f);
            const float depth = radius - std::hypot(pastX, pastY);
            card.at(x, y) = over(covered(fill, depth - outline), covered(outlineColor, depth));
        }
    }
    return card;
}

int Image::width() const {
    return surface_ ? surface_->w : 0;
}

int Image::height() const {
    return surface_ ? surface_->h : 0;
}

Color& Image::at(int x, int y) const {
    // The pitch is in bytes and may include padding, so rows cannot be stepped by the width. The
    // caller must keep the coordinates inside a non-empty image.
    return static_cast<Color*>(surface_->pixels)[size_t(y) * (surface_->pitch / sizeof(Color)) + x];
}

void Image::paint(const Image& source, int x, int y) {
    // The loop bounds clip the source to this image: at x = -3 the columns start at 3, and an
    // empty source has no rows.
    for (int row = std::max(0, -y); row < std::min(source.height(), height() - y); ++row) {
        for (int column = std::max(0, -x); column < std::min(source.width(), width() - x); ++column) {
            Color& pixel = at(x + column, y + row);
            pixel = over(source.at(column, row), pixel);
        }
    }
}

bool Image::savePng(const std::filesystem::path& file) const {
    return surface_ && IMG_SavePNG(surface(), file.c_str()) == 0;
}

}  // namespace engine
