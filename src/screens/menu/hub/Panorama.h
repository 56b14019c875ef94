#pragma once

#include "screens/menu/hub/Performer.h"
#include "screens/menu/hub/Scenery.h"

namespace kukivo::hub {

/// The landscape of the four seasons and all that lives in it. Whatever scrolls with it is added to it.
class Panorama : public Node {
public:
    static constexpr float kWidth = 5117;
    static constexpr int kPlaneZ = 1;
    static constexpr int kNearZ = 2;
    static constexpr int kNearerZ = 3;
    static constexpr int kFrontZ = 4;  ///< For the game buttons, the title and the children.

    Panorama();

    /// Puffs of smoke (gelembung: bubble) from the two chimneys.
    void animGelembung();
    void bGelembungFinish() { smokeReady = true; }
    void startAmbientLoops();

    const Node& shopHouse() const { return *childNamed(kShopHouse); }

private:
    Sprite& place(const Prop& prop, int z = 0);
    void placeAll(const std::vector<Prop>& props, int z = 0);
    void addBackdropStrips();
    void addClouds();
    void addPerformers();
    void addWeather();
    void addAdPlane();

    std::vector<std::pair<Node*, Action>> ambientLoops;  ///< Waiting for their start.
    std::vector<Performer> performers;
    bool smokeReady = true;
};

}  // namespace kukivo::hub
