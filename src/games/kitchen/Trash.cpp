/*
 * Picks the bin's pictures and place from the stored design number, and tests whether a drop hits
 * it.
 */
#include "games/kitchen/Trash.h"

#include "games/kitchen/Sounds.h"
#include "services/CustomVar.h"
#include "services/VantoRes.h"

namespace kukivo {
namespace {

/// By design, from the window's left edge.
constexpr Vec2 kPlaces[] = {{110, 95}, {105, 105}, {110, 105}, {110, 95},  {105, 95},
                            {110, 95}, {105, 95},  {110, 110}, {110, 110}, {110, 110}};

}  // namespace

Trash::Trash() {
    const int design = CustomVar::getTrashActive();
    // Design 3 uses the third place, {110, 105}. A number outside 1 to 10 falls back to the
    // pictures of design 1 and sets no place.
    const bool isKnown = design >= 1 && design <= int(std::size(kPlaces));
    closedPicture = art("Trash/Trash{}_01.png", isKnown ? design : 1);
    openPicture = art("Trash/Trash{}_02.png", isKnown ? design : 1);
    if (isKnown) at(kPlaces[design - 1]);
    trashClose();
}

bool Trash::takes(Vec2 finger) const {
    if (!box().contains(finger)) return false;
    sTrash();
    return true;
}

}  // namespace kukivo
