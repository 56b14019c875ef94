/*
 * Runs the store page, where a touch goes to a tab, an item or a page arrow and a purchase goes
 * through the dialog. Each accepted touch freezes the screen, and its path has to unfreeze it
 * again: a tab after 0.3 s, a page turn when it ends, an owned item after its press, an item for
 * sale once the dialog has slid out. Item states live in CustomVar, and cekStatus copies them to
 * the panels after a change.
 */
#include "screens/menu/store/Scene05Store.h"

#include "engine/scene/Particles.h"
#include "screens/menu/SideButtons.h"

namespace kukivo {
namespace {

// The second page's slots lie this far right of their places when turned to: 1369 - 1024 = 345.
constexpr float kPageWidth = 1024;
constexpr float kPageTurnTime = 0.5f;
constexpr float kTabX[] = {197, 356, 514, 673, 830};
constexpr Vec2 posPageDot[] = {{476, 44}, {547, 44}};
/// The last four are on the second page.
constexpr Vec2 posSlot[] = {{275, 401},  {510, 401},  {749, 401},  {345, 170}, {679, 170},
                            {1369, 401}, {1703, 401}, {1369, 170}, {1703, 170}};
constexpr Vec2 posOutfit[] = {{275, 401}, {510, 401}, {749, 401}, {275, 170}, {510, 170}, {749, 170}};

Vec2 placeOf(StoreItem item) {
    return framed(item.shelf().tab == StoreTab::Outfits ? posOutfit[item.slot()] : posSlot[item.slot()]);
}

Action press() {
    return sequence(scaleTo(0.15f, 1), scaleTo(0.1f, 0.5f), scaleTo(0.075f, 1));
}

// The shelves' panels share the same places, so a hidden one must not count as hit.
bool isHit(const Node& node, Vec2 finger) {
    return node.isVisible() && node.box().contains(finger);
}

}  // namespace

Scene05Store::Scene05Store() : Screen("Scene05Store"), coins(Tally::coins(*this, 11, 44)) {
    CustomVar::loadStatusPurchase();
    put(art("BG.png"), {512, 384});
    put(art("DialogBox.png"), {512, 284}, 2);
    // The tabs have no picture until playOpening calls updateItem.
    for (size_t tab = 0; tab < tabButton.size(); ++tab) tabButton[tab] = &put(nullptr, {kTabX[tab], 607.5f});

    itemClip = &add<Clip>(framedArea({95, 50, 835, 562})).z(2);
    for (auto& panel : itemPanel) panel = &itemClip->add<ItemPanel>();
    cekStatus();

    nextPageButton = &put(art("Scene04Setting/ButtonNext1.png"), {946, 289}, 6);
    prevPageButton = &put(art("Scene04Setting/ButtonPrevious1.png"), {77, 289}, 6);
    for (int page : {0, 1}) pageOff[page] = &put(art("Scene05Store/PageOff.png"), posPageDot[page], 2);
    pageOn = &put(art("Scene05Store/PageOn.png"), posPageDot[0], 2);

    // onClosing comes when the dialog starts to leave, so the screen stays frozen for the length
    // of the slide.
    dialog = &add<StoreDialog>([this] { buySelected(); }, [this] { unfreezeAfter(StoreDialog::kSlideTime); }).z(8);
    homeButton = &addButton(add<ButtonMenu>().z(10), "ButtonHome", {65, 705}, [this] { ButtonHomeCallback(); });
}

void Scene05Store::playOpening() {
    VantoAudio::playMainTheme();
    updateItem();
    popIn(*homeButton, 0.2f);
    coins.popIn();
    Screen::playOpening();
}

void Scene05Store::updateItem() {
    for (const auto& shelf : kShelves) {
        const bool isCurrent = shelf.tab == currentTab;
        // The box behind the items is at z 2: the current tab lies in front of it, the others
        // behind.
        tabButton[int(shelf.tab)]
            ->picture(art("Scene05Store/Button{}{}.png", shelf.pictureName, isCurrent ? 1 : 2))
            .z(isCurrent ? 3 : 1);
        // Setting the place again also undoes a page turn, which leaves the panels shifted by a
        // page.
        for (int i = shelf.first; shelf.holds(i); ++i) itemPanel[i]->show(isCurrent).at(placeOf({i}));
    }
    // Scenery has 5 items and the outfits 6, which fit on one page. The other shelves have 9, five
    // on the first page and four on the second.
    const bool hasTwoPages = currentTab != StoreTab::Scenery && currentTab != StoreTab::Outfits;
    for (Sprite* sprite : {nextPageButton, pageOff[0], pageOff[1], pageOn}) sprite->show(hasTwoPages);
    prevPageButton->hide();
    pageOn->at(framed(posPageDot[0]));
}

void Scene05Store::cekStatus() {
    for (int i = 0; i < CustomVar::kStoreItems; ++i) itemPanel[i]->present({i});
}

void Scene05Store::touched(Vec2 finger) {
    // The first one that takes the touch ends the chain, so a touch never does two things.
    touchTab(finger) || touchItem(finger) || touchPageButton(*nextPageButton, 1, finger) ||
        touchPageButton(*prevPageButton, 0, finger);
}

bool Scene05Store::touchTab(Vec2 finger) {
    const auto tab = std::ranges::find_if(tabButton, [finger](Node* node) { return isHit(*node, finger); });
    if (tab == tabButton.end()) return false;
    takeTouch();
    currentTab = StoreTab(tab - tabButton.begin());
    updateItem();
    unfreezeAfter(0.3f);
    return true;
}

bool Scene05Store::touchItem(Vec2 finger) {
    const auto panel = std::ranges::find_if(itemPanel, [finger](Node* node) { return isHit(*node, finger); });
    // Both pages of a shelf count as visible, so a panel that the clip cuts off could still be hit
    // without the test of the region.
    if (panel == itemPanel.end() || !itemClip->region().contains(finger)) return false;
    takeTouch();
    // A panel's position in the array is its item's index in the store.
    selectedItem = {int(panel - itemPanel.begin())};
    (*panel)->run(sequence(press(), [this] { chooseItem(); }));
    return true;
}

bool Scene05Store::touchPageButton(Sprite& button, int page, Vec2 finger) {
    if (!isHit(button, finger)) return false;
    takeTouch();
    // Only the arrow to the other page is shown, so the panels cannot be moved a page too far.
    nextPageButton->show(page == 0);
    prevPageButton->show(page == 1);
    button.run(press());
    for (ItemPanel* panel : itemPanel) {
        if (panel->isVisible()) panel->run(moveBy(kPageTurnTime, {page == 1 ? -kPageWidth : kPageWidth, 0}));
    }
    // The dot travels as long as the panels do, so its arrival is the moment to accept touches
    // again.
    pageOn->run(sequence(moveTo(kPageTurnTime, framed(posPageDot[page])), [this] { unfreeze(); }));
    return true;
}

void Scene05Store::takeTouch() {
    frozen = true;
    VantoAudio::playEffect("sfx/touch");
}

void Scene05Store::unfreezeAfter(float seconds) {
    run(after(seconds, [this] { unfreeze(); }));
}

// While the dialog slides in or out it is not open but the screen is frozen, so the back key does
// nothing then.
void Scene05Store::backPressed() {
    if (dialog->isOpen()) {
        dialog->ButtonCloseCallback();
    } else if (!frozen) {
        ButtonHomeCallback();
    }
}

void Scene05Store::chooseItem() {
    using enum StoreDialog::Mode;
    if (selectedItem.state() == ItemState::NotOwned) {
        // A price equal to the coins can still be paid: 100 coins buy an item for 100, while 101
        // brings the other dialog. Either way the screen stays frozen until the dialog goes.
        dialog->munculDialog(selectedItem.price() > CustomVar::jumlahKoin ? NotEnoughCoins : Confirm, selectedItem);
    } else {
        if (selectedItem.state() == ItemState::Owned) selectedItem.putInUse();
        unfreeze();
    }
    CustomVar::saveStatusPurchase();
    cekStatus();
}

void Scene05Store::buySelected() {
    selectedItem.buy();
    coins.show(CustomVar::jumlahKoin);
    cekStatus();
    const Vec2 place = itemPanel[selectedItem.index]->position();
    // The stars wait for the dialog to leave, since at z 5 they would burst behind it at z 8.
    run(after(StoreDialog::kSlideTime, [this, place] { animSudahBeli(place); }));
}

void Scene05Store::animSudahBeli(Vec2 place) {
    VantoAudio::playEffect("sfx/star");
    auto burst = ParticleSettings::explosion();
    burst.duration = 0.2f;
    burst.life.mean = 0.002f;
    burst.speed.mean = 150.5f;
    burst.most = 50;
    burst.blend = Blend::Additive;
    burst.startColor = {{3.5f, 3.5f, 3.5f, 3}, {3.5f, 3.5f, 3.5f, 3}};
    burst.endColor = {{3.1f, 3.1f, 3.1f, 3.2f}, {3.1f, 3.1f, 3.1f, 3.2f}};
    add<Particles>(burst).at(place).z(5).picture(art("Bintang.png"));
}

}  // namespace kukivo
