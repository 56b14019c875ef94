/*
 * Starts the real program on a virtual X server, serves an ice cream with the mouse and checks the
 * coins saved and the exit status. The engine first draws the left bubble for all 18 orders;
 * comparing these pictures with the server's screen file tells which order is shown, and
 * makeAndServe then drags it together. Positions are the game's, with y counted upwards, and are
 * turned into screen positions just before use.
 */
#include <sys/wait.h>

#include <csignal>
#include <thread>

#include "games/ice_cream/IceCream.h"
#include "services/VantoRes.h"
#include "support/Player.h"

namespace kukivo {
namespace {

using namespace std::chrono_literals;
using std::this_thread::sleep_for;

/// The window is taller than the game's picture, which leaves this much black above and below it.
constexpr int kLetterbox = 100;
constexpr Rect kLeftBubble{371, 480, 100, 140};

// The program is expected in the same folder as the running test.
const std::string kProgram = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "pindo-kukivo";

// Checks at least once, and looks at the deadline only between checks, so a slow condition can
// overrun the limit.
bool eventually(const std::function<bool()>& condition, std::chrono::seconds limit) {
    for (const auto deadline = std::chrono::steady_clock::now() + limit; !condition(); sleep_for(100ms)) {
        if (std::chrono::steady_clock::now() > deadline) return false;
    }
    return true;
}

/// A shell command in the background, which is ended when this goes.
class Process {
public:
    // The exec makes the command replace the shell, so id is the program itself and signals reach
    // it. Should execl fail, _exit ends the child before it can go on as a second copy of the
    // tests.
    explicit Process(const std::string& command) : id(fork()) {
        if (id == 0) _exit(execl("/bin/sh", "sh", "-c", ("exec " + command).c_str(), nullptr));
    }
    Process(const Process&) = delete;
    ~Process() {
        if (!hasEnded()) kill(id, SIGTERM);
        if (!eventually([this] { return hasEnded(); }, 5s)) kill(id, SIGKILL);
    }

    // A child can be waited for just once, so the answer is remembered; another waitpid would fail
    // and look like a program still running.
    bool hasEnded() { return ended = ended || waitpid(id, &status, WNOHANG) == id; }

    int status = -1;

private:
    pid_t id;
    bool ended = false;
};

/// How the left bubble looks for each order, drawn by the engine without a window.
std::vector<std::pair<IceCream, Image>> drawAllOrders() {
    Player player(ScreenId::IceCream);
    std::vector<std::pair<IceCream, Image>> orders;
    for (int i = 0; i < 18; ++i) {
        // Counts through 2 containers, 3 flavours and 3 toppings: i = 11 gives container 2,
        // flavour 3 and topping 2.
        const IceCream order{IceCream::Container(1 + i % 2), 1 + i / 2 % 3, 1 + i / 6};
        auto scene = std::make_unique<Scene>();
        drawIceCream(scene->add<Sprite>(art("BalonKata1.png")).at(framed({250, 538})), order);
        player.engine().stage().replace(std::move(scene));
        player.wait(0.1);
        orders.emplace_back(order, player.engine().snapshot());
    }
    return orders;
}

/// An X server of its own, which keeps its screen in a file.
class VirtualDesktop {
public:
    explicit VirtualDesktop(const std::filesystem::path& folder)
        : folder(folder),
          server(fmt::format("Xvfb -screen 0 1366x968x24 -nolisten tcp -noreset -fbdir {0} -displayfd 1 >{0}/display",
                             folder.string())) {
        // Xvfb picks a free display number and writes it to this file. The newline shows that the
        // number is complete; without one, stoi below could throw or read half of it.
        eventually([&] { return readFile(folder / "display").ends_with('\n'); }, 30s);
        display = "env -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER DISPLAY=:" +
                  std::to_string(std::stoi(readFile(folder / "display")));
    }

    // The timeout ends an xdotool that would otherwise wait for ever for a window.
    bool xdotool(const std::string& words) const {
        return std::system(fmt::format("{} timeout 60 xdotool {} >/dev/null", display, words).c_str()) == 0;
    }

    // Turns y around and adds the black bar: 160 becomes 100 + 768 - 160 = 708.
    void drag(Vec2 from, Vec2 to) const {
        xdotool(fmt::format("mousemove {} {} mousedown 1 sleep 0.05 mousemove {} {} sleep 0.05 mouseup 1", from.x,
                            kLetterbox + 768 - from.y, to.x, kLetterbox + 768 - to.y));
    }

