#pragma once

#include "services/Basics.h"

namespace engine {
class Particles;
}

namespace kukivo {

/// Where a button's smaller pressed picture is pinned.
enum class Compass { Centre, Top, TopRight, Right, BottomRight, Bottom, BottomLeft, Left, TopLeft };

/// Turns picture names into sprites and buttons, and loads the packs that hold them.
class VantoRes {
public:
    enum class Mode { PlainFiles = 0, Packs = 1, OnePicture = 2 };
    using Callback = Button::Callback;

    static constexpr int kSharedPacks = 15;
    static inline Mode mode = Mode::Packs;

    static void loadTexturePack(std::string_view name);
    static void unloadTexturePack(std::string_view name);
    /// Gets a pack ready in the background, so that loading it soon afterwards is quick.
    static void prefetchTexturePack(std::string_view name);
    static std::string sharedPack(int index);

    /// Null when there is no such picture.
    static Picture picture(std::string_view name);
    static std::unique_ptr<Sprite> createSprite(std::string_view name);
    /// Also returns the anchor to the centre.
    static void initSprite(Sprite& sprite, std::string_view name);

    /// The pressed face is the same picture, smaller and grey. With `plainFile` the names are files, not frames.
    static std::unique_ptr<Button> createButton(const std::string& name, Callback onClick, Compass compass,
                                                bool plainFile);
    static std::unique_ptr<Button> createButton(const Picture& picture, Callback onClick, Compass compass);
    static std::unique_ptr<Button> createButton(const std::string& name, const std::string& disabledName,
                                                Callback onClick, Compass compass, bool plainFile);
    static std::unique_ptr<Button> createButton(const std::string& name, Compass compass, bool plainFile);
    static void initButton(Button& button, const std::string& name, Callback onClick, Compass compass, bool plainFile);
    static void initButton(Button& button, const std::string& name, const std::string& disabledName, Callback onClick,
                           Compass compass, bool plainFile);
    static Vec2 getButtonPosition(const Sprite& pressed, Compass compass);

    /// Types outside 0 to 10 change nothing.
    static void setParticleTexture(Particles& particles, int type, std::string_view name);
};

/// The picture of that name; further arguments are formatted into it: `art("Trash/Trash{}_01.png", design)`.
template <class... Arguments>
Picture art(std::string_view name, const Arguments&... arguments) {
    return VantoRes::picture(fmt::format(fmt::runtime(name), arguments...));
}

/// The frames of an animation: `pattern` formatted with each of the numbers.
std::vector<Picture> artFrames(std::string_view pattern, const std::vector<int>& numbers);

/// A plain picture file: an asset, or with an absolute path a download.
Picture artFile(const std::string& path);

}  // namespace kukivo
