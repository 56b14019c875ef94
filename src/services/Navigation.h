#pragma once

#include <span>

#include "engine/scene/Stage.h"

namespace kukivo {

/// 1 to 9 are the games, by their numbers.
enum class ScreenId {
    Menu = 0,
    IceCream = 1,
    Candy,
    Sandwich,
    Fries,
    Salad,
    Cupcake,
    Pudding,
    Donut,
    Cake,
    Catalogue = 10,
    Wheel = 11,
    Gate = 12,
    Store = 13,
    Exit = 14,
    Loading = 15,
    Settings,
    WebStore,
    Splash,
};

struct ScreenEntry {
    ScreenId id;
    const char* className;
    std::unique_ptr<engine::Scene> (*scene)();
};

/// The application hands in the one table of all screens; it must outlive its use.
void setScreenTable(std::span<const ScreenEntry> table);

/// Builds the screen and replaces the running one with it. When it gives no scene, the running one stays and the answer
/// is false.
bool goTo(ScreenId id, float fadeSeconds = 0);

}  // namespace kukivo
