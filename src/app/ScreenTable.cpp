#include "app/ScreenTable.h"

#include "games/cupcake/Scene12Game6.h"
#include "games/ice_cream/Scene07Game1.h"
#include "games/pudding/Scene13Game7.h"
#include "screens/start/Scene01Loading.h"
#include "screens/start/SceneSplash.h"

namespace kukivo {

std::span<const ScreenEntry> screenTable() {
    static constexpr ScreenEntry kScreens[] = {
        {ScreenId::Splash, "SceneSplash", SceneSplash::scene},
        {ScreenId::Loading, "Scene01Loading", Scene01Loading::scene},
        {ScreenId::IceCream, "Scene07Game1", Scene07Game1::scene},
        {ScreenId::Cupcake, "Scene12Game6", Scene12Game6::scene},
        {ScreenId::Pudding, "Scene13Game7", Scene13Game7::scene},
    };
    return kScreens;
}

}  // namespace kukivo
