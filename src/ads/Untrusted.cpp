#include "ads/Untrusted.h"

#include <zlib.h>

#include "engine/net/Address.h"
#include "engine/storage/Files.h"
#include "services/GlobalVar.h"

namespace kukivo {
namespace {

constexpr int kMostPixels = 1920 * 1200;
constexpr int kMostScans = 64;

/// The PNG with nothing but its pixels; empty if they unpack to more than its size calls for. The decoder would unpack
/// every comment and all surplus, and a few megabytes of those come to gigabytes.
std::string tamedPng(std::string_view bytes, const ImageHeader& header) {
    if (bytes.substr(12, 4) != "IHDR") return "";
    std::string kept(bytes.substr(0, 8));
    std::string packed;
    for (size_t at = kept.size(), length = 0; at + 12 <= bytes.size(); at += length + 12) {
        length = 0;
        for (const char digit : bytes.substr(at, 4)) length = length << 8 | uint8_t(digit);
        const auto kind = bytes.substr(at + 4, 4);
        if (kind == "IDAT") packed += bytes.substr(at + 8, length);
        if (kind == "IHDR" || kind == "PLTE" || kind == "tRNS" || kind == "IDAT" || kind == "IEND") {
            kept += bytes.substr(at, length + 12);
        }
    }
    // Eight bytes a pixel at most, and a little more for each row.
    uLongf room = uLongf(header.width + 1) * header.height * 8;
    const auto unpacked = std::make_unique_for_overwrite<Bytef[]>(room);
    const int result = uncompress(unpacked.get(), &room, reinterpret_cast<const Bytef*>(packed.data()), packed.size());
    return result == Z_OK ? kept : "";
}

/// Each scan of a JPEG takes ten bytes to ask for, and a pass over the whole picture to decode.
bool hasFewScans(std::string_view jpeg) {
    constexpr auto kScanMarker = "\xFF\xDA";
    int scans = 0;
    for (size_t at = jpeg.find(kScanMarker); at != jpeg.npos; at = jpeg.find(kScanMarker, at + 2)) ++scans;
    return scans <= kMostScans;
}

Image decodeWithCare(std::string_view bytes) {
    const auto header = ImageHeader::read(bytes);
    if (!header || header->width * header->height > kMostPixels) return {};
    if (bytes.starts_with("\x89PNG")) return Image::decode(tamedPng(bytes, *header));
    // No GIF is taken: its frames may be far larger than its header says.
    return bytes.starts_with("\xFF\xD8") && hasFewScans(bytes) ? Image::decode(bytes) : Image();
}

}  // namespace

Picture downloadedPicture(const std::filesystem::path& file) {
    return downloadedPicture(file, {Image::kLargestSide, Image::kLargestSide});
}

Picture downloadedPicture(const std::filesystem::path& file, Size room) {
    const Image image = decodeWithCare(readFile(file));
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
