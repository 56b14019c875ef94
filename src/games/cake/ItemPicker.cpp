/*
 * Offers the items of one category at a time in a scrolling list and puts the tapped one on the
 * cake. The category buttons set `currentCategory`, which the list's callbacks read to size and
 * fill the cells and to tell what a tap means.
 */
#include "games/cake/ItemPicker.h"

#include "games/kitchen/Sounds.h"
#include "services/GlobalVar.h"
#include "services/VantoRes.h"

namespace kukivo {
namespace {

struct Tab {
    const char* button;
    float x;
    float cellHeight;
};

/// By category.
constexpr Tab kTabs[] = {
    {"KrimBesar", 257, 80},         {"KrimKecil", 359, 80},  {"DekorSampingBawah", 461, 120},
    {"DekorSampingAtas", 563, 120}, {"DekorAtas", 666, 120}, {"Lilin", 767, 120},
};

}  // namespace

ItemPicker::ItemPicker(Node& layer, Kue& cake)
    : cake(cake), itemList(layer.add<ScrollList>(Size{186, 330}, static_cast<Source&>(*this))) {
    layer.add<Sprite>(art("Scene15Game9/PanelItem.png")).at(framed({900, 225})).z(3);
    itemList.at(framed({828, 40})).z(3);
    for (const auto category : Cake::kCategories) {
        const Tab& tab = kTabs[category];
        categoryButtons[category] =
            &layer.add<Sprite>(art("Scene15Game9/Button{}.png", tab.button)).at(framed({tab.x, 41})).z(3);
    }
    // This comes last because it resets every category button, and they exist only after the loop.
    showCategory(Cake::BigCream);
}

bool ItemPicker::chooseCategory(Vec2 finger) {
    for (const auto category : Cake::kCategories) {
        if (!categoryButtons[category]->box().contains(finger)) continue;
        sTouch();
        showCategory(category);
        return true;
    }
    return false;
}

void ItemPicker::showCategory(Cake::Category category) {
    // The category must change before the reload, since `cellHeight` and `fillCell` depend on it.
    currentCategory = category;
    itemList.reload();
    updateButtonCategory();
}

void ItemPicker::updateButtonCategory() {
    // A pulse can be stopped at any size, so every button returns to its full scale before the
    // chosen one starts.
    for (Sprite* button : categoryButtons) button->scale(1).stopActions();
    categoryButtons[currentCategory]->run(forever(scaleTo(1, 1.1f), scaleTo(1, 0.9f)));
}

float ItemPicker::cellHeight(int) const {
    return kTabs[currentCategory].cellHeight;
}

void ItemPicker::fillCell(Node& cell, int index) {
    // The icon is the one child that is added to a cell here, on its first filling, which is what
    // the cast relies on.
    auto& icon = cell.children().empty() ? cell.add<Sprite>() : static_cast<Sprite&>(*cell.children().front());
    // A reused cell may come from a category whose rows have another height.
    icon.picture(gfxItemList(currentCategory, index)).at(cell.size().middle());
}

void ItemPicker::cellTapped(int index) {
    // Two clicks at once sound fuller than a category button's one.
    sTouch();
    sTouch();
    cake.putOn(currentCategory, index);
}

}  // namespace kukivo
