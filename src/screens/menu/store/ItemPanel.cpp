/*
 * Lays out the card once with empty pictures, and fills it from the item's current state at each
 * call of present, so a caller has to present again after a state changes.
 */
#include "screens/menu/store/ItemPanel.h"

#include "services/VantoRes.h"

namespace kukivo {

ItemPanel::ItemPanel()
    : Chained(art("Scene05Store/PanelItem.png")),
      itemPicture(add<Sprite>().at({104, 134})),
      purchasedText(add<Sprite>(art("Scene05Store/TeksPurchased.png")).at({110, 42}).hide()),
      itemIcon(add<Sprite>().at({43, 41})),
      priceLabel(add<Label>("", TextStyle{kFont, 36, {150, 44}, kBlack}).at({110, 42}).hide()) {}

void ItemPanel::present(StoreItem item) {
    const bool isForSale = item.state() == ItemState::NotOwned;
    const char* icon = isForSale ? "IconCoin" : item.state() == ItemState::InUse ? "IconUse" : "IconNotUse";
    itemPicture.picture(item.picture());
    itemIcon.picture(art("Scene05Store/{}.png", icon));
    // The price and the purchased mark share one place, so exactly one is shown.
    purchasedText.show(!isForSale);
    priceLabel.text(std::to_string(item.price())).show(isForSale);
}

}  // namespace kukivo
