#include "app/ScreenTable.h"

#include "ads/SceneMore.h"
#include "ads/SceneTokoVanto.h"
#include "games/ice_cream/Scene07Game1.h"
#include "screens/start/Scene01Loading.h"
#include "screens/start/SceneSplash.h"

namespace kukivo {

std::span<const ScreenEntry> screenTable() {
    static constexpr ScreenEntry kScreens[] = {
        {ScreenId::Splash, "SceneSplash", SceneSplash::scene},
        {ScreenId::Loading, "Scene01Loading", Scene01Loading::scene},
        {ScreenId::IceCream, "Scene07Game1", Scene07Game1::scene},
        {ScreenId::Catalogue, "SceneMore", SceneMore::scene},
        {ScreenId::WebStore, "SceneTokoVanto", SceneTokoVanto::scene},
    };
    return kScreens;
}

}  // namespace kukivo
