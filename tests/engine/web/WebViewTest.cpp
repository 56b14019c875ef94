/*
 * Loads pages from a local server into a view that fills the screen, then checks pixels, taps and
 * the order of the view's calls. The fixture records each call as a word and a path, and
 * takeCalls() lets the player settle before it hands over the record and clears it. The later
 * tests cover the parts beneath the view: the child process with its limits, and the handling of
 * addresses.
 */
#include "engine/web/WebView.h"

#include <sys/wait.h>

#include "engine/net/Address.h"
#include "support/LoopbackServer.h"
#include "support/Player.h"
#include "support/Png.h"

namespace kukivo {
namespace {

constexpr Color kRed{255, 0, 0};
constexpr Color kGreen{0, 255, 0};
constexpr Color kBlue{0, 0, 255};

std::string repeated(std::string_view text, int times) {
    std::string all;
    while (times-- > 0) all += text;
    return all;
}

/// A view that fills a screen of 1024 x 768.
class WebPages : public ::testing::Test {
protected:
    WebPages() { makeView({}); }

    // Puts a new view in a new scene with the recording handlers set, and points "view" at it.
    // Tests call it again for other limits or after the view was removed.
    void makeView(const PageLimits& limits) {
        auto scene = std::make_unique<Scene>();
        view = &scene->add<WebView>(Size{1024, 768}, PageFonts{"fonts/Page.otf", kFont}, limits).at({512, 384});
        view->shouldStartLoading = [this](const std::string& address) { return note("start", address); };
        view->didFinishLoading = [this](const std::string& address) { note("finish", address); };
        view->didFailLoading = [this](const std::string& address) { note("fail", address); };
        player.engine().stage().replace(std::move(scene));
        player.wait(0.1);
    }

    bool note(const std::string& what, const std::string& address) {
        // Cuts off the server's own address, leaving "start /a"; an address elsewhere stays whole.
        calls.push_back(what + " " + address.substr(address.starts_with(net.address()) ? net.address().size() : 0));
        // Only shouldStartLoading uses the result: false forbids a page whose address ends in
        // "/refused".
        return !address.ends_with("/refused");
    }

    std::vector<std::string> takeCalls() {
        player.settle();
        return std::exchange(calls, {});
    }

    std::vector<std::string> load(const std::string& path) {
        view->load(net.address(path));
        return takeCalls();
    }

    void show(const std::string& html) {
        // Without the body margin, places on the page and on the screen agree.
        net.serve("/page", "<style>body { margin: 0 }</style>" + html);
        ASSERT_THAT(load("/page"), Contains("finish /page"));
    }

    /// Measured from the top left corner, as in a page.
    Color colorAt(int x, int y) { return player.engine().snapshot().at(x, y); }
    std::vector<std::string> tapAt(float x, float y) {
        // The player counts from the bottom, so the page's y is turned over.
        player.tap({x, 768 - y});
        return takeCalls();
    }

