/*
 * Turns a page's source into painted pixels and a list of link boxes. Creating the document lets
 * the host note which resources are missing; if any may still be asked for, the work ends there.
 * Otherwise the page is rendered at the view's width, scaled down if it came out wider, and drawn
 * through the host onto the canvas. Links are collected last, from the same rendered elements, so
 * their boxes match the picture.
 */
#include "engine/web/Typesetting.h"

#include <cmath>

#include "engine/web/DocumentHost.h"

namespace engine {
namespace {

/// A page wider than this many views is cut off, because nobody could read it any smaller.
constexpr int kWidestPage = 4;
// Bounds how much text the links can add to the answer.
constexpr size_t kMostLinkBoxes = 4000;

/// litehtml knows nothing of the elements but what this tells it.
constexpr auto kDefaultStyle = R"(
    html, body, div, p, h1, h2, h3, h4, h5, h6, ul, ol, dl, dt, dd, pre, hr, blockquote, address, center, form, fieldset,
    header, footer, main, nav, section, article, aside, figure, figcaption, details, summary, br { display: block }
    head, title, meta, link, base, style, script, template, svg, select, textarea, [hidden] { display: none }
    html { width: 100%; height: 100% }
    body { margin: 8px; color: black }
    p, ul, ol, dl, pre, blockquote, figure { margin-top: 1em; margin-bottom: 1em }
    h1, h2, h3, h4, h5, h6 { font-weight: bold; margin-top: 0.7em; margin-bottom: 0.7em }
    h1 { font-size: 2em } h2 { font-size: 1.5em } h3 { font-size: 1.17em } small { font-size: 0.83em }
    b, strong, th { font-weight: bold }
    u, ins { text-decoration: underline } s, del { text-decoration: line-through }
    a[href] { color: #1a58c7; text-decoration: underline }
    center, th, caption { text-align: center }
    pre { white-space: pre }
    blockquote, dd, figure { margin-left: 40px }
    ul, ol { padding-left: 40px } ul { list-style-type: disc } ol { list-style-type: decimal } li { display: list-item }
    hr { margin: 0.5em 0; border-top: 1px solid gray }
    img, button { display: inline-block }
    table { display: table; border-spacing: 2px } caption { display: table-caption }
    thead, tbody, tfoot { display: table-row-group } tr { display: table-row }
    td, th { display: table-cell; padding: 1px; vertical-align: middle }
)";

/// Where an element is drawn, padding included. One that runs along with the text has a box on each of its lines.
litehtml::position::vector boxesOf(litehtml::element& element) {
    litehtml::position box = element.get_placement();
    if (element.get_display() != litehtml::display_inline) {
        box += element.get_paddings();
        box += element.get_borders();
        return {box};
    }
    litehtml::position::vector lines;
    element.get_inline_boxes(lines);
    for (auto& line : lines) {
        // Line boxes count from what contains the element. Its placement on the page less its own
        // position is the offset of that container: with 130 and 30, a line at 40 moves to 140.
        line.x += box.x - element.get_position().x;
        line.y += box.y - element.get_position().y;
    }
    return lines;
}

/// `address` is that of the link which the element lies in, if any.
void collectLinks(litehtml::element& element, std::string address, const DocumentHost& host, PageLayout& layout) {
    // Leaving here also skips the element's children. Runs of text need no box of their own, since
    // the element around them has already given one.
    if (!element.is_visible() || element.get_display() == litehtml::display_inline_text) return;
    const char* target = element.get_attr("href");
    // The address is passed down by value, so a picture or heading inside a link gets boxes too,
    // while siblings of the link are unaffected. A link within a link takes over for its own part.
    if (target && element.get_tagName() == std::string_view("a")) address = host.resolve(target);
    if (!address.empty()) {
        for (const auto& place : boxesOf(element)) {
            const RoundedBox box = host.toPixels(place);
            if (layout.links.size() >= kMostLinkBoxes) return;
            layout.links.push_back(
                {{float(box.left), float(box.top), float(box.width()), float(box.height())}, address});
        }
    }
    for (int i = 0; i < int(element.get_children_count()); ++i)
        collectLinks(*element.get_child(i), address, host, layout);
}

}  // namespace

PageLayout typeset(const PageSource& source, size_t mostWanted, std::span<Color> pixels) {
    DocumentHost host(source);
    litehtml::context context;
    context.load_master_stylesheet(kDefaultStyle);
    // The document keeps pointers to the host and the context, so both are declared before it and
    // outlive it.
    const auto document = litehtml::document::createFromUTF8(source.html.c_str(), &host, &context);

    PageLayout layout{.wanted = host.missingResources()};
    // With `mostWanted` at 0 the list becomes empty, and the page is painted with what it has.
    layout.wanted.resize(std::min(layout.wanted.size(), mostWanted));
    if (!layout.wanted.empty() || !document->root()) return layout;

    const int viewWidth = int(source.view.width);
    document->render(viewWidth);
    // For a view of 400, a page of 1000 is drawn 600 pixels wide at a scale of 0.6. One of 2000
    // counts as 1600, so the scale stops at 0.375 and the rest is cut off at the right.
    const int pageWidth = std::clamp(document->width(), viewWidth, kWidestPage * viewWidth);
    layout.width = int(source.view.width * PageLayout::kPixelsPerUnit);
    const float scale = float(layout.width) / float(pageWidth);
    // A short page is made as tall as the view, so that white fills what would otherwise stay
    // bare.
    const float height = std::max(float(document->height()) * scale, source.view.height * PageLayout::kPixelsPerUnit);
    // Whole rows only: at a width of 600, the default 24 << 20 pixels hold 41943 rows.
    layout.height = int(std::min(std::ceil(height), float(pixels.size() / layout.width)));

    // The canvas works out its height from the number of pixels, so it gets exactly the rows that
    // the layout claims.
    PageCanvas canvas(pixels.first(size_t(layout.width) * layout.height), layout.width);
    host.paintOn(canvas, scale);
    // One more unit makes up for the rounding down, which could lose the last row.
    const litehtml::position shown(0, 0, pageWidth, int(float(layout.height) / scale) + 1);
    document->draw(0, 0, 0, &shown);
    collectLinks(*document->root(), "", host, layout);
    return layout;
}

}  // namespace engine
