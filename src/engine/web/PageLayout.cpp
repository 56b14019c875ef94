/*
 * Writes a layout as a line with its size, then a line for each wanted address and each link, and
 * reads the same form back.
 */
#include "engine/web/PageLayout.h"

#include <iomanip>
#include <sstream>

namespace engine {

std::string PageLayout::toText() const {
    std::ostringstream text;
    text << width << ' ' << height << '\n';
    // Quoting keeps an address with spaces or quotation marks in one piece when it is read back.
    for (const auto& address : wanted) text << "want " << std::quoted(address) << '\n';
    for (const auto& [box, address] : links) {
        text << "link " << std::quoted(address);
        for (const float number : {box.x, box.y, box.width, box.height}) text << ' ' << number;
        text << '\n';
    }
    return text.str();
}

PageLayout PageLayout::fromText(const std::string& text) {
    std::istringstream words(text);
    PageLayout layout;
    // If this fails, both sizes end up 0 unless the width was read, and the loop below does not
    // start.
    words >> layout.width >> layout.height;
    for (std::string kind, address; words >> kind >> std::quoted(address);) {
        if (kind == "want") {
            layout.wanted.push_back(address);
        } else if (Rect box; words >> box.x >> box.y >> box.width >> box.height) {
            layout.links.push_back({box, address});
        }
    }
    return layout;
}

}  // namespace engine
