#pragma once

#include "services/Basics.h"
#include "services/Navigation.h"

namespace kukivo {

/// The buttons that lead to the catalogue and the web store and, if all their icons have arrived by the time it is
/// built, a dark strip with the promoted apps.
class SidePanel : public Node {
public:
    enum class Mode { Column = 0, TopRow = 1, BottomRow = 2 };

    SidePanel(Vec2 storePosition, Mode mode);

private:
    Button& addMoreGamesButton();
    void addStoreButton(Vec2 place);
    Button& addAppButton(int id, int index);
    void addColumn(const std::vector<int>& apps, const Button& moreGames);
    void addRow(const std::vector<int>& apps, const Button& moreGames);
    void leaveFor(ScreenId screen);

    Mode mode;
    float layoutScale;
    Node& strip;
    ButtonMenu& menu;
};

}  // namespace kukivo
