#include "engine/Engine.h"

#include <malloc.h>

#include <cassert>
#include <random>

#include "engine/Random.h"
#include "engine/audio/SoundPlayer.h"
#include "engine/net/Transfers.h"
#include "engine/render/Display.h"
#include "engine/render/Font.h"
#include "engine/render/PictureCache.h"
#include "engine/render/Viewport.h"
#include "engine/scene/Notices.h"
#include "engine/scene/Stage.h"
#include "engine/storage/KeyValueStore.h"

namespace engine {
namespace {

Engine* current = nullptr;

/// Puts a notice in front of everything else, in place of an earlier one.
void post(Node& parent, std::unique_ptr<Node> notice, Vec2 place) {
    constexpr auto kName = "notice";
    if (Node* earlier = parent.childNamed(kName)) earlier->remove();
    parent.adopt(std::move(notice)).name(kName).at(place).z(1000);
}

/// A block of 8 MiB or more, such as the decoded pixels of a shared pack or its texture, gets pages of its own, which
/// go back to the system as soon as it is freed. Left to itself, the allocator raises that bound to the largest block
/// freed so far, and the room of the packs decoded behind the loading screen would stay with the process. Smaller
/// blocks are kept for their next use, as the allocator keeps them by itself.
void keepLargeBlocksApart() {
    constexpr int kLargeBlock = 8 << 20;
    constexpr int kKeptAtTop = 64 << 20;
    mallopt(M_MMAP_THRESHOLD, kLargeBlock);
    mallopt(M_TRIM_THRESHOLD, kKeptAtTop);
}

}  // namespace

/// The stage comes last, so that its nodes go before the services that they use.
struct Engine::Services {
    Platform platform;
    std::optional<Display> display{};
    KeyValueStore store{platform.writableFolder / "progress.sqlite"};
    FontCache fonts{platform};
    PictureCache pictures{platform, display};
    SoundPlayer sound{platform};
    Transfers transfers{};
    DrawList drawList{};
    Stage stage{};
};

Engine::Engine(Platform platform) {
    assert(!current && "there is one engine at a time");
    keepLargeBlocksApart();
    seedRandom(platform.seed ? *platform.seed : std::random_device()());
    platform.writableFolder = std::filesystem::absolute(platform.writableFolder);
    visible = platform.headless.value_or(Size());
    services.reset(new Services{std::move(platform)});
    current = this;
}

Engine::~Engine() {
    services.reset();
    current = nullptr;
}

Engine& Engine::get() {
    return *current;
}

const Platform& Engine::platform() const {
    return services->platform;
}

Stage& Engine::stage() {
    return services->stage;
}

PictureCache& Engine::pictures() {
    return services->pictures;
}

FontCache& Engine::fonts() {
    return services->fonts;
}

SoundPlayer& Engine::sound() {
    return services->sound;
}

KeyValueStore& Engine::store() {
    return services->store;
}

Transfers& Engine::transfers() {
    return services->transfers;
}

bool Engine::hasView() const {
    return platform().headless || services->display;
}

void Engine::openView(const std::string& title, Size size, const SurfaceBits& bits) {
    visible = services->display.emplace(title, size, bits).pixelSize();
    sound().openDevice();
}

Display& Engine::display() {
    return services->display ? *services->display : services->display.emplace(platform().headless.value());
}

Size Engine::pixelSize() const {
    return services->display ? services->display->pixelSize() : platform().headless.value();
}

void Engine::setDesignResolution(Size design, ResolutionPolicy policy) {
    visible = visibleSizeFor(design, policy, pixelSize());
}

void Engine::advance(double seconds) {
    if (paused || quitting) return;
    transfers().deliver();
    stage().advance(std::min(seconds, kLongestFrame));
}

const DrawList& Engine::buildDrawList() {
    services->drawList.begin(visible, Viewport(visible, pixelSize()).pixelsPerUnit);
    stage().draw(services->drawList, visible);
    return services->drawList;
}

void Engine::drawFrame() {
    display().draw(buildDrawList());
    display().present();
}

Image Engine::snapshot() {
    display().draw(buildDrawList());
    return display().readPixels();
}

void Engine::releaseSpareMemory() {
    malloc_trim(0);
}

void Engine::pause() {
    stage().interrupt();
    stage().allowInput(false);
    paused = true;
}

void Engine::resume() {
    stage().allowInput(!quitting);
    paused = false;
}

void Engine::quit() {
    if (quitting) return;
    quitting = true;
    stage().interrupt();
    stage().allowInput(false);
    platform().witness("quit", "");
}

void Engine::openAddress(const std::string& address) {
    if (!address.empty()) platform().openAddress(address);
}

void Engine::showMessage(const std::string& title, const std::string& message) {
    platform().witness("message", title);
    if (Scene* scene = stage().scene()) post(*scene, std::make_unique<MessageBox>(title, message), visible.middle());
}

void Engine::showToast(const std::string& message, float seconds) {
    post(stage().overlay(), std::make_unique<Toast>(message, seconds), {visible.width / 2, 110});
}

}  // namespace engine