    /// The mean difference, per pixel, between the left bubble on the screen and in the picture.
    int bubbleDifference(const Image& picture) const {
        const std::string dump = readFile(folder / "Xvfb_screen0");
        // The dump starts with a header, so the pixels are found by counting back from its end,
        // four bytes for each.
        const auto* pixels = reinterpret_cast<const uint8_t*>(dump.data() + dump.size() - 1366 * 968 * 4);
        int sum = 0;
        // Rows count from the top here: the bubble's y of 480 to 620 becomes rows 148 to 287 of
        // the picture.
        for (int y = int(768 - kLeftBubble.top()); y < 768 - kLeftBubble.y; ++y) {
            for (int x = int(kLeftBubble.x); x < kLeftBubble.right(); ++x) {
                const uint8_t* blueGreenRed = pixels + 4 * ((y + kLetterbox) * 1366 + x);
                const Color drawn = picture.at(x, y);
                sum += abs(blueGreenRed[0] - drawn.b) + abs(blueGreenRed[1] - drawn.g) + abs(blueGreenRed[2] - drawn.r);
            }
        }
        return sum / int(kLeftBubble.width * kLeftBubble.height);
    }

    std::string display;  ///< What a command starts with to run on this desktop.

private:
    std::filesystem::path folder;
    Process server;
};

// The flavour picks the nozzle and its button: flavour 1 has them at x 968 and 981. The sleeps let
// one step finish before the next drag needs its result, and a drag from a point to itself is a
// tap.
void makeAndServe(const VirtualDesktop& desktop, const IceCream& order) {
    constexpr Vec2 kBottles[] = {{230, 309}, {313, 269}, {399, 310}};
    const Vec2 spout{878.f + 90 * order.flavour, 250};
    const Vec2 button{896.f + 85 * order.flavour, 385};
    const Vec2 counter{594, 250};
    desktop.drag(order.isCone() ? Vec2{456, 160} : Vec2{913, 155}, spout);
    desktop.drag(button, button);
    sleep_for(3500ms);
    desktop.drag(spout, counter);
    desktop.drag(kBottles[order.topping - 1], counter + Vec2{0, 80});
    sleep_for(2s);
    desktop.drag(counter, {515, 390});
    sleep_for(1500ms);
    desktop.drag(counter, {110, 95});
}

TEST(RealWindow, WithoutADisplayTheProgramSaysSoInOneLine) {
    const TemporaryFolder folder;
    const auto command =
        fmt::format("env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER XDG_DATA_HOME={1} {0} >{1}/out 2>&1",
                    kProgram, folder.path().string());
    EXPECT_NE(std::system(command.c_str()), 0);
    EXPECT_THAT(readFile(folder.path() / "out"), ::testing::MatchesRegex("[^\n]*needs a display[^\n]*\n"));
}

TEST(RealWindow, TheMouseServesACustomerAndEscapeQuits) {
    const auto orders = drawAllOrders();
    const TemporaryFolder folder;
    const VirtualDesktop desktop(folder.path());
    // The window system's libraries keep memory to the end, which the leak checker would blame on the game.
    Process game(fmt::format("{} env -C / XDG_DATA_HOME={} SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0 {}",
                             desktop.display, folder.path().string(), kProgram));
    constexpr auto kWindow = "search --sync --onlyvisible --name '^Pindo Kukivo$'";

    // Until the ice-cream stall is there to be tapped, a tap in its place falls on nothing.
    std::optional<IceCream> order;
    const auto seesAnOrder = [&] {
        desktop.xdotool(fmt::format("{} windowmove 0 0 windowsize 1366 968 windowfocus", kWindow));
        desktop.drag({819, 225}, {819, 225});
        // Also the threshold: a picture must differ by less than 3 per pixel to count, and the
        // closest one wins. While no bubble matches, the poll taps again.
        int least = 3;
        for (const auto& [dish, picture] : orders) {
            if (const int difference = desktop.bubbleDifference(picture); difference < least) {
                least = difference;
                order = dish;
            }
        }
        return least < 3;
    };
    const auto coins = [&] {
        return KeyValueStore(folder.path() / "pindo-kukivo/progress.sqlite").getInt("jumlahKoin");
    };
    // Tries again only while no coin has been saved, so a success is not followed by a second
    // sale.
    for (int tries = 0; tries < 3 && (tries == 0 || coins() == 0); ++tries) {
        ASSERT_TRUE(eventually(seesAnOrder, 90s));
        makeAndServe(desktop, *order);
    }
    EXPECT_EQ(coins(), 5);

    ASSERT_TRUE(eventually([&] { return desktop.xdotool("key Escape sleep 0.3") && game.hasEnded(); }, 30s));
    // This is the raw wait status: 0 means a normal exit with code 0, not death by a signal.
    EXPECT_EQ(game.status, 0);
}

}  // namespace
}  // namespace kukivo
