#include "app/ScreenTable.h"

#include "games/cake/Scene15Game9.h"
#include "games/ice_cream/Scene07Game1.h"
#include "screens/start/Scene01Loading.h"
#include "screens/start/SceneSplash.h"

namespace kukivo {

std::span<const ScreenEntry> screenTable() {
    static constexpr ScreenEntry kScreens[] = {
        {ScreenId::Splash, "SceneSplash", SceneSplash::scene},
        {ScreenId::Loading, "Scene01Loading", Scene01Loading::scene},
        {ScreenId::IceCream, "Scene07Game1", Scene07Game1::scene},
        {ScreenId::Cake, "Scene15Game9", Scene15Game9::scene},
    };
    return kScreens;
}

}  // namespace kukivo
