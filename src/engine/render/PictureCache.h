#pragma once

#include <future>
#include <map>
#include <vector>

#include "engine/Platform.h"
#include "engine/render/Display.h"

namespace engine {

/// Knows the frames of the loaded packs, and the plain picture files. Whatever is missing, broken or absurdly large
/// gives a null picture and one line in the log.
class PictureCache {
public:
    /// While there is a display, a pack goes to it as soon as it is loaded.
    PictureCache(const Platform& platform, std::optional<Display>& display);

    /// Paths are in the asset folder. Loading a loaded pack again changes nothing.
    void loadPack(const std::string& frameList, const std::string& textureFile);
    /// Starts decoding, on another thread, a pack that will be loaded next.
    void prefetchPack(const std::string& frameList, const std::string& textureFile);
    void unloadPack(const std::string& frameList);

    Picture frame(std::string_view name) const;
    /// A relative path is an asset, and is kept. An absolute one is a download: it is read afresh, one pixel to the
    /// unit.
    Picture file(const std::string& path);
    /// What particles look like unless they are given a picture.
    const Picture& softDot();

private:
    Picture missing(std::string_view name) const;

    const Platform& platform;
    std::optional<Display>& display;
    std::map<std::string, std::future<Image>> prefetched;
    std::map<std::string, Picture, std::less<>> frames;
    std::map<std::string, std::vector<std::string>> framesOfPack;
    std::map<std::string, Picture> assetFiles;
    Picture dot;
};

}  // namespace engine
