/*
 * Builds tiny PNG and JPEG files byte by byte and checks which of them downloadedPicture() takes
 * and for which it returns null. The PNG chunks carry correct lengths and checksums, so a refusal
 * is due to what the file asks of the decoder and not to a damaged file.
 */
#include "ads/Untrusted.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include "drive/TemporaryFolder.h"
#include "engine/storage/Files.h"

namespace kukivo {
namespace {

using namespace std::string_literals;

// PNG stores its numbers in four bytes, highest first; anything above 32 bits is lost.
std::string bigEndian(size_t number) {
    return {char(number >> 24), char(number >> 16), char(number >> 8), char(number)};
}

// The length covers the content alone, the checksum the kind as well.
std::string chunk(const std::string& kind, const std::string& content) {
    const std::string both = kind + content;
    return bigEndian(content.size()) + both +
           bigEndian(crc32_z(0, reinterpret_cast<const Bytef*>(both.data()), both.size()));
}

/// One grey pixel, for which two bytes are enough.
std::string png(size_t pixelBytes, const std::string& moreChunks = "") {
    // The pixels are all zero, so even 100,000 bytes pack into a small file. The buffer has the
    // worst-case size, and only the length that compress() reports is used.
    const std::vector<Bytef> pixels(pixelBytes);
    std::string packed(compressBound(pixelBytes), '\0');
    uLongf length = packed.size();
    compress(reinterpret_cast<Bytef*>(packed.data()), &length, pixels.data(), pixels.size());
    return "\x89PNG\r\n\x1a\n" + chunk("IHDR", bigEndian(1) + bigEndian(1) + "\x08\0\0\0\0"s) + moreChunks +
           chunk("IDAT", packed.substr(0, length)) + chunk("IEND", "");
}

/// 8 x 8 grey pixels, in that many empty scans.
std::string progressiveJpeg(int scans) {
    // The s suffix is needed: without it each literal would end at its first zero byte.
    std::string bytes = "\xFF\xD8\xFF\xC2\0\x0B\x08\0\x08\0\x08\1\1\x11\0"s + "\xFF\xDB\0\x43\0"s +
                        std::string(64, '\1') + "\xFF\xC4\0\x14\x10\1"s + std::string(16, '\0');
    while (scans-- > 0) bytes += "\xFF\xDA\0\x08\1\1\0\1\x3F\0"s;
    return bytes + "\xFF\xD9";
}

// Position 8 lies right behind the PNG signature, so the false header comes before the real one
// and claims 9 x 9 pixels instead of 1 x 1.
TEST(DownloadedPictures, CannotMakeTheDecoderWorkForMoreThanTheirPixels) {
    const std::tuple<const char*, std::string, bool> cases[] = {
        {"a plain PNG", png(2), true},
        {"surplus pixels", png(100'000), false},
        {"a chunk at which the decoder would give up, if it got to see it", png(2, chunk("BOMB", "")), true},
        {"a false header in front", png(2).insert(8, chunk("faKE", bigEndian(9) + bigEndian(9))), false},
        {"the usual scans", progressiveJpeg(10), true},
        {"endless scans", progressiveJpeg(1000), false},
    };
    const TemporaryFolder folder;
    for (const auto& [what, bytes, isTaken] : cases) {
        writeFile(folder.path() / "picture", bytes);
        EXPECT_EQ(downloadedPicture(folder.path() / "picture") != nullptr, isTaken) << what;
    }
}

}  // namespace
}  // namespace kukivo
