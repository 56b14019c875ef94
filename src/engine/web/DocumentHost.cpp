/*
 * Serves as litehtml's container: it measures text, supplies style sheets and images from the page
 * source, and paints boxes and text on a canvas. Layout works in whole page pixels, and the
 * `toPixels` functions turn these into canvas pixels when something is drawn. Fonts and decoded
 * images are cached, so that measuring and painting can share them. Resources that are not at hand
 * gather in `missing` during layout. `paintOn` must set canvas and scale before the first drawing
 * call.
 */
#include "engine/web/DocumentHost.h"

#include <cmath>

#include "engine/net/Address.h"

namespace engine {
namespace {

constexpr int kLargestFontSize = 300;
/// Text is measured enlarged, so that its width hardly depends on the scale at which it is painted later.
constexpr float kMeasuringScale = 3;

Color toColor(litehtml::web_color color) {
    return {color.red, color.green, color.blue, color.alpha};
}

// Brings an enlarged measure back to page pixels, rounded to the nearest: 31 becomes 10, 32
// becomes 11.
int measured(int pixels) {
    return int(std::lround(float(pixels) / kMeasuringScale));
}

}  // namespace

std::string DocumentHost::resolve(const std::string& reference, const char* from) const {
    // A reference in a style sheet counts from that sheet's address; one in the page itself, with
    // `from` null or empty, counts from the base.
    return resolveAddress(from && *from ? from : base, reference);
}

void DocumentHost::paintOn(PageCanvas& target, float pixelsPerPagePixel) {
    canvas = &target;
    scale = pixelsPerPagePixel;
}

int DocumentHost::toPixels(double length) const {
    constexpr double kFarAway = 1e8;
    // The clamp keeps extreme lengths from a page within int, and leaves room to subtract one edge
    // from another.
    return int(std::lround(std::clamp(length * scale, -kFarAway, kFarAway)));
}

RoundedBox DocumentHost::toPixels(const litehtml::position& place, const litehtml::border_radiuses& radii) const {
    // Each edge is rounded by itself, not the width, so boxes that touch on the page still touch
    // on the canvas. At scale 1.5 a box from 1 to 2 covers 2 to 3, and its neighbour starts at 3.
    // Adding as double avoids int overflow.
    return {toPixels(place.x),
            toPixels(place.y),
            toPixels(double(place.x) + place.width),
            toPixels(double(place.y) + place.height),
            {float(radii.top_left_x) * scale, float(radii.top_right_x) * scale, float(radii.bottom_right_x) * scale,
             float(radii.bottom_left_x) * scale}};
}

const Font& DocumentHost::fontOf(const Typeface& face, float magnification) {
    // The cache goes by weight and final pixel size, so typefaces that differ only in decoration
    // share a font. Fractions are cut off: size 15 at 1.5 gives 22. The references handed out stay
    // valid, as a map does not move its entries.
    const int size = std::max(int(float(face.size) * magnification), 1);
    return fonts.try_emplace({face.bold, size}, face.bold ? source.fonts.bold : source.fonts.regular, size)
        .first->second;
}

DocumentHost::Handle DocumentHost::create_font(const char*, int size, int weight, litehtml::font_style,
                                               unsigned decoration, litehtml::font_metrics* metrics) {
    const Typeface face{std::clamp(size, 1, kLargestFontSize), weight >= 600, decoration};
    const Font& font = fontOf(face, kMeasuringScale);
    metrics->height = measured(font.lineHeight());
    metrics->ascent = measured(font.ascent());
    // Taken as the remainder, so that ascent and descent add up to the height in spite of
    // rounding.
    metrics->descent = metrics->height - metrics->ascent;
    metrics->x_height = face.size / 2;
    // Spaces need drawing only when a line runs under or through them.
    metrics->draw_spaces = decoration != litehtml::font_decoration_none;
    typefaces.push_back(face);
    // The size after adding is the place counted from 1, which leaves 0 to mean no font.
    return typefaces.size();
}

int DocumentHost::text_width(const char* text, Handle font) {
    return font ? measured(fontOf(typefaces.at(font - 1), kMeasuringScale).widthOf(text)) : 0;
}

void DocumentHost::draw_text(Handle, const char* text, Handle font, litehtml::web_color color,
                             const litehtml::position& place) {
    if (!font) return;
    const Typeface& face = typefaces.at(font - 1);
    const Font& scaled = fontOf(face, scale);
    const RoundedBox box = toPixels(place);
    canvas->stamp(scaled.render({text}, 0, toColor(color)), box.left, box.top);

    // A fourteenth of the font size, but at least one pixel, so that the line does not vanish on a
    // small scale.
    const int thickness = std::max(toPixels(face.size / 14.0), 1);
    const auto rule = [&](int y) { canvas->fill({box.left, y, box.right, y + thickness}, toColor(color)); };
    if (face.decoration & litehtml::font_decoration_underline) rule(box.top + scaled.ascent() + thickness);
    if (face.decoration & litehtml::font_decoration_linethrough) rule(box.top + scaled.ascent() * 7 / 10);
}

void DocumentHost::transform_text(std::string& text, litehtml::text_transform transform) {
    if (transform == litehtml::text_transform_none) return;
    for (char& letter : text) {
        // `tolower` and `toupper` are undefined for negative values, which a plain char can hold
        // for bytes above 127.
        const int code = uint8_t(letter);
        letter = char(transform == litehtml::text_transform_lowercase ? std::tolower(code) : std::toupper(code));
        // To capitalize, only the first byte is changed.
        if (transform == litehtml::text_transform_capitalize) break;
    }
}

std::string_view DocumentHost::resource(const std::string& address) {
    if (const auto found = source.resources.find(address); found != source.resources.end()) return found->second;
    // Noted once however often it is asked for, and only when the address names a host.
    if (!hostOf(address).empty() && std::ranges::count(missing, address) == 0) missing.push_back(address);
    return {};
}

const Image& DocumentHost::image(const char* reference, const char* from) {
    const auto [entry, isNew] = images.try_emplace(resolve(reference, from));
    // The entry stays even when there is nothing to decode, so each address is looked up and
    // decoded once.
    if (isNew) entry->second = Image::decode(resource(entry->first));
    return entry->second;
}

void DocumentHost::set_base_url(const char* address) {
    // Resolved against the page's own address, not the previous base, so a second call does not
    // build on the first.
    if (address) base = resolveAddress(source.address, address);
}

void DocumentHost::import_css(std::string& text, const std::string& reference, std::string& from) {
    // litehtml takes `from` back as the address of the imported sheet, so that references inside
    // it resolve against that sheet.
    from = resolve(reference, from.c_str());
    // Each sheet counts once, which also ends a ring of sheets that import each other.
    if (importedSheets.insert(from).second) text = resource(from);
}

void DocumentHost::load_image(const char* reference, const char* from, bool) {
    // Only makes sure that a missing image is noted; decoding waits until its size or pixels are
    // needed.
    resource(resolve(reference, from));
}

void DocumentHost::get_image_size(const char* reference, const char* from, litehtml::size& size) {
    const Image& picture = image(reference, from);
    size.width = picture.width();
    size.height = picture.height();
}

void DocumentHost::draw_background(Handle, const litehtml::background_paint& background) {
    const RoundedBox box =
        background.is_root ? canvas->whole() : toPixels(background.clip_box, background.border_radius);
    canvas->fill(box, toColor(background.color));
    if (background.image.empty()) return;

    const RoundedBox tile = toPixels(
        {background.position_x, background.position_y, background.image_size.width, background.image_size.height});
    const auto repeats = [&](litehtml::background_repeat way) {
        return background.repeat == way || background.repeat == litehtml::background_repeat_repeat;
    };
    canvas->fillWithTiles(box, image(background.image.c_str(), background.baseurl.c_str()), tile,
                          repeats(litehtml::background_repeat_repeat_x), repeats(litehtml::background_repeat_repeat_y));
}

void DocumentHost::draw_borders(Handle, const litehtml::borders& borders, const litehtml::position& place, bool) {
    const auto edge = [this](const litehtml::border& border) {
        // Relies on litehtml's order of styles, in which none and hidden come first. A visible
        // border gets at least one pixel: width 1 at scale 0.3 would round to 0.
        const bool shows = border.width > 0 && border.style > litehtml::border_style_hidden;
        return PageCanvas::Edge{shows ? std::max(toPixels(border.width), 1) : 0, toColor(border.color)};
    };
    canvas->outline(toPixels(place, borders.radius),
                    {edge(borders.top), edge(borders.right), edge(borders.bottom), edge(borders.left)});
}

void DocumentHost::draw_list_marker(Handle, const litehtml::list_marker& marker) {
    RoundedBox dot = toPixels(marker.pos);
    // Every marker but the square is drawn as a filled box with rounded corners.
    if (marker.marker_type != litehtml::list_style_type_square) dot.radii.fill(float(dot.width()));
    canvas->fill(dot, toColor(marker.color));
}

void DocumentHost::set_clip(const litehtml::position& place, const litehtml::border_radiuses& radii, bool, bool) {
    canvas->pushClip(toPixels(place, radii));
}

void DocumentHost::get_client_rect(litehtml::position& client) const {
    client = {0, 0, int(source.view.width), int(source.view.height)};
}

void DocumentHost::get_media_features(litehtml::media_features& media) const {
    media.type = litehtml::media_type_screen;
    media.width = media.device_width = int(source.view.width);
    media.height = media.device_height = int(source.view.height);
    media.color = 8;
    media.resolution = 96;
}

}  // namespace engine
