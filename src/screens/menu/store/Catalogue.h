#pragma once

#include "services/Basics.h"
#include "services/CustomVar.h"

namespace kukivo {

enum class StoreTab { Scenery, Bells, Bins, Lamps, Outfits };

/// A tab of the store. Its items have consecutive indices.
struct Shelf {
    StoreTab tab;
    const char* pictureName;  ///< What its tab's and its items' pictures are named after.
    int first;
    int count;

    constexpr bool holds(int index) const { return index >= first && index < first + count; }
};

inline constexpr std::array<Shelf, 5> kShelves{{
    {StoreTab::Scenery, "Menu", 0, 5},
    {StoreTab::Bells, "Kliningan", 5, 9},
    {StoreTab::Bins, "Trash", 14, 9},
    {StoreTab::Lamps, "Lampu", 23, 9},
    {StoreTab::Outfits, "Dress", 32, 6},
}};

/// One of the things that the store sells. Its state lives in CustomVar.
struct StoreItem {
    int index;

    const Shelf& shelf() const;
    /// Its place on the shelf, from 0.
    int slot() const { return index - shelf().first; }
    int price() const { return CustomVar::jumlahKoinPurchase[index]; }
    ItemState state() const { return CustomVar::statusPurchase[index]; }
    Picture picture() const;

    /// Pays and puts it in use, in one write: a kill cannot take the coins and keep the item.
    void buy() const;
    /// Makes it show in the games or on the menu. A bin takes the place of the one that was in use.
    void putInUse() const;
};

}  // namespace kukivo
