#include "app/ScreenTable.h"

#include "games/fries/Scene10Game4.h"
#include "games/ice_cream/Scene07Game1.h"
#include "games/salad/Scene11Game5.h"
#include "screens/start/Scene01Loading.h"
#include "screens/start/SceneSplash.h"

namespace kukivo {

std::span<const ScreenEntry> screenTable() {
    static constexpr ScreenEntry kScreens[] = {
        {ScreenId::Splash, "SceneSplash", SceneSplash::scene},
        {ScreenId::Loading, "Scene01Loading", Scene01Loading::scene},
        {ScreenId::IceCream, "Scene07Game1", Scene07Game1::scene},
        {ScreenId::Fries, "Scene10Game4", Scene10Game4::scene},
        {ScreenId::Salad, "Scene11Game5", Scene11Game5::scene},
    };
    return kScreens;
}

}  // namespace kukivo
