/*
 * Ties each screen id to a name and to the function that builds its scene. GameApplication hands
 * the table to the navigation at launch, before the first goTo, and a screen that is to be reached
 * by its id needs a row here.
 */
#include "app/ScreenTable.h"

#include "ads/SceneMore.h"
#include "ads/SceneTokoVanto.h"
#include "games/cake/Scene15Game9.h"
#include "games/candy/Scene08Game2.h"
#include "games/cupcake/Scene12Game6.h"
#include "games/donut/Scene14Game8.h"
#include "games/fries/Scene10Game4.h"
#include "games/ice_cream/Scene07Game1.h"
#include "games/pudding/Scene13Game7.h"
#include "games/salad/Scene11Game5.h"
#include "games/sandwich/Scene09Game3.h"
#include "screens/menu/exit/Scene06Exit.h"
#include "screens/menu/gate/Scene03Persetujuan.h"
#include "screens/menu/hub/Scene02Menu.h"
#include "screens/menu/settings/Scene04Setting.h"
#include "screens/menu/store/Scene05Store.h"
#include "screens/menu/wheel/SceneWheelofFortune.h"
#include "screens/start/Scene01Loading.h"
#include "screens/start/SceneSplash.h"

namespace kukivo {

// The span owns nothing and only points at the array. The array is static, so the span stays valid
// for the whole run; with a local array it would dangle as soon as this returns.
std::span<const ScreenEntry> screenTable() {
    // Only the addresses of the scene functions are stored, so no screen is built here. As a
    // constexpr table it takes only values known at compile time, such as literals and static
    // functions. The compiler would not notice two rows with swapped functions, so id, name and
    // class must be matched by hand: Candy, for example, belongs to Scene08Game2 in all three
    // columns.
    static constexpr ScreenEntry kScreens[] = {
        {ScreenId::Splash, "SceneSplash", SceneSplash::scene},
        {ScreenId::Loading, "Scene01Loading", Scene01Loading::scene},
        {ScreenId::Menu, "Scene02Menu", Scene02Menu::scene},
        {ScreenId::Gate, "Scene03Persetujuan", Scene03Persetujuan::scene},
        {ScreenId::Settings, "Scene04Setting", Scene04Setting::scene},
        {ScreenId::Store, "Scene05Store", Scene05Store::scene},
        {ScreenId::Exit, "Scene06Exit", Scene06Exit::scene},
        {ScreenId::Wheel, "SceneWheelofFortune", SceneWheelofFortune::scene},
        {ScreenId::IceCream, "Scene07Game1", Scene07Game1::scene},
        {ScreenId::Candy, "Scene08Game2", Scene08Game2::scene},
        {ScreenId::Sandwich, "Scene09Game3", Scene09Game3::scene},
        {ScreenId::Fries, "Scene10Game4", Scene10Game4::scene},
        {ScreenId::Salad, "Scene11Game5", Scene11Game5::scene},
        {ScreenId::Cupcake, "Scene12Game6", Scene12Game6::scene},
        {ScreenId::Pudding, "Scene13Game7", Scene13Game7::scene},
        {ScreenId::Donut, "Scene14Game8", Scene14Game8::scene},
        {ScreenId::Cake, "Scene15Game9", Scene15Game9::scene},
        {ScreenId::Catalogue, "SceneMore", SceneMore::scene},
        {ScreenId::WebStore, "SceneTokoVanto", SceneTokoVanto::scene},
    };
    // The length of the span comes from the array, so a new row needs no count to be changed.
    return kScreens;
}

}  // namespace kukivo
