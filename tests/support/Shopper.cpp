/*
 * Works out the store's wares once as a table, and takes a player through choosing and buying
 * them. choose() finds a ware purely by the tab, page and picture name in its entry, and buy()
 * adds the confirmation, so the table has to agree with what the screen shows. The waits belong to
 * the sequence: every tap is followed by one, so that the next tap meets a screen at rest.
 */
#include "support/Shopper.h"

namespace kukivo {

const std::vector<Ware>& wares() {
    static const auto all = [] {
        std::vector<Ware> list;
        for (const auto& [name, price] :
             {std::pair{"Cemara", 100}, {"Kereta", 110}, {"Snowman", 120}, {"Tiang", 130}, {"Title", 150}}) {
            list.push_back({fmt::format("ItemMenu{}.png", name), "ButtonMenu", false, price});
        }
        const auto addTab = [&](std::string tab, std::string flag, const std::vector<int>& prices) {
            for (int k = 1; k <= std::ssize(prices); ++k) {
                // Goods without a flag are bins, numbered from 2: k = 1 gives bin 2 and
                // ItemTrash2.png, k = 9 gives bin 10. The others keep bin 0 and set a flag such as
                // DRESS1.
                const int bin = flag.empty() ? k + 1 : 0;
                // Nine wares fill a first page of five and a second of four; the six dresses all
                // stay on the first.
                list.push_back({fmt::format("Item{}{}.png", tab, bin ? bin : k), "Button" + tab,
                                prices.size() > 6 && k > 5, prices[k - 1], bin ? "" : flag + std::to_string(k), bin});
            }
        };
        const std::vector nine{50, 100, 150, 200, 250, 150, 200, 300, 350};
        addTab("Kliningan", "KLININGAN_GAME", nine);
        addTab("Trash", "", nine);
        addTab("Lampu", "LAMPU_GAME", nine);
        addTab("Dress", "DRESS", {50, 100, 250, 50, 150, 300});
        return list;
    }();
    return all;
}

void choose(Player& player, const Ware& ware) {
    player.tapOn(ware.tab);
    player.wait(0.4);
    if (ware.isOnSecondPage) {
        player.tapOn("ButtonNext");
        player.wait(0.6);
    }
    player.tapOn(ware.picture);
    player.wait(1.4);
}

void buy(Player& player, const Ware& ware) {
    choose(player, ware);
    player.tapOn("ButtonYes");
    player.wait(1.1);
}

void takeFreeSpin(Player& player) {
    player.open(ScreenId::Wheel);
    player.wait(1.1);
    player.tapOn("ButtonFreeSpin");
    player.wait(0.6);
}

}  // namespace kukivo
