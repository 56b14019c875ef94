#pragma once

#include "engine/scene/ScrollList.h"
#include "games/cake/Cake.h"

namespace kukivo {

/// The six category buttons, and the list whose items go on the cake when tapped. The list takes its own touches, also
/// while the screen is frozen.
class ItemPicker : private ScrollList::Source {
public:
    ItemPicker(Node& layer, Kue& cake);
    ItemPicker(const ItemPicker&) = delete;

    /// True if a category button is under the finger.
    bool chooseCategory(Vec2 finger);

private:
    void showCategory(Cake::Category category);
    /// Makes the current category's button pulse, and no other.
    void updateButtonCategory();

    int cellCount() const override { return Cake::arrayJumlahItem[currentCategory]; }
    float cellHeight(int index) const override;
    void fillCell(Node& cell, int index) override;
    void cellTapped(int index) override;

    Kue& cake;
    Cake::Category currentCategory = Cake::BigCream;
    std::array<Sprite*, Cake::partCount> categoryButtons{};
    ScrollList& itemList;
};

}  // namespace kukivo
