/*
 * Places the pictures of a sheet on Shelves in document order, writes the positions into their x
 * and y, sizes the root to the shelves' extent and saves over the same file.
 */
#include "pack/Arrange.h"

#include "pack/ArtLibrary.h"
#include "pack/Shelves.h"

namespace pack {
namespace {

void set(pugi::xml_node element, const char* name, int value) {
    (element.attribute(name) ? element.attribute(name) : element.append_attribute(name)) = value;
}

}  // namespace

void arrange(const std::filesystem::path& file) {
    pugi::xml_document document;
    // These flags keep comments and the blanks between elements, which pugixml would otherwise
    // drop from the rewritten file.
    if (const auto parsed = document.load_file(file.c_str(), pugi::parse_full | pugi::parse_ws_pcdata); !parsed) {
        throw ArtError(file, parsed.description());
    }
    auto root = document.document_element();
    Shelves shelves;
    for (const auto element : root.children("svg")) {
        if (!isPicture(element)) continue;
        const Box box = shelves.place(element.attribute("width").as_int(), element.attribute("height").as_int());
        set(element, "x", box.x);
        set(element, "y", box.y);
    }
    // A viewBox would scale the pictures to the new width and height.
    root.remove_attribute("viewBox");
    set(root, "width", shelves.extent.width);
    set(root, "height", shelves.extent.height);
    // Raw format adds no line breaks, so the final one is a text node.
    document.append_child(pugi::node_pcdata).set_value("\n");
    if (!document.save_file(file.c_str(), "", pugi::format_raw | pugi::format_no_declaration)) {
        throw ArtError(file, "cannot be written");
    }
}

}  // namespace pack
