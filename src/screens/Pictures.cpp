/*
 * Builds picture names from the child, outfit, mood and store state, and hands them to the art
 * functions.
 */
#include "screens/Pictures.h"

#include "services/CustomVar.h"
#include "services/GlobalVar.h"
#include "services/VantoRes.h"

namespace kukivo {

std::vector<Picture> childFrames(int child, Mood mood, const std::vector<int>& frames) {
    // Indexed by Mood, so the order must follow the enum.
    constexpr const char* kMoods[] = {"Idle", "Sebal", "Senang"};
    const char outfit = CustomVar::isPurchased(CustomVar::DRESS(child)) ? 'B' : 'A';
    // The doubled braces come out as {} for the frame number: child 2, unbought and idle, gives
    // "Chara/Chara2AIdle_0{}.png".
    return artFrames(fmt::format("Chara/Chara{}{}{}_0{{}}.png", child, outfit, kMoods[int(mood)]), frames);
}

Picture titlePicture(std::string_view folder) {
    constexpr int kTitleItem = 4;
    const bool isBought = CustomVar::statusPurchase[kTitleItem] == ItemState::InUse;
    return art(localised(fmt::format("{}{}", folder, isBought ? "TitlePurchased" : "Title")));
}

}  // namespace kukivo
