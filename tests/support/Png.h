#pragma once

#include "drive/TemporaryFolder.h"
#include "engine/render/Image.h"
#include "engine/storage/Files.h"

namespace kukivo {

/// The bytes of a PNG file of one colour.
inline std::string pngOf(int width, int height, engine::Color color = {255, 0, 0}) {
    const TemporaryFolder folder;
    engine::Image(width, height, color).savePng(folder.path() / "picture.png");
    return engine::readFile(folder.path() / "picture.png");
}

}  // namespace kukivo
