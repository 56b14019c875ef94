#include "engine/render/Display.h"

#include <SDL.h>

#include <utility>

#include "engine/render/Viewport.h"

namespace engine {

struct Display::Device {
    Device() {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw NoDisplay(SDL_GetError());
    }

    ~Device() {
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    void open(const std::string& title, Size size, Uint32 windowFlags, Uint32 rendererFlags) {
        window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, int(size.width),
                                  int(size.height), windowFlags);
        if (window) renderer = SDL_CreateRenderer(window, -1, rendererFlags);
        if (!renderer) throw NoDisplay(SDL_GetError());
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    }

    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
};

Display::Display(const std::string& title, Size size, SurfaceBits bits) : device(std::make_shared<Device>()) {
    // SDL falls back to these drivers by itself when there is no desktop; nobody would see the game.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if ((driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
        throw NoDisplay("no desktop was found");
    }
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, bits.red);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, bits.green);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, bits.blue);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, bits.alpha);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, bits.depth);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, bits.stencil);

    if (SDL_Rect room; SDL_GetDisplayUsableBounds(0, &room) == 0) {
        size = size * std::min({1.f, float(room.w) / size.width, float(room.h) / size.height});
    }
    device->open(title, size, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI, SDL_RENDERER_PRESENTVSYNC);
}

Display::Display(Size size) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // SDL turns Ctrl-C into an event, and here nobody reads events.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    device = std::make_shared<Device>();
    device->open("", size, SDL_WINDOW_HIDDEN, 0);
}

Size Display::pixelSize() const {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(device->renderer, &width, &height);
    return {float(std::max(width, 1)), float(std::max(height, 1))};
}

SDL_Window* Display::window() const {
    return device->window;
}

void Display::upload(Texture& texture) {
    if (!texture.pixels) return;
    const Image image = std::exchange(texture.pixels, nullptr)();
    if (image.isEmpty()) return;
    SDL_Texture* made = SDL_CreateTexture(device->renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                          image.width(), image.height());
    if (!made) return;
    SDL_UpdateTexture(made, nullptr, image.surface()->pixels, image.surface()->pitch);
    SDL_SetTextureScaleMode(made, SDL_ScaleModeLinear);
    texture.uploaded.reset(made, [device = device](SDL_Texture* old) { SDL_DestroyTexture(old); });
}

void Display::draw(const DrawList& list) {
    SDL_Renderer* renderer = device->renderer;
    const Viewport viewport(list.visible(), pixelSize());
    vertices = list.vertices();
    for (auto& vertex : vertices) vertex.position = viewport.toPixels(vertex.position);
    for (int corner = int(indices.size()) / 6 * 4; corner < int(vertices.size()); corner += 4) {
        indices.insert(indices.end(), {corner, corner + 1, corner + 2, corner, corner + 2, corner + 3});
    }

    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    for (const auto& batch : list.batches()) {
        SDL_Texture* texture = nullptr;
        if (batch.texture) {
            upload(*batch.texture);
            texture = batch.texture->uploaded.get();
            if (!texture) continue;
            SDL_SetTextureBlendMode(texture, batch.blend == Blend::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
        }
        const Vec2 corner = viewport.toPixels({batch.clip.x, batch.clip.top()});
        const Vec2 extent = Vec2{batch.clip.width, batch.clip.height} * viewport.pixelsPerUnit;
        const SDL_Rect clip{int(std::lround(corner.x)), int(std::lround(corner.y)), int(std::lround(extent.x)),
                            int(std::lround(extent.y))};
        SDL_RenderSetClipRect(renderer, &clip);

        constexpr int kStride = sizeof(DrawList::Vertex);
        const auto& first = vertices[size_t(batch.firstQuad) * 4];
        SDL_RenderGeometryRaw(renderer, texture, &first.position.x, kStride,
                              reinterpret_cast<const SDL_Color*>(&first.color), kStride, &first.source.x, kStride,
                              batch.quads * 4, indices.data(), batch.quads * 6, sizeof(int));
    }
}

void Display::present() {
    SDL_RenderPresent(device->renderer);
}

Image Display::readPixels() const {
    const Size size = pixelSize();
    Image image(int(size.width), int(size.height), kBlack);
    SDL_RenderReadPixels(device->renderer, nullptr, SDL_PIXELFORMAT_RGBA32, image.surface()->pixels,
                         image.surface()->pitch);
    return image;
}

}  // namespace engine
