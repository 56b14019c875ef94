/*
 * Finds room on the tray for new boxes and looks up those that stand there. The first vacant entry
 * decides which places are tried, so the rules depend on the entry's number as well as on the
 * other boxes. An entry is vacant again once its box is removed.
 */
#include "games/fries/BoxTable.h"

#include "games/kitchen/Sounds.h"
#include "services/GlobalVar.h"

namespace kukivo {
namespace {

constexpr Rect kTray{356, 181, 311, 95};
constexpr Vec2 kPlaces[] = {{430, 216}, {512, 216}, {594, 216}, {443, 220}, {571, 220}};

}  // namespace

void BoxTable::dropEmptyBox(Fries::BoxSize size, Vec2 finger) {
    const auto vacant = std::ranges::find_if(entries, [](const Entry& entry) { return !entry.box; });
    if (vacant == entries.end() || !framedArea(kTray).contains(finger)) return;

    const int entry = int(vacant - entries.begin());
    const auto place = size == Fries::BoxSize::Big ? placeForBig(entry) : placeForSmall(entry);
    // The rules can name a place that is in use: with a big box at L and entry 2 at C, a small one
    // for entry 1 is sent to C and refused here.
    if (!place || isTaken(*place)) return;
    sDrop();
    *vacant = {layer.add<Kardus>(size).at(framed(kPlaces[int(*place)])).z(2), *place};
}

std::optional<BoxTable::Place> BoxTable::placeForSmall(int entry) const {
    if (entry == 0) return Place::A;
    if (entry == 1) return isTaken(Place::B) || isTaken(Place::L) ? Place::C : Place::B;
    // A big box leaves room for only one other box, so there is no third.
    if (isTaken(Place::L) || isTaken(Place::R)) return std::nullopt;
    return isTaken(Place::C) ? Place::B : Place::C;
}

std::optional<BoxTable::Place> BoxTable::placeForBig(int entry) const {
    if (entry == 0 && !isTaken(Place::B)) return Place::L;
    // The third box is always a small one, at B or C.
    if (entry == 1 && !entries[2].box) return Place::R;
    return std::nullopt;
}

bool BoxTable::isTaken(Place place) const {
    return std::ranges::any_of(entries, [place](const Entry& entry) { return entry.box && entry.place == place; });
}

Kardus* BoxTable::find(const std::function<bool(const Kardus&)>& test) const {
    for (const Entry& entry : entries) {
        if (entry.box && test(*entry.box)) return entry.box.get();
    }
    return nullptr;
}

}  // namespace kukivo
