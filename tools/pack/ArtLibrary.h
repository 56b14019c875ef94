#pragma once

#include <map>
#include <pugixml.hpp>
#include <vector>

#include "pack/Picture.h"

namespace pack {

/// Reads source sheets and cuts them into self-contained pictures, following references from sheet to sheet.
class ArtLibrary {
public:
    struct Sheet {
        std::filesystem::path path;
        pugi::xml_document document;
        std::map<std::string, pugi::xml_node> elementsById;
        std::string css;  ///< Its style elements, with the imported files written out.
    };

    std::vector<Picture> picturesOf(const std::filesystem::path& file);
    const Sheet& sheet(const std::filesystem::path& file);

private:
    std::map<std::filesystem::path, Sheet> sheets;
};

bool isPicture(pugi::xml_node element);

}  // namespace pack
