#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/Platform.h"
#include "engine/render/Image.h"

struct _TTF_Font;

namespace engine {

/// A typeface at one size. All measures are in pixels, all text is UTF-8.
class Font {
public:
    Font(std::filesystem::path file, int pixelSize);

    bool isUsable() const { return plain != nullptr; }
    int lineHeight() const;
    int ascent() const;
    /// The room that `render` leaves under the last line, for the tails of its letters.
    int overhang() const { return lineHeight() / 8 + 1; }
    int widthOf(const std::string& line) const;
    /// Breaks at line feeds and, unless `width` is 0, at blanks; a word too long for a line is cut.
    std::vector<std::string> wrap(std::string_view text, float width) const;
    /// `alignment` is 0 for left, 0.5 for centred and 1 for right. Empty when there is nothing to show.
    Image render(const std::vector<std::string>& lines, float alignment, Color color, int outline = 0,
                 Color outlineColor = kBlack) const;

private:
    using Face = std::shared_ptr<_TTF_Font>;

    Face open(int outline) const;

    std::filesystem::path file;
    int pixelSize;
    Face plain;
    mutable std::map<int, Face> outlined;
};

class FontCache {
public:
    explicit FontCache(const Platform& platform);
    FontCache(const FontCache&) = delete;
    ~FontCache();

    void setDefault(std::string path) { defaultPath = std::move(path); }
    /// The path is in the asset folder; an empty one means the default font. Null when the font is missing.
    const Font* find(const std::string& path, float pixelSize);

private:
    const Platform& platform;
    std::string defaultPath;
    std::map<std::pair<std::string, int>, Font> fonts;
};

}  // namespace engine
