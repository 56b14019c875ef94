/*
 * Finds pictures by frame name or file path and keeps what it has loaded. loadPack reads a frame
 * list and the header of its texture, then registers frames that share one Texture, whose pixels
 * come from a prefetched image or from a decode put off until they are asked for. The frames map
 * serves lookups, while framesOfPack records which names a pack brought, so that unloadPack can
 * take them out again.
 */
#include "engine/render/PictureCache.h"

#include <cmath>
#include <pugixml.hpp>
#include <sstream>

#include "engine/Log.h"
#include "engine/storage/Files.h"

namespace engine {
namespace {

// The value of a key is its next sibling. No match gives an empty node, which has empty text and
// no children, so callers need no check.
pugi::xml_node valueOf(pugi::xml_node dictionary, std::string_view key) {
    for (const auto entry : dictionary.children("key")) {
        if (entry.text().get() == key) return entry.next_sibling();
    }
    return {};
}

Rect numbersOf(pugi::xml_node dictionary, std::string_view key) {
    std::istringstream text(valueOf(dictionary, key).text().get());
    // The classic locale keeps the decimal separator a dot. A text of two numbers fills only x and
    // y, which is how loadPack reads "size".
    text.imbue(std::locale::classic());
    Rect numbers;
    text >> numbers.x >> numbers.y >> numbers.width >> numbers.height;
    return numbers;
}

Image decodeTexture(const std::filesystem::path& file) {
    Image image = Image::decode(readFile(file));
    if (image.isEmpty()) log("pictures", "{} is damaged", file.string());
    return image;
}

}  // namespace

PictureCache::PictureCache(const Platform& platform, std::optional<Display>& display)
    : platform(platform), display(display) {}

Picture PictureCache::missing(std::string_view name) const {
    log("pictures", "{} is missing or cannot be used", name);
    platform.witness("missing", name);
    return nullptr;
}

void PictureCache::loadPack(const std::string& frameList, const std::string& textureFile) {
    if (framesOfPack.contains(frameList)) return;
    pugi::xml_document document;
    if (!document.load_file((platform.assetFolder / frameList).c_str())) return void(missing(frameList));
    const auto path = platform.assetFolder / textureFile;
    const auto header = ImageHeader::read(readFile(path, 64));
    if (!header) return void(missing(textureFile));

    const auto texture = std::make_shared<Texture>(Texture{[path] { return decodeTexture(path); }});
    // The call to get waits here if the other thread is still decoding. The finished image then
    // stays in the function until that is emptied.
    if (auto early = prefetched.extract(frameList)) texture->pixels = [image = early.mapped().get()] { return image; };
    const auto width = float(header->width);
    const auto height = float(header->height);
    // The entry is made only after both files proved readable, so a pack that failed can be tried
    // again.
    auto& names = framesOfPack[frameList];
    for (const auto key : valueOf(document.child("plist").child("dict"), "frames").children("key")) {
        const auto entry = key.next_sibling();
        const Rect pixels = numbersOf(entry, "pixels");
        const Rect size = numbersOf(entry, "size");
        const Rect source{pixels.x / width, pixels.y / height, pixels.width / width, pixels.height / height};
        const std::string& name = names.emplace_back(key.text().get());
        frames[name] =
            std::make_shared<Frame>(Frame{name, texture, source, {size.x, size.y}, numbersOf(entry, "painted")});
    }
    if (display) display->upload(*texture);
}

void PictureCache::prefetchPack(const std::string& frameList, const std::string& textureFile) {
    if (!display || framesOfPack.contains(frameList) || prefetched.contains(frameList)) return;
    // Destroying a future from std::async waits for its thread, so a prefetch that is never loaded
    // still runs to its end.
    prefetched[frameList] = std::async(std::launch::async, decodeTexture, platform.assetFolder / textureFile);
}

void PictureCache::unloadPack(const std::string& frameList) {
    if (const auto pack = framesOfPack.extract(frameList)) {
        for (const auto& name : pack.mapped()) frames.erase(name);
    }
}

Picture PictureCache::frame(std::string_view name) const {
    const auto found = frames.find(name);
    return found == frames.end() ? missing(name) : found->second;
}

Picture PictureCache::file(const std::string& path) {
    if (const auto kept = assetFiles.find(path); kept != assetFiles.end()) return kept->second;
    // Joining an absolute path to the asset folder gives the absolute path itself, so one read
    // serves both kinds.
    const std::string bytes = readFile(platform.assetFolder / path);
    Image image = Image::decode(bytes);
    if (image.isEmpty()) return missing(path);
    if (std::filesystem::path(path).is_absolute()) return pictureOf(std::move(image), 1, path);
    return assetFiles[path] = pictureOf(std::move(image), ImageHeader::read(bytes)->pixelsPerUnit, path);
}

const Picture& PictureCache::softDot() {
    if (dot) return dot;
    constexpr int kSide = 32;
    constexpr float kMiddle = (kSide - 1) / 2.f;
    Image image(kSide, kSide, kWhite);
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            const float distance = std::hypot(float(x) - kMiddle, float(y) - kMiddle) / kMiddle;
            // Alpha stays at 255 up to half the radius and then falls evenly to 0 at the rim: a
            // distance of 0.75 gives 255 * 0.5, stored as 127.
            image.at(x, y).a = uint8_t(255 * std::clamp(2 * (1 - distance), 0.f, 1.f));
        }
    }
    return dot = pictureOf(std::move(image));
}

}  // namespace engine
