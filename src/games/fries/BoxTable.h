#pragma once

#include <array>
#include <optional>

#include "games/fries/Fries.h"

namespace kukivo {

/// The tray on which up to three boxes stand, and the rules for where the next one goes.
class BoxTable {
public:
    explicit BoxTable(Node& layer) : layer(layer) {}

    /// Sets down an empty box, if the finger is over the tray and there is room.
    void dropEmptyBox(Fries::BoxSize size, Vec2 finger);
    /// The first box on the table that passes the test, if any.
    Kardus* find(const std::function<bool(const Kardus&)>& test) const;

private:
    /// Small boxes stand at A, B and C. A big one at L covers A and B, at R it covers B and C.
    enum class Place { A, B, C, L, R };

    /// A box keeps its place while it is carried about, and gives it up by being removed.
    struct Entry {
        Handle<Kardus> box;
        Place place = Place::A;
    };

    std::optional<Place> placeForSmall(int entry) const;
    std::optional<Place> placeForBig(int entry) const;
    bool isTaken(Place place) const;

    Node& layer;
    std::array<Entry, 3> entries;
};

}  // namespace kukivo
