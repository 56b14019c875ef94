/*
 * Looks up a screen in the registered table, builds its scene and puts it on the stage.
 */
#include "services/Navigation.h"

#include "engine/Engine.h"

namespace kukivo {
namespace {

// A view without a copy; while it is empty, goTo finds nothing and returns false.
std::span<const ScreenEntry> screens;

}  // namespace

void setScreenTable(std::span<const ScreenEntry> table) {
    screens = table;
}

bool goTo(ScreenId id, float fadeSeconds) {
    const auto entry = std::ranges::find(screens, id, &ScreenEntry::id);
    auto scene = entry == screens.end() ? nullptr : entry->scene();
    if (!scene) return false;
    scene->name(entry->className);
    engine::Engine::get().stage().replace(std::move(scene), fadeSeconds);
    return true;
}

}  // namespace kukivo
