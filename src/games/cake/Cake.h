#pragma once

#include <array>
#include <optional>

#include "services/Basics.h"

namespace kukivo {

/// Two tiers, dressed with at most one item of each category.
struct Cake {
    enum Category { BigCream, SmallCream, LowerSide, UpperSide, Top, Candle };
    static constexpr std::array kCategories{BigCream, SmallCream, LowerSide, UpperSide, Top, Candle};
    static constexpr int partCount = kCategories.size();
    /// How many items (jumlah item) each category has.
    static constexpr std::array<int, partCount> arrayJumlahItem{6, 6, 5, 5, 5, 6};

    /// Counted from 0. An order names all six, so a cake that lacks a part equals none.
    std::array<std::optional<int>, partCount> items;

    bool operator==(const Cake&) const = default;
};

/// The item as it lies on a cake.
Picture gfxItem(Cake::Category category, int item);
/// The item's icon in the list.
Picture gfxItemList(Cake::Category category, int item);

/// The cake (kue) that the player dresses. Its origin lies at the bottom of the screen, below the tiers.
class Kue : public Chained<Kue> {
public:
    Kue();

    const Cake& dish() const { return cake; }
    /// Replaces the earlier item of that category.
    void putOn(Cake::Category category, int item);
    void takeAllOff();
    /// Only the tiers give a grip.
    bool isGrippedAt(Vec2 finger) const { return bigTier.covers(finger) || smallTier.covers(finger); }

private:
    Cake cake;
    Sprite& bigTier;
    Sprite& smallTier;
    std::array<Sprite*, Cake::partCount> cakeParts{};
};

void drawCake(Node& bubble, const Cake& order);

}  // namespace kukivo
