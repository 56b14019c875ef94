#pragma once

#include "services/Basics.h"

namespace kukivo {

struct Fries {
    /// The value is also the number of portions that fill the box.
    enum class BoxSize { Small = 1, Big = 2 };
    enum class Seasoning { None = 0, Salt = 1, Pepper = 2 };

    BoxSize boxSize = BoxSize::Small;
    Seasoning seasoning = Seasoning::None;

    bool operator==(const Fries&) const = default;
    bool isBig() const { return boxSize == BoxSize::Big; }
};

Picture emptyBoxPicture(Fries::BoxSize size);
Picture seasonedBoxPicture(const Fries& fries);

/// A cardboard box (kardus) on the table, with whatever has been put into it. Its anchor is the middle of its base.
class Kardus : public Chained<Kardus, Sprite> {
public:
    enum class State { NotFull = 1, Filled = 2, Seasoned = 3 };

    explicit Kardus(Fries::BoxSize size);

    const Fries& dish() const { return fries; }
    State state() const;
    void addPortion();
    void season(Fries::Seasoning seasoning);

private:
    Fries fries;
    int boxPortions = 0;
};

}  // namespace kukivo
