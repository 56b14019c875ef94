/*
 * Renders a picture's SVG through librsvg and cairo, and does the pixel work between that and a
 * PNG file. draw turns cairo's premultiplied pixels into plain colours, which all the methods here
 * expect. A plain file is drawn, bled and saved; a pack's tile is also trimmed with paintedBox and
 * cropped before bleeding, then pasted into the texture.
 */
#include "pack/Bitmap.h"

#include <fmt/format.h>
#include <librsvg/rsvg.h>
#include <png.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace pack {
namespace {

// Divides the alpha back out, rounding to the nearest: alpha 128 with red 64 gives (64 * 255 + 64)
// / 128 = 128. Full transparency has no colour to recover and would divide by zero.
Pixel unpremultiplied(uint32_t argb) {
    const unsigned alpha = argb >> 24;
    if (alpha == 0) return {};
    const auto channel = [&](int shift) { return uint8_t(((argb >> shift & 255) * 255 + alpha / 2) / alpha); };
    return {channel(16), channel(8), channel(0), uint8_t(alpha)};
}

// Takes over the error and frees it as the exception leaves, when its message has already been
// copied.
[[noreturn]] void fail(const Picture& picture, GError* error) {
    const std::unique_ptr<GError, decltype(&g_error_free)> owner(error, g_error_free);
    throw ArtError(picture.source, picture.name + ": " + error->message);
}

}  // namespace

Bitmap draw(const Picture& picture) {
    GError* error = nullptr;
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> svg(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(picture.svg.data()), picture.svg.size(), &error),
        g_object_unref);
    if (!svg) fail(picture, error);

    // Rounded up so that no part is cut off: 33 units at scale 1.5 make 50 pixels.
    Bitmap bitmap(std::ceil(picture.width * picture.scale), std::ceil(picture.height * picture.scale));
    // Cairo draws straight into this buffer. Its ARGB32 pixels are 32-bit words in the machine's
    // byte order, hence the shifts in unpremultiplied.
    std::vector<uint32_t> argb(bitmap.pixels.size());
    cairo_surface_t* surface =
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(argb.data()), CAIRO_FORMAT_ARGB32,
                                            bitmap.width, bitmap.height, bitmap.width * 4);
    cairo_t* cairo = cairo_create(surface);
    const RsvgRectangle viewport{0, 0, double(bitmap.width), double(bitmap.height)};
    const bool drawn = rsvg_handle_render_document(svg.get(), cairo, &viewport, &error);
    // Both are released before the result is checked, so a failed drawing frees them too, and
    // before the buffer is read.
    cairo_destroy(cairo);
    cairo_surface_destroy(surface);
    if (!drawn) fail(picture, error);

    std::ranges::transform(argb, bitmap.pixels.begin(), unpremultiplied);
    return bitmap;
}

Box Bitmap::paintedBox() const {
    int left = width, top = height, right = -1, bottom = -1;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (at(x, y).a == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = y;
        }
    }
    // Nothing was painted. One transparent pixel is kept, so that the tile still has a size.
    if (right < 0) return {0, 0, 1, 1};
    left = std::max(left - 1, 0);
    top = std::max(top - 1, 0);
    // Painted columns 5 to 9 of 20 give left 4 and width 11 - 4 = 7, one spare column on each
    // side. At the bitmap's edge the margin is dropped.
    return {left, top, std::min(right + 2, width) - left, std::min(bottom + 2, height) - top};
}

// The box must lie within the bitmap; it is not checked here.
Bitmap Bitmap::cropped(Box box) const {
    Bitmap result(box.width, box.height);
    for (int y = 0; y < box.height; ++y) std::copy_n(&at(box.x, box.y + y), box.width, &result.at(0, y));
    return result;
}

void Bitmap::bleed() {
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (at(x, y).a != 0) continue;
            // Starts with alpha 0, so only painted neighbours can replace it. Pixels coloured
            // earlier in this pass keep alpha 0 and are not taken as a source, so the colour
            // spreads by one pixel and the work can be done in place.
            Pixel strongest;
            for (int ny = std::max(y - 1, 0); ny <= std::min(y + 1, height - 1); ++ny) {
                for (int nx = std::max(x - 1, 0); nx <= std::min(x + 1, width - 1); ++nx) {
                    if (at(nx, ny).a > strongest.a) strongest = at(nx, ny);
                }
            }
            at(x, y) = {strongest.r, strongest.g, strongest.b, 0};
        }
    }
}

// Clamping the source position is what repeats the edges. The target needs `border` free pixels
// all round: with a border of 1, a tile at (1, 1) fills from (0, 0).
void Bitmap::paste(const Bitmap& source, int x, int y, int border) {
    for (int row = -border; row < source.height + border; ++row) {
        for (int column = -border; column < source.width + border; ++column) {
            at(x + column, y + row) =
                source.at(std::clamp(column, 0, source.width - 1), std::clamp(row, 0, source.height - 1));
        }
    }
}

void Bitmap::save(const std::filesystem::path& file, double scale) const {
    // A bare file name has no parent folder to make.
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    const std::unique_ptr<FILE, int (*)(FILE*)> out(fopen(file.c_str(), "wb"), fclose);
    if (!out) throw ArtError(file, "cannot be written");
    std::string key = "scale";
    std::string value = fmt::to_string(scale);

    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // libpng reports errors by jumping back here. Such a jump skips destructors, so objects that
    // need one must be made above this line.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        throw ArtError(file, "cannot be written");
    }
    png_init_io(png, out.get());
    // Flat colours compress well without a filter, and unfiltered rows load fastest.
    png_set_filter(png, 0, PNG_FILTER_NONE);
    png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    const png_text text{.compression = PNG_TEXT_COMPRESSION_NONE, .key = key.data(), .text = value.data()};
    if (value != "1") png_set_text(png, info, &text, 1);
    png_write_info(png, info);
    // A Pixel is four bytes in the order r, g, b, a, just as the PNG wants them, so rows are
    // handed over as they are. Its fields must keep that order.
    for (int y = 0; y < height; ++y) png_write_row(png, &at(0, y).r);
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
}

}  // namespace pack
