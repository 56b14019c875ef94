/*
 * Loads SVG sheets and cuts every picture in them into a document that stands on its own.
 * ArtLibrary::sheet parses a file, indexes its elements by id and keeps the result; picturesOf
 * then runs one Cutter for each picture. The Cutter copies the picture, follows its references, if
 * need be into other sheets fetched through the same library, and gathers the styles of all sheets
 * involved. The index holds handles into the parsed documents, so these must live as long as the
 * library is in use.
 */
#include "pack/ArtLibrary.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>

namespace pack {
namespace {

namespace fs = std::filesystem;
using Sheet = ArtLibrary::Sheet;

constexpr double kDefaultScale = 1.5;

std::string readText(const fs::path& file) {
    std::ifstream in(file);
    if (!in) throw ArtError(file, "cannot be read");
    return {std::istreambuf_iterator<char>(in), {}};
}

/// Replaces every address between `opening` and `closing`, with both, by what `replacement` makes of it.
template <class Replacement>
std::string replaceAddresses(std::string text, std::string_view opening, std::string_view closing,
                             Replacement replacement) {
    // The search goes on behind the replacement. Otherwise "url(#a)" turned into "url(#part0)"
    // would be found again without end. For the same reason an @import inside an imported file is
    // not followed.
    for (size_t at = text.find(opening); at != std::string::npos; at = text.find(opening, at)) {
        const size_t start = at + opening.size();
        const size_t end = text.find(closing, start);
        if (end == std::string::npos) break;
        const std::string replaced = replacement(text.substr(start, end - start));
        text.replace(at, end + closing.size() - at, replaced);
        at += replaced.size();
    }
    return text;
}

// Walks the tree from the top, so styles are joined in document order. Ids must be unique within a
// sheet because references are resolved through this map; two sheets may use the same id.
void index(Sheet& sheet, pugi::xml_node element) {
    if (const auto id = element.attribute("id"); id && !sheet.elementsById.emplace(id.value(), element).second) {
        throw ArtError(sheet.path, fmt::format("two elements have the id '{}'", id.value()));
    }
    if (element.name() == std::string_view("style")) {
        // Imported files are looked up beside the sheet that names them.
        sheet.css += replaceAddresses(element.text().get(), "@import url(", ");", [&](const std::string& file) {
            return readText(sheet.path.parent_path() / file);
        });
    }
    for (const auto child : element.children()) index(sheet, child);
}

/// Builds the document of one picture: its own elements, and a copy of everything they refer to.
class Cutter {
public:
    Cutter(ArtLibrary& library, const Sheet& home, pugi::xml_node picture) : library(library) {
        auto root = document.append_child("svg");
        root.append_attribute("xmlns") = "http://www.w3.org/2000/svg";
        root.append_attribute("xmlns:xlink") = "http://www.w3.org/1999/xlink";
        root.append_attribute("viewBox") =
            fmt::format("0 0 {} {}", picture.attribute("width").value(), picture.attribute("height").value()).c_str();
        // The bitmap's sides are rounded up to whole pixels, so its proportions can differ
        // slightly from the picture's. The drawing is stretched to fill it instead of leaving a
        // thin gap.
        root.append_attribute("preserveAspectRatio") = "none";
        // In the sheet the picture inherits these from the root element, so the new root has to
        // carry them too.
        for (const auto attribute : home.document.document_element().attributes()) {
            const std::string_view name = attribute.name();
            if (name.starts_with("stroke") || name == "fill" || name == "color") root.append_copy(attribute);
        }
        // The style element gets its place now but its text last, since the borrowed styles are
        // known only once adopt has followed every reference.
        auto style = root.append_child("style");
        definitions = root.append_child("defs");

        auto copy = root.append_copy(picture);
        // Where the picture stands on the sheet, which arrange may change, must not shift the
        // drawing within its viewBox.
        copy.remove_attribute("x");
        copy.remove_attribute("y");
        adopt(copy, home);
        // The home sheet's styles come last, so they win over borrowed ones of equal weight.
        style.text() = (borrowedCss + home.css).c_str();
    }

    std::string text() const {
        std::ostringstream out;
        document.save(out, "", pugi::format_raw);
        return out.str();
    }

private:
    // Points every reference in a copied element and its children at the copies under <defs>.
    // `sheet` is the one the element came from, as addresses are relative to it. The old ids go,
    // since only what bring copies needs one.
    void adopt(pugi::xml_node element, const Sheet& sheet) {
        element.remove_attribute("id");
        for (auto attribute : element.attributes()) {
            const std::string_view name = attribute.name();
            if (name == "href" || name == "xlink:href") {
                attribute = ("#" + bring(attribute.value(), sheet)).c_str();
            } else if (!name.starts_with("data-")) {
                attribute = replaceAddresses(attribute.value(), "url(", ")", [&](const std::string& address) {
                                return "url(#" + bring(address, sheet) + ")";
                            }).c_str();
            }
        }
        for (const auto child : element.children()) adopt(child, sheet);
    }

