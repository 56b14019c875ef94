#pragma once

#include <cstdint>
#include <vector>

#include "pack/Picture.h"

namespace pack {

struct Pixel {
    uint8_t r = 0, g = 0, b = 0, a = 0;
    bool operator==(const Pixel&) const = default;
};

struct Box {
    int x = 0, y = 0, width = 0, height = 0;
};

/// Rows from the top, colours not premultiplied.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;

    Bitmap() = default;
    Bitmap(int width, int height) : width(width), height(height), pixels(size_t(width) * height) {}
    bool operator==(const Bitmap&) const = default;
    Pixel& at(int x, int y) { return pixels[size_t(y) * width + x]; }
    const Pixel& at(int x, int y) const { return pixels[size_t(y) * width + x]; }

    /// What is not transparent, with one pixel of margin for the filter to fade into.
    Box paintedBox() const;
    Bitmap cropped(Box box) const;
    /// Gives transparent pixels the colour of their painted neighbours, so that scaling shows no dark fringe.
    void bleed();
    /// Copies `source` to (x, y) and repeats its edge pixels `border` times all round.
    void paste(const Bitmap& source, int x, int y, int border = 0);
    /// A scale other than 1 is noted in the file, in a text chunk that the engine reads.
    void save(const std::filesystem::path& file, double scale = 1) const;
};

Bitmap draw(const Picture& picture);

}  // namespace pack
