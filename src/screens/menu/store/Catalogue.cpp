#include "screens/menu/store/Catalogue.h"

#include <span>

#include "services/VantoRes.h"

namespace kukivo {
namespace {

constexpr std::array gfxScenery{"Cemara", "Kereta", "Snowman", "Tiang", "Title"};  // Fir, train, snowman, pole, title.

/// The game, the child or the bin design that an item is for. Bin 1 is the one that everybody has, and is not sold.
int numberOf(StoreItem item) {
    return item.slot() + (item.shelf().tab == StoreTab::Bins ? 2 : 1);
}

void changeBin(StoreItem bin) {
    const auto bins = std::span(CustomVar::statusPurchase).subspan(bin.shelf().first, bin.shelf().count);
    std::ranges::replace(bins, ItemState::InUse, ItemState::Owned);
    CustomVar::setTrashActive(numberOf(bin));
}

}  // namespace

const Shelf& StoreItem::shelf() const {
    return *std::ranges::find_if(kShelves, [this](const Shelf& shelf) { return shelf.holds(index); });
}

Picture StoreItem::picture() const {
    if (shelf().tab == StoreTab::Scenery) return art("Scene05Store/ItemMenu{}.png", gfxScenery[slot()]);
    return art("Scene05Store/Item{}{}.png", shelf().pictureName, numberOf(*this));
}

void StoreItem::buy() const {
    CustomVar::atomically([this] {
        CustomVar::addCoins(-price());
        putInUse();
    });
}

void StoreItem::putInUse() const {
    CustomVar::atomically([this] {
        switch (shelf().tab) {
            case StoreTab::Scenery: break;  // The menu goes by the state alone.
            case StoreTab::Bells: CustomVar::setPurchased(CustomVar::KLININGAN_GAME(numberOf(*this))); break;
            case StoreTab::Bins: changeBin(*this); break;
            case StoreTab::Lamps: CustomVar::setPurchased(CustomVar::LAMPU_GAME(numberOf(*this))); break;
            case StoreTab::Outfits: CustomVar::setPurchased(CustomVar::DRESS(numberOf(*this))); break;
        }
        CustomVar::statusPurchase[index] = ItemState::InUse;
        CustomVar::saveStatusPurchase();
    });
}

}  // namespace kukivo
