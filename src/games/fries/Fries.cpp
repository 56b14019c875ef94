/*
 * Tracks what a box of fries holds and picks its picture to match. A box is filled portion by
 * portion, up to the number its size stands for, and then seasoned.
 */
#include "games/fries/Fries.h"

#include "services/VantoRes.h"

namespace kukivo {
namespace {

/// Boxes are small (kecil) or big (besar), and empty (kosong), filled (isi), salted (garam) or peppered (lada).
Picture boxPicture(Fries::BoxSize size, std::string_view content) {
    return art("Scene10Game4/Kardus{}{}.png", size == Fries::BoxSize::Big ? "Besar" : "Kecil", content);
}

}  // namespace

Picture emptyBoxPicture(Fries::BoxSize size) {
    return boxPicture(size, "Kosong");
}

// Call this only for seasoned fries: anything but Salt gives the pepper picture.
Picture seasonedBoxPicture(const Fries& fries) {
    return boxPicture(fries.boxSize, fries.seasoning == Fries::Seasoning::Salt ? "Garam" : "Lada");
}

Kardus::Kardus(Fries::BoxSize size) : Chained(emptyBoxPicture(size)), fries{size} {
    anchor({0.5f, 0});
}

Kardus::State Kardus::state() const {
    // Seasoning outranks the portion count; a big box is otherwise Filled at exactly 2.
    if (fries.seasoning != Fries::Seasoning::None) return State::Seasoned;
    return boxPortions == int(fries.boxSize) ? State::Filled : State::NotFull;
}

void Kardus::addPortion() {
    ++boxPortions;
    // A big box has a picture for each portion, Isi1 and Isi2.
    picture(boxPicture(fries.boxSize, fries.isBig() ? fmt::format("Isi{}", boxPortions) : "Isi"));
}

void Kardus::season(Fries::Seasoning seasoning) {
    fries.seasoning = seasoning;
    picture(seasonedBoxPicture(fries));
}

}  // namespace kukivo
