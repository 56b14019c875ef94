/*
 * Finds pictures by name and makes sprites and buttons of them. The mode decides where a name
 * leads: to a frame of a loaded pack, to a file under gfx/, or to one fixed file. In pack mode a
 * pack has to be loaded before its frames are asked for. The button makers all end in dress, which
 * sets the faces and shrinks, greys and places the pressed one.
 */
#include "services/VantoRes.h"

#include "engine/Engine.h"
#include "engine/render/PictureCache.h"
#include "engine/scene/Particles.h"

namespace kukivo {
namespace {

constexpr float kPressedScale = 0.9f;
constexpr Color kPressedGrey{166, 166, 166};

std::string frameListOf(std::string_view pack) {
    return fmt::format("tpack/{}.plist", pack);
}

std::string textureOf(std::string_view pack) {
    return fmt::format("tpack/{}.png", pack);
}

// A plain file skips both the mode and the "gfx/" prefix: its name is the whole path.
Picture buttonPicture(const std::string& name, bool plainFile) {
    return plainFile ? artFile(name) : VantoRes::picture(name);
}

void dress(Button& button, const Picture& picture, Picture disabled, Compass compass) {
    // The pictures come first, because the pressed face's position is worked out from its size.
    button.pictures(picture, picture, std::move(disabled));
    Sprite& pressed = button.pressedFace();
    pressed.scale(kPressedScale).color(kPressedGrey).at(VantoRes::getButtonPosition(pressed, compass));
}

}  // namespace

std::vector<Picture> artFrames(std::string_view pattern, const std::vector<int>& numbers) {
    std::vector<Picture> frames;
    // A picture that isn't found stays in the list as null, so frames and numbers keep matching
    // positions.
    for (const int number : numbers) frames.push_back(art(pattern, number));
    return frames;
}

Picture artFile(const std::string& path) {
    return Engine::get().pictures().file(path);
}

void VantoRes::loadTexturePack(std::string_view name) {
    // In the other modes pictures come straight from files, so the three pack functions do nothing
    // and callers needn't ask for the mode.
    if (mode == Mode::Packs) Engine::get().pictures().loadPack(frameListOf(name), textureOf(name));
}

void VantoRes::unloadTexturePack(std::string_view name) {
    if (mode == Mode::Packs) Engine::get().pictures().unloadPack(frameListOf(name));
}

void VantoRes::prefetchTexturePack(std::string_view name) {
    if (mode == Mode::Packs) Engine::get().pictures().prefetchPack(frameListOf(name), textureOf(name));
}

std::string VantoRes::sharedPack(int index) {
    return fmt::format("PindoKukivo-{}", index);
}

Picture VantoRes::picture(std::string_view name) {
    switch (mode) {
        case Mode::Packs: return Engine::get().pictures().frame(name);
        case Mode::PlainFiles: return artFile(fmt::format("gfx/{}", name));
        // The name plays no part here: each one gives this same file.
        case Mode::OnePicture: return artFile(Engine::get().platform().writableFolder / "SceneRead/BGScene.png");
    }
    return nullptr;
}

std::unique_ptr<Sprite> VantoRes::createSprite(std::string_view name) {
    Picture found = picture(name);
    return found ? std::make_unique<Sprite>(std::move(found)) : nullptr;
}

void VantoRes::initSprite(Sprite& sprite, std::string_view name) {
    // A name without a picture leaves the sprite's old picture and anchor as they were.
    if (Picture found = picture(name)) sprite.picture(std::move(found)).anchor({0.5f, 0.5f});
}

std::unique_ptr<Button> VantoRes::createButton(const std::string& name, Callback onClick, Compass compass,
                                               bool plainFile) {
    return createButton(buttonPicture(name, plainFile), std::move(onClick), compass);
}

// Sets no disabled picture, whereas initButton without a disabled name uses the normal picture for
// it.
std::unique_ptr<Button> VantoRes::createButton(const Picture& picture, Callback onClick, Compass compass) {
    auto button = std::make_unique<Button>(nullptr, nullptr, std::move(onClick));
    dress(*button, picture, nullptr, compass);
    return button;
}

std::unique_ptr<Button> VantoRes::createButton(const std::string& name, const std::string& disabledName,
                                               Callback onClick, Compass compass, bool plainFile) {
    auto button = std::make_unique<Button>(nullptr, nullptr);
    initButton(*button, name, disabledName, std::move(onClick), compass, plainFile);
    return button;
}

std::unique_ptr<Button> VantoRes::createButton(const std::string& name, Compass compass, bool plainFile) {
    return createButton(name, Callback(), compass, plainFile);
}

void VantoRes::initButton(Button& button, const std::string& name, Callback onClick, Compass compass, bool plainFile) {
    initButton(button, name, name, std::move(onClick), compass, plainFile);
}

void VantoRes::initButton(Button& button, const std::string& name, const std::string& disabledName, Callback onClick,
                          Compass compass, bool plainFile) {
    dress(button, buttonPicture(name, plainFile), buttonPicture(disabledName, plainFile), compass);
    button.onClick(std::move(onClick));
}

Vec2 VantoRes::getButtonPosition(const Sprite& pressed, Compass compass) {
    // Indexed by Compass, so the two orders must match. Values outside the enum end at TopLeft,
    // negative ones because they turn into huge unsigned numbers.
    constexpr Vec2 kPins[] = {{0.5, 0.5}, {0.5, 1}, {1, 1}, {1, 0.5}, {1, 0}, {0.5, 0}, {0, 0}, {0, 0.5}, {0, 1}};
    const Vec2 pin = kPins[std::min(unsigned(compass), unsigned(Compass::TopLeft))];
    // A face of 200 by 100 leaves 20 by 10 free: Centre gives {10, 5}, TopRight {20, 10} and
    // BottomLeft {0, 0}.
    const Size slack = pressed.size() * (1 - kPressedScale);
    return {pin.x * slack.width, pin.y * slack.height};
}

void VantoRes::setParticleTexture(Particles& particles, int type, std::string_view name) {
    // In OnePicture mode the name would give the one fixed picture, so the particles keep what
    // they have.
    if (type >= 0 && type <= 10 && mode != Mode::OnePicture) particles.picture(picture(name));
}

}  // namespace kukivo
