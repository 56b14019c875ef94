#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "drive/Harness.h"
#include "services/GlobalVar.h"

namespace kukivo {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

/// The game as a child meets it: what can be seen, heard and touched. A test fails if the game has asked for a picture
/// or a sound that is not there.
class Player : public Harness {
public:
    explicit Player(const HarnessOptions& options = {}) : Harness(options) {}
    /// Starts on that screen.
    explicit Player(ScreenId screen, const HarnessOptions& options = {});
    ~Player();

    /// What shows a picture with `part` in its name, in drawing order.
    std::vector<Shown> find(std::string_view part);
    int count(std::string_view part) { return int(find(part).size()); }
    bool sees(std::string_view part) { return count(part) > 0; }
    /// Whether the middle of such a picture lies in an area of the screen.
    bool sees(std::string_view part, Rect area);
    bool reads(std::string_view text);
    /// The middle of the first such picture. The test fails if there is none.
    Vec2 where(std::string_view part);
    void tapOn(std::string_view part) { tap(where(part)); }

    /// Runs frames until the condition holds, and answers whether it did within the time.
    bool waitUntil(const std::function<bool()>& condition, double mostSeconds);
    /// The events since the last call of this or of `heard`.
    std::vector<std::string> events();
    /// The same, but only the effects and voices, by their bare names: "order", "senang3".
    std::vector<std::string> heard();
    int saved(std::string_view key) { return store().getInt(key); }

    bool mayMissAssets = false;
};

}  // namespace kukivo
