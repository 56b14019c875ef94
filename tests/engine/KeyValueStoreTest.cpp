/*
 * Opens stores on a real file, breaks off, damages or blocks them, and checks what can be read
 * afterwards. Most checks open the file anew, so they see what reached the disk rather than what a
 * living store remembers.
 */
#include "engine/storage/KeyValueStore.h"

#include <gmock/gmock.h>

#include <csignal>

#include "drive/TemporaryFolder.h"
#include "support/CapturedLog.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

class Store : public ::testing::Test {
protected:
    kukivo::TemporaryFolder folder;
    // Its folder does not exist yet, so the store has to create it.
    const std::filesystem::path file = folder.path() / "new/progress.sqlite";
};

using StoreDeathTest = Store;

TEST_F(StoreDeathTest, AWriteSurvivesAKillAndAnUnfinishedGroupLeavesNothing) {
    const auto writeAndDie = [this] {
        KeyValueStore store(file);
        store.set("coins", -7);
        store.atomically([&] { store.set("flag", true); });
        store.atomically([&] {
            store.set("coins", 100);
            // The inner group has ended when the process dies, but the outer one has not, so
            // "item" must vanish along with the 100 coins.
            store.atomically([&] { store.set("item", 2); });
            raise(SIGKILL);
        });
    };
    // Runs in a child process, since SIGKILL allows no clean-up; this process then opens what was
    // left.
    EXPECT_EXIT(writeAndDie(), ::testing::KilledBySignal(SIGKILL), "");

    const KeyValueStore store(file);
    EXPECT_EQ(store.find("coins"), KeyValueStore::Value(-7));
    EXPECT_EQ(store.find("flag"), KeyValueStore::Value(true));
    EXPECT_EQ(store.getInt("item", 9), 9);
}

TEST_F(Store, ADamagedFileIsKeptAsideAndTheGameStartsFresh) {
    KeyValueStore(file).set("coins", 5);
    const std::string sound = readFile(file);
    // The second case begins with 4096 bytes of a real store, so its start looks sound. Its suffix
    // is ".damaged2" because the first round has already taken ".damaged".
    const std::pair<std::string, const char*> damages[] = {
        {"not a database, though long enough to be taken for one", ".damaged"},
        {sound.substr(0, 4096) + std::string(4096, 'x'), ".damaged2"},
    };
    for (const auto& [bytes, suffix] : damages) {
        writeFile(file, bytes);
        const kukivo::CapturedLog log;
        // The temporary store is closed at the end of the statement, before the file is read
        // again.
        KeyValueStore(file).set("stars", 1);
        EXPECT_THAT(log.lines, ElementsAre(HasSubstr("damaged")));
        EXPECT_EQ(readFile(file.string() + suffix), bytes);
        EXPECT_EQ(KeyValueStore(file).getInt("coins"), 0);
        EXPECT_EQ(KeyValueStore(file).getInt("stars"), 1);
    }
}

TEST_F(Store, AFolderThatCannotBeWrittenIsReportedOnceAndPlayGoesOn) {
    // A plain file takes the folder's name, so the folder cannot be created.
    writeFile(file.parent_path(), "a file where the folder should be");
    const kukivo::CapturedLog log;
    KeyValueStore store(file);
    store.set("coins", 5);
    store.set("coins", 10);
    EXPECT_EQ(store.getInt("coins"), 10);
    EXPECT_THAT(log.lines, ElementsAre(HasSubstr("from memory")));
}

}  // namespace
}  // namespace engine
