/*
 * Turns the command line into one of four jobs, chosen by command word and argument count
 * together. A mismatch makes run return false, which main answers with the usage text and exit
 * code 2; a standard exception becomes a message and exit code 1.
 */
#include <iostream>

#include "pack/Arrange.h"
#include "pack/ArtBuild.h"
#include "pack/ArtLibrary.h"
#include "pack/ContactSheet.h"

namespace {

constexpr auto kUsage = R"(usage:
  kukivo-pack build SOURCES ASSETS FINGERPRINTS   makes the packs and picture files that are out of date
  kukivo-pack sheet SOURCE.svg OUT.png [ZOOM]     draws a contact sheet
  kukivo-pack export SOURCE.svg FOLDER            writes each picture to a file of its own, at its size in the game
  kukivo-pack arrange SOURCE.svg...               lays the pictures of each source out side by side
)";

bool run(const std::vector<std::string>& arguments) {
    // Counts the command word too, so build with its three paths gives 4.
    const size_t count = arguments.size();
    const std::string command = count > 0 ? arguments[0] : "";
    pack::ArtLibrary library;
    if (command == "build" && count == 4) {
        for (const auto& line : pack::buildArt(arguments[1], arguments[2], arguments[3])) std::cout << line << '\n';
    } else if (command == "sheet" && (count == 3 || count == 4)) {
        // A zoom that doesn't start with a number makes std::stod throw, so it ends in exit code 1
        // without the usage text.
        pack::contactSheet(library.picturesOf(arguments[1]), count == 4 ? std::stod(arguments[3]) : 1)
            .save(arguments[2]);
    } else if (command == "export" && count == 3) {
        for (auto& picture : library.picturesOf(arguments[1])) {
            picture.scale = 1;
            pack::draw(picture).save(std::filesystem::path(arguments[2]) / picture.name);
        }
    } else if (command == "arrange" && count > 1) {
        // An exception at one source leaves the later ones unprocessed.
        for (size_t i = 1; i < count; ++i) pack::arrange(arguments[i]);
    } else {
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        // Skips argv[0], so the command word lands at index 0.
        if (run({argv + 1, argv + argc})) return 0;
        std::cerr << kUsage;
        return 2;
    } catch (const std::exception& error) {
        std::cerr << "kukivo-pack: " << error.what() << '\n';
        return 1;
    }
}
