/*
 * Breaks text into lines, measures it and renders it to images through SDL_ttf. A Font measures
 * and wraps with its plain face, and render opens a further face for an outline width when one is
 * first asked for. FontCache keeps one Font per name and rounded size and starts and ends SDL_ttf
 * around them, so the pointers it hands out must not outlive it.
 */
#include "engine/render/Font.h"

#include <SDL_ttf.h>

#include <cmath>

#include "engine/Log.h"

namespace engine {
namespace {

constexpr int kLargestSize = 400;

size_t nextCharacter(std::string_view text, size_t at) {
    // UTF-8 continuation bytes have the form 10xxxxxx; skipping them keeps a cut from landing
    // inside a character.
    do ++at;
    while (at < text.size() && (text[at] & 0xC0) == 0x80);
    return at;
}

/// How many bytes of the text go on its first line.
size_t firstLineLength(const Font& font, std::string_view text, float width) {
    const auto fits = [&](size_t length) { return float(font.widthOf(std::string(text.substr(0, length)))) <= width; };
    if (width <= 0 || text.empty() || fits(text.size())) return text.size();
    size_t length = 0;
    // Starting at 1 passes over a leading blank, which would give a line of length 0.
    for (size_t blank = text.find(' ', 1); blank != text.npos && fits(blank); blank = text.find(' ', blank + 1)) {
        length = blank;
    }
    if (length > 0) return length;
    // The first character is taken even if it is too wide, because a length of 0 could leave wrap
    // looping on the same text.
    length = nextCharacter(text, 0);
    while (length < text.size() && fits(nextCharacter(text, length))) length = nextCharacter(text, length);
    return length;
}

Image renderLine(TTF_Font* face, const std::string& line, Color color) {
    return Image(face ? TTF_RenderUTF8_Blended(face, line.c_str(), {color.r, color.g, color.b, color.a}) : nullptr);
}

}  // namespace

Font::Font(std::filesystem::path file, int pixelSize) : file(std::move(file)), pixelSize(pixelSize), plain(open(0)) {}

Font::Face Font::open(int outline) const {
    TTF_Font* face = TTF_OpenFont(file.c_str(), pixelSize);
    if (!face) return nullptr;
    TTF_SetFontHinting(face, TTF_HINTING_LIGHT);
    TTF_SetFontOutline(face, outline);
    return {face, TTF_CloseFont};
}

int Font::lineHeight() const {
    return std::max(TTF_FontHeight(plain.get()), 1);
}

int Font::ascent() const {
    return TTF_FontAscent(plain.get());
}

int Font::widthOf(const std::string& line) const {
    int width = 0;
    TTF_SizeUTF8(plain.get(), line.c_str(), &width, nullptr);
    return width;
}

std::vector<std::string> Font::wrap(std::string_view text, float width) const {
    std::vector<std::string> lines;
    while (!text.empty()) {
        const size_t length = firstLineLength(*this, text.substr(0, text.find('\n')), width);
        lines.emplace_back(text.substr(0, length));
        text.remove_prefix(length);
        // Only one blank or line feed is dropped at a break, so "a\n\nb" becomes "a", "" and "b".
        if (text.starts_with(' ') || text.starts_with('\n')) text.remove_prefix(1);
    }
    return lines;
}

Image Font::render(const std::vector<std::string>& lines, float alignment, Color color, int outline,
                   Color outlineColor) const {
    int widest = 0;
    for (const auto& line : lines) widest = std::max(widest, widthOf(line));
    const int width = widest + 2 * outline;
    const int height = int(lines.size()) * lineHeight() + 2 * outline + overhang();
    if (widest == 0 || std::max(width, height) > Image::kLargestSide) return {};
    // A face that fails to open is kept as null too; renderLine then gives an empty image and the
    // outline is left out.
    if (outline > 0 && !outlined.contains(outline)) outlined[outline] = open(outline);

    // The clear pixels have the colour of the letters' edge, so that scaling shows no fringe.
    Color clear = outline > 0 ? outlineColor : color;
    clear.a = 0;
    Image image(width, height, clear);
    int y = 0;
    for (const auto& line : lines) {
        const int x = int(float(widest - widthOf(line)) * alignment);
        if (outline > 0) image.paint(renderLine(outlined[outline].get(), line, outlineColor), x, y);
        image.paint(renderLine(plain.get(), line, color), x + outline, y + outline);
        y += lineHeight();
    }
    return image;
}

FontCache::FontCache(const Platform& platform) : platform(platform) {
    TTF_Init();
}

FontCache::~FontCache() {
    // The deleters call TTF_CloseFont, which has to happen before TTF_Quit; left to the member's
    // own destruction, it would come after.
    fonts.clear();
    TTF_Quit();
}

const Font* FontCache::find(const std::string& path, float pixelSize) {
    const std::string& name = path.empty() ? defaultPath : path;
    const int size = std::clamp(int(std::lround(pixelSize)), 1, kLargestSize);
    // An unusable font stays in the map, so it is reported once and later calls return null
    // without opening the file again.
    const auto [entry, isNew] = fonts.try_emplace({name, size}, platform.assetFolder / name, size);
    if (entry->second.isUsable()) return &entry->second;
    if (isNew) {
        log("fonts", "{} is missing or cannot be used", name);
        platform.witness("missing", name);
    }
    return nullptr;
}

}  // namespace engine
