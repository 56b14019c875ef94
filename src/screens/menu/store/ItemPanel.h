#pragma once

#include "screens/menu/store/Catalogue.h"

namespace kukivo {

/// The card that shows a store item with its price, or with the mark that it is owned.
class ItemPanel : public Chained<ItemPanel, Sprite> {
public:
    ItemPanel();

    /// Shows the item in the state that it has now.
    void present(StoreItem item);

private:
    Sprite& itemPicture;
    Sprite& purchasedText;
    Sprite& itemIcon;
    Label& priceLabel;
};

}  // namespace kukivo
