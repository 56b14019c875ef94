#include "app/ScreenTable.h"

#include "games/ice_cream/Scene07Game1.h"
#include "screens/menu/exit/Scene06Exit.h"
#include "screens/menu/gate/Scene03Persetujuan.h"
#include "screens/menu/settings/Scene04Setting.h"
#include "screens/menu/store/Scene05Store.h"
#include "screens/menu/wheel/SceneWheelofFortune.h"
#include "screens/start/Scene01Loading.h"
#include "screens/start/SceneSplash.h"

namespace kukivo {

std::span<const ScreenEntry> screenTable() {
    static constexpr ScreenEntry kScreens[] = {
        {ScreenId::Splash, "SceneSplash", SceneSplash::scene},
        {ScreenId::Loading, "Scene01Loading", Scene01Loading::scene},
        {ScreenId::Gate, "Scene03Persetujuan", Scene03Persetujuan::scene},
        {ScreenId::Settings, "Scene04Setting", Scene04Setting::scene},
        {ScreenId::Store, "Scene05Store", Scene05Store::scene},
        {ScreenId::Exit, "Scene06Exit", Scene06Exit::scene},
        {ScreenId::Wheel, "SceneWheelofFortune", SceneWheelofFortune::scene},
        {ScreenId::IceCream, "Scene07Game1", Scene07Game1::scene},
    };
    return kScreens;
}

}  // namespace kukivo
