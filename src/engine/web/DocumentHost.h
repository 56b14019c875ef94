#pragma once

#include <litehtml/litehtml.h>

#include <set>

#include "engine/render/Font.h"
#include "engine/web/PageCanvas.h"
#include "engine/web/PageSource.h"

namespace engine {

/// Answers what litehtml asks while it lays one page out, and paints what it draws. It fetches nothing: a resource
/// that the source lacks is noted, and left out.
class DocumentHost final : public litehtml::document_container {
public:
    explicit DocumentHost(const PageSource& source) : source(source), base(source.address) {}

    /// In the order in which they were asked for.
    const std::vector<std::string>& missingResources() const { return missing; }
    /// `from` is the address of the style sheet that holds the reference, if one does.
    std::string resolve(const std::string& reference, const char* from = nullptr) const;
    /// Must come before the document is drawn.
    void paintOn(PageCanvas& target, float pixelsPerPagePixel);
    RoundedBox toPixels(const litehtml::position& place, const litehtml::border_radiuses& radii = {}) const;

private:
    using Handle = litehtml::uint_ptr;

    struct Typeface {
        int size;
        bool bold;
        unsigned decoration;
    };

    const Font& fontOf(const Typeface& face, float magnification);
    std::string_view resource(const std::string& address);
    const Image& image(const char* reference, const char* from);
    int toPixels(double length) const;

    // Text.
    Handle create_font(const char*, int size, int weight, litehtml::font_style, unsigned decoration,
                       litehtml::font_metrics* metrics) override;
    int text_width(const char* text, Handle font) override;
    void draw_text(Handle, const char* text, Handle font, litehtml::web_color color,
                   const litehtml::position& place) override;
    void transform_text(std::string& text, litehtml::text_transform transform) override;
    int pt_to_px(int points) const override { return int(std::clamp(points, -100'000, 100'000) * 4 / 3); }
    int get_default_font_size() const override { return 20; }
    const char* get_default_font_name() const override { return "sans-serif"; }

    // Resources.
    void set_base_url(const char* address) override;
    void import_css(std::string& text, const std::string& reference, std::string& from) override;
    void load_image(const char* reference, const char* from, bool) override;
    void get_image_size(const char* reference, const char* from, litehtml::size& size) override;

    // Boxes.
    void draw_background(Handle, const litehtml::background_paint& background) override;
    void draw_borders(Handle, const litehtml::borders& borders, const litehtml::position& place, bool) override;
    void draw_list_marker(Handle, const litehtml::list_marker& marker) override;
    void set_clip(const litehtml::position& place, const litehtml::border_radiuses& radii, bool, bool) override;
    void del_clip() override { canvas->popClip(); }
    void get_client_rect(litehtml::position& client) const override;
    void get_media_features(litehtml::media_features& media) const override;

    // Of no use to a page that is painted once.
    void delete_font(Handle) override {}
    void set_caption(const char*) override {}
    void set_cursor(const char*) override {}
    void link(const litehtml::document::ptr&, const litehtml::element::ptr&) override {}
    void on_anchor_click(const char*, const litehtml::element::ptr&) override {}
    void get_language(std::string&, std::string&) const override {}
    litehtml::element::ptr create_element(const char*, const litehtml::string_map&,
                                          const litehtml::document::ptr&) override {
        return nullptr;
    }

    const PageSource& source;
    std::string base;
    std::vector<std::string> missing;
    std::set<std::string> importedSheets;
    std::map<std::string, Image> images;
    std::vector<Typeface> typefaces;  ///< A font's handle is its place here, counted from 1.
    std::map<std::pair<bool, int>, Font> fonts;
    PageCanvas* canvas = nullptr;
    float scale = 1;
};

}  // namespace engine
