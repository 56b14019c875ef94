#pragma once

#include "services/Basics.h"

namespace kukivo::hub {

/// The game's title. It waits above the screen, drops in, and greets the player with two spoken lines.
class Title : public Chained<Title, Sprite> {
public:
    Title();

    void dropIn();
    /// Starts the greeting, unless one is under way, and answers whether it did.
    bool playAnimTitle();

private:
    void sTitleSub();
    void bTitleFinish() { titleReady = true; }

    bool titleReady = true;
};

}  // namespace kukivo::hub