    /// Copies the element at `file#id` into the definitions, once, and returns its id there.
    std::string bring(const std::string& address, const Sheet& from) {
        // "shapes.svg#star" means the element star in the file beside `from`, "#star" the one in
        // `from` itself.
        const size_t hash = address.find('#');
        if (hash == std::string::npos) throw ArtError(from.path, fmt::format("'{}' names no element", address));
        const Sheet& owner = hash == 0 ? from : library.sheet(from.path.parent_path() / address.substr(0, hash));
        const auto found = owner.elementsById.find(address.substr(hash + 1));
        if (found == owner.elementsById.end()) throw ArtError(from.path, fmt::format("'{}' does not exist", address));
        if (isPicture(found->second)) {
            throw ArtError(from.path,
                           fmt::format("'{}' is a whole picture; share its drawing through <defs>", address));
        }

        // The id is entered before the copy is adopted, so elements that refer to each other in a
        // circle find it here and the recursion ends. A second reference to the same element gets
        // the same id and no second copy.
        const auto [entry, isNew] = newIds.emplace(found->second, fmt::format("part{}", newIds.size()));
        if (isNew) {
            // Within one sheet nothing is borrowed: its styles are already in, as the home sheet's
            // or an earlier lender's.
            if (&owner != &from && lenders.insert(&owner).second) borrowedCss += owner.css;
            auto copy = definitions.append_copy(found->second);
            adopt(copy, owner);
            // Set after adopt, which strips the id of the element it is given.
            copy.append_attribute("id") = entry->second.c_str();
        }
        return entry->second;
    }

    ArtLibrary& library;
    pugi::xml_document document;
    pugi::xml_node definitions;
    // Keyed by the node in its source sheet, so equal ids from different sheets stay apart.
    std::map<pugi::xml_node, std::string> newIds;
    std::set<const Sheet*> lenders;
    std::string borrowedCss;
};

// The picture's own attribute wins over the one on the sheet's root, even when its value is empty.
// With neither, the result is an empty attribute, whose value reads as "" or the given default.
pugi::xml_attribute ownOrSheets(pugi::xml_node picture, const char* name) {
    return picture.attribute(name) ? picture.attribute(name) : picture.parent().attribute(name);
}

}  // namespace

bool isPicture(pugi::xml_node element) {
    return element.attribute("data-name") || element.attribute("data-file");
}

// The canonical path makes different spellings of one file share an entry. Entries of a std::map
// stay where they are, so a returned reference remains valid while further sheets are loaded;
// picturesOf and Cutter count on that.
const Sheet& ArtLibrary::sheet(const fs::path& file) {
    const auto [entry, isNew] = sheets.try_emplace(fs::weakly_canonical(file));
    Sheet& sheet = entry->second;
    if (isNew) {
        // Must be set before index runs, which finds imports and names the sheet in errors by it.
        sheet.path = entry->first;
        const std::string text = readText(file);
        if (const auto parsed = sheet.document.load_string(text.c_str()); !parsed) {
            const auto line = 1 + std::count(text.begin(), text.begin() + parsed.offset, '\n');
            throw ArtError(file, fmt::format("line {}: {}", line, parsed.description()));
        }
        index(sheet, sheet.document.document_element());
    }
    return sheet;
}

std::vector<Picture> ArtLibrary::picturesOf(const fs::path& file) {
    const Sheet& home = sheet(file);
    std::vector<Picture> pictures;
    // Only direct children of the root are looked at; a picture inside a group is passed over.
    for (const auto element : home.document.document_element().children("svg")) {
        if (!isPicture(element)) continue;
        // With both attributes present, data-name decides and the picture goes into a pack.
        const bool isFrame = element.attribute("data-name");
        Picture picture{
            .name = element.attribute(isFrame ? "data-name" : "data-file").value(),
            .pack = isFrame ? ownOrSheets(element, "data-pack").value() : "",
            .source = file,
            .width = element.attribute("width").as_double(),
            .height = element.attribute("height").as_double(),
            .scale = ownOrSheets(element, "data-scale").as_double(kDefaultScale),
        };
        // A missing or unreadable width or height reads as 0 and ends here.
        if (picture.width <= 0 || picture.height <= 0) throw ArtError(file, picture.name + " has no size");
        if (isFrame && picture.pack.empty()) throw ArtError(file, picture.name + " has no data-pack");
        picture.svg = Cutter(*this, home, element).text();
        pictures.push_back(std::move(picture));
    }
    return pictures;
}

}  // namespace pack
