#pragma once

#include "services/Basics.h"

namespace kukivo {

/// Something in the shop that carries the native ad, for players in Indonesia. It takes no touches.
class AdPanel : public Chained<AdPanel, Sprite> {
public:
    explicit AdPanel(const char* pictureFile);

    /// The player is in Indonesia.
    virtual void startMoving() {}
    /// The player gets the network's banner instead.
    virtual void giveWayToBanner() { hide(); }

protected:
    // Offsets are from the panel's centre.
    Label& addTitle(float fontSize, Size box, Vec2 offset, VerticalAlign align = VerticalAlign::Middle);
    /// `scale` is for the house ad's icon; a network's larger one gets a third of it.
    Sprite& addIcon(float scale, Vec2 offset);
    void addBadge(Vec2 offset);
};

/// Rocks about its anchor, which belongs at the middle of its top edge.
class Poster : public Chained<Poster, AdPanel> {
public:
    Poster(VerticalAlign titleAlign, Vec2 badgeOffset);
    void startMoving() override;
};

class Plaque : public Chained<Plaque, AdPanel> {
public:
    Plaque();
};

/// Walks past the window with a sign. Add it to the game's view.
class PasserBy : public Chained<PasserBy, AdPanel> {
public:
    PasserBy();
    void startMoving() override;

private:
    Sprite* icon;
};

}  // namespace kukivo
