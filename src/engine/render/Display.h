#pragma once

#include <stdexcept>

#include "engine/render/DrawList.h"

struct SDL_Window;

namespace engine {

struct SurfaceBits {
    int red = 8, green = 8, blue = 8, alpha = 0, depth = 0, stencil = 0;
};

class NoDisplay : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// A window, and what draws into it. The constructors throw NoDisplay.
class Display {
public:
    /// A resizable window on the desktop, of the given size or as much of it as fits.
    Display(const std::string& title, Size size, SurfaceBits bits);
    /// A surface that nobody sees, for reading frames back.
    explicit Display(Size size);

    Size pixelSize() const;
    SDL_Window* window() const;

    void upload(Texture& texture);
    void draw(const DrawList& list);
    void present();
    /// What has been drawn since the last `present`.
    Image readPixels() const;

private:
    struct Device;

    /// Shared with the uploaded textures, which may outlive the display.
    std::shared_ptr<Device> device;
    std::vector<DrawList::Vertex> vertices;
    std::vector<int> indices;
};

}  // namespace engine
