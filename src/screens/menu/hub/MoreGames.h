#pragma once

#include "services/VantoRes.h"

namespace kukivo::hub {

/// The menu's own way to the catalogue. It stays hidden, since the side panel has a button for that.
class MoreGames {
public:
    explicit MoreGames(Node& menu)
        : moreGamesButton(menu.add<Sprite>(art("Scene02Menu/ButtonMoregames.png")).at(kPlace).z(2).hide()),
          moreGamesIcon(menu.add<Sprite>(icon(3)).at(kPlace).z(2).hide()) {}

    /// Changes (ganti) to the next of the three icons.
    void gantiIcon() {
        moreGamesIconIndex = moreGamesIconIndex % 3 + 1;
        moreGamesIcon.picture(icon(moreGamesIconIndex));
    }

    bool isHit(Vec2 finger) const { return moreGamesButton.isVisible() && moreGamesButton.box().contains(finger); }

    void click(Action then) {
        const Action squeeze = sequence(scaleTo(0.15f, 1), scaleTo(0.1f, 0.5f), scaleTo(0.075f, 1));
        moreGamesIcon.run(squeeze);
        moreGamesButton.run(sequence(squeeze, std::move(then)));
    }

private:
    static constexpr Vec2 kPlace{75, 695};
    static Picture icon(int number) { return art("Scene02Menu/Icon ({}).png", number); }

    Sprite& moreGamesButton;
    Sprite& moreGamesIcon;
    int moreGamesIconIndex = 0;
};

}  // namespace kukivo::hub
