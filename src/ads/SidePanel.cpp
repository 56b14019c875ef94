/*
 * Builds the promotional buttons at the side of a screen: one for the catalogue, an animated one
 * for the store and, once the ad feed is complete, one for each side icon. The catalogue button
 * comes first, because addColumn() and addRow() lay out the app buttons from its position and
 * size. Without a complete feed the strip behind them stays transparent. App buttons open their
 * ad, while the other two change the screen through leaveFor().
 */
#include "ads/SidePanel.h"

#include "ads/Untrusted.h"
#include "ads/VantoInternalAds.h"
#include "engine/scene/ColorLayer.h"
#include "services/GlobalVar.h"
#include "services/Motions.h"
#include "services/VantoAudio.h"
#include "services/VantoRes.h"

namespace kukivo {
namespace {

constexpr float kStripBreadth = 130;
constexpr auto kAppFrame = "internal/PanelIconAds.png";
constexpr Size kAppIconRoom{104, 104};
constexpr auto kBadge = "native_data/LabelAd2.png";

/// The ids of the side icons; nothing unless the feed and every one of them have arrived.
std::optional<std::vector<int>> promotedApps() {
    std::vector<int> ids;
    // An empty feed counts as not loaded, whereas a feed that has entries but no side icon gives
    // an empty list.
    bool allLoaded = !VantoInternalAds::entries().empty();
    for (const auto& entry : VantoInternalAds::entries()) {
        if (entry.kind != VantoInternalAds::Kind::SideIcon) continue;
        ids.push_back(entry.id);
        // Each is asked even after one was missing: asking is what reports its impression.
        if (!VantoInternalAds::isAdLoaded(entry.id)) allLoaded = false;
    }
    return allLoaded ? std::optional(ids) : std::nullopt;
}

Sprite& decorate(Button& button, Picture picture, Vec2 offset, float scale = 1) {
    auto sprite = std::make_unique<Sprite>(std::move(picture));
    sprite->scale(scale);
    return GlobalVar::addChildNodeToButton(std::move(sprite), button, false, offset.x, offset.y);
}

Picture storeArt(std::string_view name) {
    return artFile(fmt::format("internal/store/menu/{}.png", name));
}

/// One of the two goods that come and go on the stall. Baju: clothes; buku: book.
struct ShopItem {
    const char* first;
    const char* book;
    const char* clothes;
    float side;                  ///< -1 leans to the left, 1 to the right.
    std::array<float, 4> waits;  ///< Before it grows, rocks, shrinks and is swapped.
};

constexpr ShopItem kShopItems[] = {
    {"ItemBajuB", "ItemBukuA", "ItemBajuA", -1, {0, 1, 1, 0.5f}},
    {"ItemBajuA", "ItemBukuB", "ItemBajuB", 1, {0.5f, 0.5f, 1.5f, 0}},
};

void addShopItem(Button& stall, const ShopItem& kind) {
    Sprite& item = decorate(stall, storeArt(kind.first), {0, 0});
    // Anchored at the middle of its lower edge, the item grows, rocks and shrinks about its foot.
    GlobalVar::setAnchor(item, {0.5f, 0});
    item.scale(0).rotation(15 * kind.side);

    const auto showThenSwapFor = [&](const char* next) {
        return sequence(
            after(kind.waits[0], backOut(scaleTo(0.5f, 1))),
            after(kind.waits[1], repeat(2, rotateBy(0.25f, 5 * kind.side), rotateBy(0.25f, -5 * kind.side))),
            after(kind.waits[2], backIn(scaleTo(0.5f, 0))),
            after(kind.waits[3], [&item, next] { item.picture(storeArt(next)); }));
    };
    // Each pass swaps the picture at its end, while the item is shrunk to nothing. The left item
    // thus shows ItemBajuB once, and from then on ItemBukuA and ItemBajuA by turns.
    item.run(forever(showThenSwapFor(kind.book), showThenSwapFor(kind.clothes)));
}

}  // namespace

SidePanel::SidePanel(Vec2 storePosition, Mode mode)
    : mode(mode),
      layoutScale(mode != Mode::Column && GlobalVar::jniIsTablet() ? 0.7f : 1),
      strip(add<GradientLayer>(kBlack, Color{102, 51, 51}, Size{kStripBreadth, GlobalVar::winSize.height}).opacity(0)),
      menu(add<ButtonMenu>()) {
    const Button& moreGames = addMoreGamesButton();
    addStoreButton(storePosition);

    const auto apps = promotedApps();
    if (!apps) return;
    strip.run(after(0.15f, fadeTo(0.26f, 155)));
    mode == Mode::Column ? addColumn(*apps, moreGames) : addRow(*apps, moreGames);
}

Button& SidePanel::addMoreGamesButton() {
    const bool atBottom = mode == Mode::BottomRow;
    Button& button = menu.adopt(VantoRes::createButton(
        atBottom ? "internal/PanelMoreGamesB.png" : "internal/PanelMoreGames.png",
        [this] { leaveFor(ScreenId::Catalogue); }, atBottom ? Compass::BottomLeft : Compass::TopLeft, true));
    // The position is the button's centre, so half its scaled size puts it flush with the left
    // edge and with the top or bottom.
    const Vec2 half = button.size().middle() * layoutScale;
    popIn(button.at({half.x, atBottom ? half.y : GlobalVar::winSize.height - half.y}), 0.15f, 0.5f, layoutScale);

    constexpr auto kIcons = "Scene02Menu/Icon ({}).png";
    const Picture first = art(kIcons, 1);
    // Brings the icon to a width of 100, so one 250 wide gets 0.4. Without a picture there is no
    // width to divide by, and the scale stays 1.
    Sprite& icon = decorate(button, first, {-2, 23}, first ? 100 / first->size.width : 1);
    const auto showMenuIcon = [&icon](int number) {
        return after(1, [&icon, number] { icon.picture(art(kIcons, number)); });
    };
    // Picture 1 is already showing, so the round starts with 2 and comes back to 1.
    icon.run(forever(showMenuIcon(2), showMenuIcon(3), showMenuIcon(1)));
    decorate(button, artFile(kBadge), {-50, 75});
    return button;
}

void SidePanel::addStoreButton(Vec2 place) {
    // Toko: shop; depan: front.
    Button& stall = menu.adopt(VantoRes::createButton(
        "internal/store/menu/PanelToko.png", [this] { leaveFor(ScreenId::WebStore); }, Compass::Centre, true));
    popIn(stall.at(place), 0.17f);
    decorate(stall, artFile("native_data/LabelAd3.png"), {0, 30});
    for (const ShopItem& item : kShopItems) addShopItem(stall, item);
    decorate(stall, storeArt(GlobalVar::language == kEnglish ? "EN_PanelTokoDepan" : "PanelTokoDepan"), {0, -25})
        .run(forever(scaleTo(0.35f, 1.05f), scaleTo(0.35f, 1)));
}

// Gives the button no position: the caller needs its size to work that out, and must set it.
Button& SidePanel::addAppButton(int id, int index) {
    Button& button = menu.adopt(VantoRes::createButton(
        kAppFrame, [id] { VantoInternalAds::openAd(id); }, Compass::Centre, true));
    popIn(button, float(index) * 0.1f + 0.18f, 0.5f, layoutScale);
    decorate(button, downloadedPicture(VantoInternalAds::getAdImagePath(id), kAppIconRoom), {0, 0});
    decorate(button, artFile(kBadge), {-50, 50});
    return button;
}

void SidePanel::addColumn(const std::vector<int>& apps, const Button& moreGames) {
    constexpr float kGap = 35;
    // The lower edge of the last button placed. From 600, a button 130 high gets its centre at 600
    // - 35 - 65 = 500, and the edge moves to 435.
    float above = moreGames.position().y - moreGames.size().height / 2;
    for (int i = 0; i < int(apps.size()); ++i) {
        Button& button = addAppButton(apps[i], i);
        button.at({kStripBreadth / 2, above - kGap - button.size().height / 2});
        above -= kGap + button.size().height;
    }
}

void SidePanel::addRow(const std::vector<int>& apps, const Button& moreGames) {
    constexpr float kGap = 20;
    const float height = kStripBreadth * layoutScale;
    const float bottom = mode == Mode::TopRow ? GlobalVar::winSize.height - height : 0;
    // The right edge reached so far. At scale 1, from 150, a button 130 wide moves it to 300 and
    // gets its centre at 235, which leaves the gap of 20 before it.
    float right = moreGames.size().width * layoutScale;
    for (int i = 0; i < int(apps.size()); ++i) {
        Button& button = addAppButton(apps[i], i);
        right += (kGap + button.size().width) * layoutScale;
        button.at({right - button.size().width / 2 * layoutScale, bottom + height / 2});
    }
    // The constructor made the strip as tall as the screen, for a column; here it is laid flat
    // behind the row.
    strip.size({right, height}).at({0, bottom});
    // Lets the strip fade out beyond the last button instead of ending in a hard edge, over 40 at
    // full scale and 28 on a tablet.
    strip.add<GradientLayer>(Color{102, 51, 51, 155}, Color{102, 51, 51, 0}, Size{2 * kGap * layoutScale, height})
        .at({right, 0});
}

void SidePanel::leaveFor(ScreenId screen) {
    VantoAudio::stopAllEffects();
    VantoAudio::playEffect("sfx/touch");
    // The parent is dereferenced, so the panel must have been added to one before a button can be
    // pressed.
    GlobalVar::layerCleanup(*parent());
    goTo(screen, 0.25f);
}

}  // namespace kukivo
