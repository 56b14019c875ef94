#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>

#include "engine/Geometry.h"

struct SDL_Surface;

namespace engine {

/// What the first bytes of a PNG, JPEG or GIF file say.
struct ImageHeader {
    int width = 0;
    int height = 0;
    float pixelsPerUnit = 1;  ///< From a PNG's text chunk "scale", which the packer writes.

    /// Nothing for any other kind of file, and for a picture too large to be decoded safely.
    static std::optional<ImageHeader> read(std::string_view bytes);
};

/// RGBA pixels in memory, rows from the top. Copies share the pixels.
class Image {
public:
    static constexpr int kLargestSide = 4096;

    Image() = default;
    Image(int width, int height, Color fill);
    /// Takes the surface over; a null surface gives an empty image.
    explicit Image(SDL_Surface* surface);
    /// Empty when the bytes are no picture, or an absurdly large one.
    static Image decode(std::string_view bytes);
    static Image roundedCard(Size size, float radius, Color fill, float outline, Color outlineColor);

    bool isEmpty() const { return !surface_; }
    int width() const;
    int height() const;
    Color& at(int x, int y) const;
    /// Paints `source` over this image, with its top left corner at (x, y).
    void paint(const Image& source, int x, int y);
    bool savePng(const std::filesystem::path& file) const;
    SDL_Surface* surface() const { return surface_.get(); }

private:
    std::shared_ptr<SDL_Surface> surface_;
};

}  // namespace engine
