/*
 * Starts the game on a Linux desktop and runs it to its end. main first settles the window system
 * for SDL, then play builds the engine, the host and the game and turns the loop until runFrame
 * returns false. A missing display becomes a message and exit code 1; other exceptions are not
 * caught here.
 */
#include <iostream>

#include "app/GameApplication.h"
#include "engine/MainLoop.h"
#include "engine/render/Display.h"
#include "hosts/desktop/Desktop.h"
#include "hosts/desktop/DesktopHost.h"

namespace {

/// Left to itself, SDL tries every window system there is, and their libraries fill the terminal with complaints.
void chooseWindowSystem() {
    if (std::getenv("SDL_VIDEODRIVER")) return;
    const std::string systems = kukivo::desktop::windowSystems();
    if (systems.empty()) throw engine::NoDisplay("neither DISPLAY nor WAYLAND_DISPLAY is set");
    setenv("SDL_VIDEODRIVER", systems.c_str(), 0);
}

void play() {
    // The game is given the host, and the loop the engine and the game, so they are made in this
    // order and destroyed in reverse.
    engine::Engine engine({.writableFolder = kukivo::desktop::dataFolder(), .openAddress = kukivo::desktop::open});
    kukivo::DesktopHost host;
    kukivo::GameApplication game(host, kukivo::Settings::ofThisBuild());
    game.launchFinished();
    for (engine::MainLoop loop(engine, game); loop.runFrame();) {
    }
}

}  // namespace

int main() {
    try {
        chooseWindowSystem();
        play();
    } catch (const engine::NoDisplay& reason) {
        std::cerr << "Pindo Kukivo needs a display to open its window on: " << reason.what() << '\n';
        return 1;
    }
    return 0;
}
