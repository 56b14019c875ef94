/*
 * Turns the harness's node list and event list into what a test can see, hear and wait for.
 * Lookups read the nodes afresh at each call, whereas events are used up by reading, and `heard`
 * draws on the same list as `events`.
 */
#include "support/Player.h"

namespace kukivo {

Player::Player(ScreenId screen, const HarnessOptions& options) : Harness(options) {
    EXPECT_TRUE(open(screen));
}

Player::~Player() {
    // Reads what is left, so a missing asset that no test asked about still fails it.
    events();
}

std::vector<Shown> Player::find(std::string_view part) {
    auto found = nodes();
    std::erase_if(found, [part](const Shown& shown) { return shown.picture.find(part) == std::string::npos; });
    return found;
}

bool Player::sees(std::string_view part, Rect area) {
    return std::ranges::any_of(find(part), [area](const Shown& shown) { return area.contains(shown.box.centre()); });
}

bool Player::reads(std::string_view text) {
    return std::ranges::any_of(nodes(), [text](const Shown& shown) { return shown.text == text; });
}

Vec2 Player::where(std::string_view part) {
    const auto found = find(part);
    if (found.empty()) ADD_FAILURE() << part << " is not to be seen on " << screen();
    return found.empty() ? Vec2() : found.front().box.centre();
}

bool Player::waitUntil(const std::function<bool()>& condition, double mostSeconds) {
    // The condition is checked before the first frame, so one that already holds costs no time,
    // and a limit of 0 still checks once.
    for (double waited = 0; !condition(); waited += kFrame) {
        if (waited >= mostSeconds) return false;
        wait(kFrame);
    }
    return true;
}

std::vector<std::string> Player::events() {
    auto all = takeEvents();
    for (const auto& event : all) {
        // The flag counts when the events are read, not when the asset was missed.
        if (event.starts_with("missing ") && !mayMissAssets) ADD_FAILURE() << event;
    }
    return all;
}

std::vector<std::string> Player::heard() {
    std::vector<std::string> names;
    for (const auto& event : events()) {
        // "sound sfx/voices_id/title.ogg" gives "title": the stem drops folder, prefix and ending.
        // Other events, such as music, are lost to later calls.
        if (event.starts_with("sound ")) names.push_back(std::filesystem::path(event).stem());
    }
    return names;
}

}  // namespace kukivo
