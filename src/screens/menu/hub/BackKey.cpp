/*
 * Decides what the back key does from three states: `frozen` swallows the press, a disabled HUD
 * means that the dialog is up and closes it, and otherwise the press opens the dialog or counts
 * towards quitting. Timed actions on the menu node undo the temporary states.
 */
#include "screens/menu/hub/BackKey.h"

#include "ads/VantoInternalAds.h"
#include "services/GlobalVar.h"
#include "services/VantoAudio.h"

namespace kukivo::hub {
namespace {

constexpr int kIndonesianExitEntry = 5;
constexpr int kEnglishExitEntry = 6;
constexpr float kDialogFreeze = 0.5f;
constexpr float kSecondPressWindow = 1.5f;

}  // namespace

void BackKey::pressed() {
    if (frozen) return;
    if (!hudMenu.isEnabled()) return onExitAdsClose();

    // Asking counts an impression, also on the press that quits.
    const bool hasPicture =
        VantoInternalAds::isAdLoaded(GlobalVar::language == kEnglish ? kEnglishExitEntry : kIndonesianExitEntry);
    // Tested before the picture, so a second press quits even if a picture has loaded since the
    // first.
    if (backPressedOnce) return GlobalVar::jniExitApp();
    hasPicture ? showExitDialog() : askForSecondPress();
}

void BackKey::showExitDialog() {
    frozen = true;
    hudMenu.enable(false);
    VantoAudio::playEffect("sfx/touch");
    VantoInternalAds::setSideAdsVisible(menu, false);
    VantoInternalAds::showExitAds(
        menu, [this] { onExitAdsClose(); }, "DialogBox.png", "ButtonClose1.png");
    menu.run(after(kDialogFreeze, [this] { frozen = false; }));
}

void BackKey::onExitAdsClose() {
    // hideExitAds calls back here, with the flag already cleared.
    if (!VantoInternalAds::isShowingExitAds) return;
    VantoAudio::playEffect("sfx/touch");
    VantoInternalAds::setSideAdsVisible(menu, true);
    VantoInternalAds::hideExitAds(menu);
    // The HUD stays disabled for another 0.5 s after closing. The freeze covers that time, or a
    // press would take the dialog to be still open.
    frozen = true;
    menu.run(after(kDialogFreeze, [this] {
        frozen = false;
        hudMenu.enable();
    }));
}

void BackKey::askForSecondPress() {
    backPressedOnce = true;
    GlobalVar::jniDisplayToast("press key back again to exit", 1);
    menu.run(after(kSecondPressWindow, [this] { backPressedOnce = false; }));
}

}  // namespace kukivo::hub
