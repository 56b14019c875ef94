/*
 * Keeps progress in the engine's key-value store, partly mirrored in static members. Setters of
 * mirrored values change memory and store together, whereas stars, language, unlocks and bought
 * decorations are read from the store at each call. reset has to come first, since it supplies the
 * starting values, and the load functions then lay the saved ones over them.
 */
#include "services/CustomVar.h"

#include <fmt/core.h>

#include <limits>

#include "engine/Engine.h"
#include "engine/storage/KeyValueStore.h"

namespace kukivo {
namespace {

engine::KeyValueStore& store() {
    return engine::Engine::get().store();
}

engine::Date today() {
    return engine::Engine::get().platform().today();
}

// Saved progress is found by the exact text of its key, so another form here would hide what
// players already own.
std::string statusKey(int item) {
    return fmt::format("statusPurchase{}", item);
}

std::string unlockKey(int index) {
    return fmt::format("UnlockGame-{}", index);
}

}  // namespace

int CustomVar::jumlahKoin;
std::array<ItemState, CustomVar::kStoreItems> CustomVar::statusPurchase;
int CustomVar::randomHadiahTerakhir;
bool CustomVar::firstTitle;
bool CustomVar::_isIndonesia;
bool CustomVar::testMode;
bool CustomVar::fromMenu;
int CustomVar::selectedApp;
int CustomVar::indexGamePlay;

void CustomVar::reset() {
    jumlahKoin = 0;
    statusPurchase.fill(ItemState::NotOwned);
    // No segment has this number, as they count from 0.
    randomHadiahTerakhir = -1;
    firstTitle = true;
    _isIndonesia = false;
    testMode = false;
    fromMenu = false;
    selectedApp = 0;
    indexGamePlay = 1;
}

std::string CustomVar::DRESS(int child) {
    return fmt::format("DRESS{}", child);
}

std::string CustomVar::KLININGAN_GAME(int game) {
    return fmt::format("KLININGAN_GAME{}", game);
}

std::string CustomVar::LAMPU_GAME(int game) {
    return fmt::format("LAMPU_GAME{}", game);
}

bool CustomVar::isPurchased(const std::string& key) {
    return store().getBool(key);
}

void CustomVar::setPurchased(const std::string& key) {
    store().set(key, true);
}

void CustomVar::loadCoins() {
    jumlahKoin = store().getInt("jumlahKoin");
}

// The sum is made in 64 bits and capped, so 2147483600 plus 100 gives 2147483647 instead of
// overflowing. There is no lower limit: the caller has to check that the balance covers a price.
// loadCoins must have run before, or the saved balance is overwritten by a sum counted from 0.
void CustomVar::addCoins(int amount) {
    jumlahKoin = int(std::min<int64_t>(int64_t(jumlahKoin) + amount, std::numeric_limits<int>::max()));
    store().set("jumlahKoin", jumlahKoin);
}

void CustomVar::loadStatusPurchase() {
    for (int item = 0; item < kStoreItems; ++item) {
        statusPurchase[item] = ItemState(store().getInt(statusKey(item), int(statusPurchase[item])));
    }
}

void CustomVar::saveStatusPurchase() {
    atomically([] {
        for (int item = 0; item < kStoreItems; ++item) store().set(statusKey(item), int(statusPurchase[item]));
    });
}

void CustomVar::loadTestMode() {
    testMode = store().getBool("testMode");
}

void CustomVar::setTestMode(bool on) {
    testMode = on;
    store().set("testMode", on);
}

void CustomVar::loadRandomHadiahTerakhir() {
    randomHadiahTerakhir = store().getInt("randomHadiahTerakhir");
}

void CustomVar::setRandomHadiahTerakhir(int segment) {
    randomHadiahTerakhir = segment;
    store().set("randomHadiahTerakhir", segment);
}

int CustomVar::getTrashActive() {
    return store().getInt("trash_active", 1);
}

void CustomVar::setTrashActive(int design) {
    store().set("trash_active", design);
}

int CustomVar::getStarPoin() {
    return store().getInt("TotalBintang");
}

void CustomVar::setStarPoin(int total) {
    store().set("TotalBintang", total);
}

int CustomVar::getBahasa() {
    return store().getInt("Bahasa");
}

void CustomVar::setBahasa(int language) {
    store().set("Bahasa", language);
}

bool CustomVar::getStatusUnlock(int index) {
    return store().getBool(unlockKey(index));
}

void CustomVar::setStatusUnlock(int index) {
    store().set(unlockKey(index), true);
}

bool CustomVar::isDailyBonus() {
    return firstTitle && today() != engine::Date{store().getInt("Y"), store().getInt("M"), store().getInt("D")};
}

void CustomVar::takeDailyBonus() {
    // The date is read once, before the writes, so its parts belong to the same day. Written
    // singly, a stop after the month could turn 31/1 into 31/2, which matches no day and would
    // offer the spin again.
    atomically([date = today()] {
        store().set("Y", date.year);
        store().set("M", date.month);
        store().set("D", date.day);
    });
}

bool CustomVar::takeFirstStart() {
    // A key that was never saved reads as true. Clearing it makes later calls return false, even
    // after a restart.
    const bool isFirst = store().getBool("f_st", true);
    if (isFirst) store().set("f_st", false);
    return isFirst;
}

void CustomVar::atomically(const std::function<void()>& writes) {
    store().atomically(writes);
}

}  // namespace kukivo
