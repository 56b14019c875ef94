/*
 * Reads, writes, measures and removes files, and turns failures into empty, zero or false results
 * by way of error codes and stream states.
 */
#include "engine/storage/Files.h"

#include <fstream>

namespace engine {

namespace fs = std::filesystem;

std::string readFile(const fs::path& file, size_t most) {
    std::string bytes(std::min(fileSize(file), most), '\0');
    std::ifstream in(file, std::ios::binary);
    in.read(bytes.data(), std::streamsize(bytes.size()));
    // Fewer bytes than asked for may arrive, and none if the file did not open.
    bytes.resize(in.gcount());
    return bytes;
}

bool writeFile(const fs::path& file, std::string_view bytes) {
    std::error_code error;
    fs::create_directories(file.parent_path(), error);
    const fs::path unfinished = file.string() + ".unfinished";
    std::ofstream out(unfinished, std::ios::binary);
    out.write(bytes.data(), std::streamsize(bytes.size()));
    // Closing flushes the last bytes, so a full disk shows in `out` before the rename puts the new
    // file in the old one's place.
    out.close();
    if (out) fs::rename(unfinished, file, error);
    if (out && !error) return true;
    removePath(unfinished);
    return false;
}

bool fileExists(const fs::path& file) {
    std::error_code ignored;
    return fs::is_regular_file(file, ignored);
}

size_t fileSize(const fs::path& file) {
    std::error_code error;
    const auto size = fs::file_size(file, error);
    return error ? 0 : size;
}

void removePath(const fs::path& path) {
    std::error_code ignored;
    fs::remove_all(path, ignored);
}

}  // namespace engine