    LoopbackServer net;
    Player player{{.size = {1024, 768}}};
    WebView* view = nullptr;
    std::vector<std::string> calls;
};

TEST_F(WebPages, ShowTextStyleSheetsAndPictures) {
    net.serve("/css/main.css",
              "@import url(more.css); div { height: 100px } #a { background: #00f; border-radius: 50px }");
    // Imports main.css, which imports this one, so loading must break the circle. The tile is
    // found beside the style sheet, not beside the page.
    net.serve("/css/more.css", "@import url(main.css); #b { background: url(tile.png); border-left: 20px solid #00f }");
    net.serve("/css/tile.png", pngOf(8, 8, kGreen));
    net.serve("/a.png", pngOf(10, 10, kRed));
    // The rows begin at 0, 100, 200 and 300. The missing gone.png must not keep the page from
    // finishing.
    show(R"(<link rel="stylesheet" href="css/main.css"><div id="a"></div><div id="b"></div>
            <div><img src="a.png" width="200" height="90"><img src="gone.png"></div>
            <b style="font-size: 200px; color: #f00">I</b>)");
    EXPECT_EQ(colorAt(500, 50), kBlue);
    EXPECT_EQ(colorAt(3, 3), kWhite) << "outside the round corner";
    EXPECT_EQ(colorAt(10, 150), kBlue);
    EXPECT_EQ(colorAt(900, 150), kGreen);
    EXPECT_EQ(colorAt(190, 250), kRed);
    EXPECT_EQ(colorAt(210, 250), kWhite);
    EXPECT_EQ(colorAt(25, 430), kRed) << "the letter";
}

TEST_F(WebPages, AWidePageIsScaledToFitWithItsLinks) {
    // A width of 2048 is shown at half size, so the link at 1848 to 2048 appears from 924 and is
    // 100 high. Taps must follow the same scale: 95 hits and 105 misses.
    show(
        R"(<div style="width: 2048px"><a href="/refused" style="float: right; width: 200px; height: 200px; background: #00f">
            </a></div>)");
    EXPECT_EQ(colorAt(930, 95), kBlue);
    EXPECT_EQ(colorAt(918, 95), kWhite);
    EXPECT_THAT(tapAt(930, 95), ElementsAre("start /refused"));
    EXPECT_THAT(tapAt(930, 105), IsEmpty());
}

TEST_F(WebPages, AFingerScrollsAsFarAsThePageGoesAndTapsOnlyWhereItStays) {
    show(R"(<a href="/refused" style="display: block; height: 1500px"></a>
            <div style="height: 100px; padding-left: 300px; background: #0f0"><a href="end/refused"><b>The end</b></a></div>)");
    // Scrolls 600 down, so screen row 760 shows page row 1360, still above the green that starts
    // at 1500.
    player.drag({500, 100}, {500, 700});
    EXPECT_EQ(colorAt(500, 760), kWhite);
    player.drag({500, 100}, {500, 700});
    EXPECT_THAT(takeCalls(), IsEmpty());
    // The page is 1600 high and the screen 768, so scrolling stops at 832 and the green begins at
    // 1500 - 832 = 668.
    EXPECT_EQ(colorAt(500, 672), kGreen);
    EXPECT_EQ(colorAt(500, 664), kWhite);
    EXPECT_THAT(tapAt(330, 682), ElementsAre("start /end/refused"));
    // Lies in the padding of 300 to the left of the link.
    EXPECT_THAT(tapAt(280, 682), IsEmpty());
}

TEST_F(WebPages, EveryRedirectIsAskedAboutAndOnlyItsEndIsRemembered) {
    net.serve("/a", "a");
    net.serve("/b", "b");
    net.redirect("/to-b", "/b");
    net.redirect("/to-refused", "/refused");
    net.redirect("/ring", "/ring");
    // With no page to fall back on, a refusal is a failure.
    EXPECT_THAT(load("/to-refused"), ElementsAre("start /to-refused", "start /refused", "fail /refused"));
    EXPECT_THAT(load("/a"), ElementsAre("start /a", "finish /a"));
    EXPECT_FALSE(view->canGoBack());
    EXPECT_THAT(load("/to-b"), ElementsAre("start /to-b", "start /b", "finish /b"));
    // With "/b" on show, the same refusal ends in "finish /b" instead.
    EXPECT_THAT(load("/to-refused"), ElementsAre("start /to-refused", "start /refused", "finish /b"));
    EXPECT_EQ(load("/ring").back(), "fail /ring");
    // Going back asks for "/b" directly and never for "/to-b", as only the end of a redirect is
    // kept.
    for (const std::string path : {"/b", "/a"}) {
        view->goBack();
        EXPECT_THAT(takeCalls(), ElementsAre("start " + path, "finish " + path));
    }
    EXPECT_FALSE(view->canGoBack());
    EXPECT_EQ(net.count("/refused"), 0);
}

TEST_F(WebPages, AnyHandlerMayRemoveTheView) {
    net.serve("/a", "a");
    net.redirect("/to-a", "/a");
    const auto remove = [this](const std::string&) { view->remove(); };
    view->shouldStartLoading = [&](const std::string& address) {
        // Removes the view at the second question, after the redirect. The true returned
        // afterwards must no longer cause a request for "/a".
        if (address.ends_with("/a")) remove(address);
        return true;
    };
    EXPECT_THAT(load("/to-a"), IsEmpty());
    EXPECT_EQ(net.count("/a"), 0);

    for (const auto* path : {"/a", "/gone"}) {
        makeView({});
        // Tells whether the view still exists, which the plain pointer cannot.
        const Handle<WebView> handle(*view);
        view->didFinishLoading = view->didFailLoading = remove;
        load(path);
        EXPECT_FALSE(handle);
    }
}

TEST_F(WebPages, HostilePagesCostNothingButThemselves) {
    // Each case strains something different: size, depth, layout, selector matching and column
    // count. Sixty tables that double the work would take 2^60 steps.
    const std::pair<const char*, std::string> cases[] = {
        {"oversized", std::string(3 << 20, 'a')},
        {"deep nesting", repeated("<b>", 500'000)},
        {"layout that doubles with each level", repeated("<table><tr><td>a b", 60)},
        {"selector that backtracks",
         "<style>p " + repeated("div ", 30) + "{ color: red }</style>" + repeated("<div>", 70)},
        {"endless table", "<table><tr><td colspan=2000000000>a"},
    };
    // Keeps the slow cases short: layout gets 400 milliseconds.
    makeView({.layout = {.time = std::chrono::milliseconds(400)}});
    for (const auto& [what, html] : cases) {
        net.serve("/page", html);
        // The same view serves all cases, so each also shows that it survived the one before.
        EXPECT_THAT(load("/page"), ElementsAre("start /page", "fail /page")) << what;
    }
}

TEST_F(WebPages, GreedyPagesAreShownInPart) {
    std::string pictures;
    for (int i = 0; i < 200; ++i) pictures += fmt::format("<img src='/picture/{}'>", i);
    net.serve("/picture/0", pngOf(4, 4));
    // Room for 2097152 pixels, while one screen needs 1024 * 768 = 786432. The page is far taller,
    // so only part of it can be drawn.
    makeView({.pixels = 2 << 20});
    show("<div style='height: 90000000px; background: #00f'></div><img src='/picture/0' width=900000 height=900000>" +
         pictures);
    // Of 200 different pictures, no more are requested than the default limit, which makeView left
    // as it was.
    EXPECT_EQ(net.count("/picture/"), int(PageLimits().resources));
    EXPECT_EQ(colorAt(100, 100), kBlue);
}

TEST(ChildProcess, AnswersOrEndsWithinItsLimitsAndIsNeverLeftBehind) {
    // Polls every millisecond until the child has ended. The answer is empty when the child died
    // or ran out of time.
    const auto answerOf = [](const std::function<std::string()>& work, ChildProcess::Limits limits = {}) {
        ChildProcess child(work, limits);
        while (!child.hasEnded()) usleep(1000);
        return child.answer();
    };
    const auto sleepForEver = []() -> std::string {
        while (true) pause();
    };
    const auto takeMemory = [] { return SharedMemory<char>(64 << 20).items().empty() ? "refused" : "granted"; };
    EXPECT_EQ(answerOf(takeMemory), "granted");
    // 64 MiB do not fit within 16 MiB, but the child lives on and can report the refusal.
    EXPECT_EQ(answerOf(takeMemory, {.memory = 16 << 20}), "refused");
    EXPECT_EQ(answerOf([]() -> std::string { abort(); }), std::nullopt);
    EXPECT_EQ(answerOf(sleepForEver, {.time = std::chrono::milliseconds(20)}), std::nullopt);
    { const ChildProcess abandoned(sleepForEver, {}); }
    // A result of -1 means that no child is left, not even the abandoned one, whose destructor had
    // to end it. A running child would give 0.
    EXPECT_EQ(waitpid(-1, nullptr, WNOHANG), -1);
}

TEST(WebAddresses, AreResolvedAgainstTheirPage) {
    // Blanks around a reference are dropped and one inside is escaped. A new query replaces the
    // old one, whereas a bare fragment keeps it.
    const std::pair<const char*, const char*> cases[] = {
        {" c.png\n", "https://a.example/b/c.png"},    {"../c d", "https://a.example/c%20d"},
        {"//c.example/d", "https://c.example/d"},     {"?y=2", "https://a.example/b/page?y=2"},
        {"#end", "https://a.example/b/page?x=1#end"}, {"market://details?id=a", "market://details?id=a"},
    };
    for (const auto& [reference, expected] : cases) {
        EXPECT_EQ(resolveAddress("https://a.example/b/page?x=1#top", reference), expected);
    }
}

TEST(WebAddresses, LieWithinADomainOnlyByTheirHost) {
    // Capitals, a port and further labels in front of the domain make no difference.
    for (const auto* inside : {"https://toko.example/", "http://A.b.TOKO.example:81/x"}) {
        EXPECT_TRUE(isWithinDomain(inside, "Toko.example")) << inside;
    }
    // The domain appears in each, but as the tail of a longer label, the front of another host,
    // under another scheme, in the query or as a user name.
    for (const auto* outside : {"https://mytoko.example/", "https://toko.example.other.example/", "ftp://toko.example/",
                                "https://other.example/?x=toko.example", "https://toko.example@other.example/"}) {
        EXPECT_FALSE(isWithinDomain(outside, "toko.example")) << outside;
    }
    // An empty domain matches nothing. The host ends in a dot, so looking only for a dot followed
    // by the domain would accept it.
    EXPECT_FALSE(isWithinDomain("https://toko.example./", ""));
}

}  // namespace
}  // namespace kukivo
