#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <ctime>
#include <random>

#include "support/Shopper.h"

namespace kukivo {
namespace {

constexpr auto kSaveFile = "progress.sqlite";
constexpr int kSavings = 9000;  ///< Enough for the whole store.

/// A save that holds the savings and nothing else.
struct RichSave : TemporaryFolder {
    RichSave() { KeyValueStore(path() / kSaveFile).set("jumlahKoin", kSavings); }
};

/// Starts the game on the save, and checks that it accounts for every coin: each is still there or has become an item,
/// and the prize has come if and only if the day's spin is gone. Returns how many items are owned.
int expectBalancedBooks(const RichSave& save) {
    Player player(ScreenId::Store, {.data = save.path()});
    int wealth = player.saved("jumlahKoin");
    int owned = 0;
    for (int item = 0; const Ware& ware : wares()) {
        const int state = player.saved(fmt::format("statusPurchase{}", item++));
        owned += state != 0;
        wealth += state != 0 ? ware.price : 0;
        EXPECT_EQ(player.store().getBool(ware.flag), state != 0 && !ware.flag.empty()) << ware.picture;
        EXPECT_TRUE(!ware.bin || (state == 2) == (player.saved("trash_active") == ware.bin)) << ware.picture;
    }
    const int prize = player.saved("D") != 0 ? kPrizes.at(player.saved("randomHadiahTerakhir")) : 0;
    EXPECT_EQ(wealth, kSavings + prize);
    return owned;
}

void spin(Player& player) {
    takeFreeSpin(player);
    player.tap(framed({512, 384}));
    player.wait(16.1);
}

/// The kernel's timer strikes on time even on a busy machine, where a parent would come too late.
void beKilledIn(long microseconds) {
    sigevent event{};
    event.sigev_notify = SIGEV_SIGNAL;
    event.sigev_signo = SIGKILL;
    const itimerspec once{.it_value = {.tv_nsec = 1000 * microseconds}};
    timer_t timer{};
    if (timer_create(CLOCK_MONOTONIC, &event, &timer) != 0 || timer_settime(timer, 0, &once, nullptr) != 0) _exit(1);
}

/// Spins the wheel (step 0) and buys up the store (steps 1 to 38), until it is killed some way into the given step.
[[noreturn]] void earnAndBuy(const RichSave& save, uint32_t seed, int lastStep, long microseconds) {
    Player player({.data = save.path(), .seed = seed});
    player.open(ScreenId::Wheel);
    if (lastStep == 0) beKilledIn(microseconds);
    spin(player);
    player.open(ScreenId::Store);
    for (int step = 1; const Ware& ware : wares()) {
        if (step++ == lastStep) beKilledIn(microseconds);
        buy(player, ware);
    }
    for (;;) pause();
}

TEST(SafeSaving, AKillAtAnyMomentSpendsNoCoinWithoutItsItem) {
    std::mt19937 random(1);
    for (uint32_t round = 0; round < 50; ++round) {
        SCOPED_TRACE(round);
        const RichSave save;
        const int lastStep = round % 5 == 0 ? 0 : 1 + int(random() % wares().size());
        const long microseconds = 1 + long(random() % 1500);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) earnAndBuy(save, round, lastStep, microseconds);

        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
        EXPECT_GE(expectBalancedBooks(save), lastStep - 1);
    }
}

/// Makes the file refuse every transaction that writes the key: the game's saving ends just there, as if by a kill.
void stopSavingAt(const RichSave& save, const std::string& key) {
    sqlite3* database = nullptr;
    sqlite3_open((save.path() / kSaveFile).c_str(), &database);
    const auto trigger = fmt::format(
        "CREATE TRIGGER stop BEFORE INSERT ON saved WHEN NEW.key = '{}' AND NEW.value != 0 "
        "BEGIN SELECT RAISE(ABORT, 'stopped'); END",
        key);
    EXPECT_EQ(sqlite3_exec(database, trigger.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(database);
}

// A random kill may miss the gap between two writes, so these tests put the end exactly there.

TEST(SafeSaving, APurchaseIsSavedWholeOrNotAtAll) {
    const std::pair<int, const char*> cases[] = {
        {5, "jumlahKoin"}, {5, "KLININGAN_GAME1"}, {5, "statusPurchase5"}, {14, "trash_active"}};
    for (const auto& [item, key] : cases) {
        SCOPED_TRACE(key);
        const RichSave save;
        stopSavingAt(save, key);
        {
            Player player(ScreenId::Store, {.data = save.path()});
            buy(player, wares()[item]);
            ASSERT_LT(player.saved("jumlahKoin"), kSavings);
        }
        EXPECT_EQ(expectBalancedBooks(save), 0);
    }
}

TEST(SafeSaving, TheDayAndItsPrizeAreSavedTogether) {
    for (const auto* key : {"jumlahKoin", "D"}) {
        SCOPED_TRACE(key);
        const RichSave save;
        stopSavingAt(save, key);
        {
            Player player({.data = save.path()});
            spin(player);
            ASSERT_GT(player.saved("jumlahKoin"), kSavings) << "the seed must win something";
        }
        expectBalancedBooks(save);
    }
}

}  // namespace
}  // namespace kukivo
