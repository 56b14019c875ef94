#include "ads/Untrusted.h"

#include "engine/net/Address.h"
#include "engine/storage/Files.h"
#include "services/GlobalVar.h"

namespace kukivo {
namespace {

constexpr int kMostPixels = 1920 * 1200;

}  // namespace

Picture downloadedPicture(const std::filesystem::path& file) {
    return downloadedPicture(file, {Image::kLargestSide, Image::kLargestSide});
}

Picture downloadedPicture(const std::filesystem::path& file, Size room) {
    const std::string bytes = readFile(file);
    const auto header = ImageHeader::read(bytes);
    // A GIF's frames may be far larger than its header says.
    if (!header || header->width * header->height > kMostPixels || bytes.starts_with("GIF")) return nullptr;
    const Image image = Image::decode(bytes);
    if (image.isEmpty()) return nullptr;
    return pictureOf(image, 1 / scaleToFit({float(image.width()), float(image.height())}, room), file);
}

float scaleToFit(Size size, Size room) {
    return std::min(room.width / std::max(size.width, room.width), room.height / std::max(size.height, room.height));
}

void openOutside(const std::string& address) {
    const std::string scheme = schemeOf(address);
    if (scheme == "http" || scheme == "https" || scheme == "mailto" || scheme == "market")
        GlobalVar::jniShowUrl(address);
}

}  // namespace kukivo
