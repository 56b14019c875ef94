/*
 * Runs transfers against a server on this machine and checks results, files and log. Starting a
 * transfer only sets it going; handlers are called later from engine.advance(), which settle()
 * repeats until nothing is left.
 */
#include "engine/net/Transfers.h"

#include <thread>

#include "engine/EngineFixture.h"
#include "support/CapturedLog.h"
#include "support/LoopbackServer.h"

namespace engine {
namespace {

using namespace std::chrono_literals;

class Transfer : public EngineFixture {
protected:
    void settle() {
        // Steps the engine without moving its clock, sleeping a millisecond each time. After 20000
        // rounds it gives up, so a stuck transfer fails a check instead of hanging the test.
        for (int i = 0; i < 20000 && !engine.transfers().isIdle(); ++i, std::this_thread::sleep_for(1ms))
            engine.advance(0);
    }

    kukivo::LoopbackServer server;
    // Held by pointer so that a test can destroy it from within a handler.
    std::unique_ptr<Downloader> downloader = std::make_unique<Downloader>(engine.transfers());
    const std::filesystem::path file = folder.path() / "new/file";
};

TEST_F(Transfer, EachCompletesOnTheMainThreadWithItsOwnHandlersAndNeverInsideItsStart) {
    server.answer("/a", {"first"});
    server.answer("/moved", {.status = 302, .location = "/a"});
    std::vector<std::string> outcomes;
    // Remembers the thread that creates the handlers, and each handler compares its own with it
    // when called.
    const auto note = [&, main = std::this_thread::get_id()](std::string what) {
        return [&, main, what] { outcomes.push_back(std::this_thread::get_id() == main ? what : "another thread"); };
    };
    downloader->download(server.address("/moved"), file, note("a came"), note("a failed"));
    // Fails for lack of a host, yet still reports only after the start has returned. It names the
    // same file as the first download, whose content must remain.
    downloader->download("/no/host", file, note("b came"), note("b failed"));
    engine.transfers().send(server.address("/ping?x=1"));
    EXPECT_THAT(outcomes, IsEmpty());
    settle();
    EXPECT_THAT(outcomes, ::testing::UnorderedElementsAre("a came", "b failed"));
    EXPECT_EQ(readFile(file), "first");
    EXPECT_THAT(server.requests(), ::testing::UnorderedElementsAre("/moved", "/a", "/ping?x=1"));
}

TEST_F(Transfer, AFailureLeavesTheOldFileAndKeepsTheQueryOutOfTheLog) {
    writeFile(file, "old");
    server.answer("/500", {.body = "oops", .status = 500});
    server.answer("/large", {std::string(2000, 'x')});
    server.answer("/cut", {.body = "half", .cutOff = true});
    server.answer("/silent", {.hangs = true});
    server.answer("/loop", {.status = 302, .location = "/loop"});
    server.answer("/to-file", {.status = 302, .location = "file://" + file.string()});
    // Answers properly, so if one of the malformed addresses below were repaired and fetched,
    // "new" would replace "old".
    server.answer("/fine", {"new"});
    // Cutting 7 characters takes off the scheme and its slashes.
    std::vector<std::string> addresses{"file://" + file.string(), "", "http://", server.address("/fine").substr(7),
                                       "http:///" + server.address("/fine").substr(7)};
    for (const char* path : {"/404", "/500", "/large", "/cut", "/silent", "/loop", "/to-file"}) {
        addresses.push_back(server.address(path) + "?key=SECRET");
    }

    const kukivo::CapturedLog log;
    size_t failures = 0;
    for (const auto& address : addresses) {
        // Each limit has its case: the 2000 bytes of "/large" exceed the size, and "/silent" runs
        // into the time.
        downloader->fetch({.address = address, .file = file, .sizeLimit = 1000, .timeLimit = 500ms},
                          [&](const Response& response) { failures += !response.ok; });
    }
    settle();
    EXPECT_EQ(failures, addresses.size());
    EXPECT_EQ(readFile(file), "old");
    // Twelve transfers fail, but only seven lines are logged, and none may contain the query.
    EXPECT_THAT(log.lines,
                ::testing::AllOf(::testing::SizeIs(7), ::testing::Each(::testing::Not(HasSubstr("SECRET")))));
}

TEST_F(Transfer, AHandlerMayDestroyItsDownloaderWhichEndsTheOthers) {
    server.answer("/a", {"a"});
    server.answer("/silent", {.hangs = true});
    int handled = 0;
    for (const char* path : {"/a", "/a", "/silent"}) {
        downloader->fetch({server.address(path)}, [&](const Response&) {
            // The counter is raised after the downloader is gone, so the running handler must
            // outlive it. The second "/a" and the silent transfer must end without a call.
            downloader.reset();
            ++handled;
        });
    }
    settle();
    EXPECT_EQ(handled, 1);
    EXPECT_TRUE(engine.transfers().isIdle());
}

}  // namespace
}  // namespace engine
