/*
 * Opens the store page for this app's package and decides for each address where it is shown: one
 * within the store's domain loads here, with the page hidden until it is ready, and any other is
 * passed to the browser and refused here.
 */
#include "ads/SceneTokoVanto.h"

#include "ads/Untrusted.h"
#include "engine/net/Address.h"
#include "services/GlobalVar.h"
#include "services/Settings.h"
#include "services/VantoAudio.h"
#include "services/VantoRes.h"

namespace kukivo {

SceneTokoVanto::SceneTokoVanto()
    : WebScreen(
          "SceneTokoVanto", [this] { buttonCloseCallback(); }, [this] { buttonRefreshCallback(); }) {
    const bool english = GlobalVar::language == kEnglish;
    const std::string storeUrl = fmt::format("{}/{}/android", settings().storeBaseUrl, GlobalVar::jniGetPackageName());
    spinner.picture(artFile("internal/store/LoadingSpin.png")).color({128, 128, 128});
    open(storeUrl, artFile(english ? "internal/store/EN_HeaderStore.png" : "internal/store/HeaderStore.png"));
}

bool SceneTokoVanto::shouldStartLoading(const std::string& address) {
    if (!isWithinDomain(address, settings().storeDomain)) {
        openOutside(address);
        return false;
    }
    showPage(false);
    return true;
}

void SceneTokoVanto::buttonCloseCallback() {
    close();
}

void SceneTokoVanto::buttonRefreshCallback() {
    VantoAudio::playEffect("sfx/touch");
    restartAs(ScreenId::WebStore);
}

void SceneTokoVanto::onKeyPressed(Key key) {
    if (key != Key::Back) return;
    // Back walks through the web view's history first and closes the screen only when none is left
    // or there is no web view.
    if (webView && webView->canGoBack()) return webView->goBack();
    buttonCloseCallback();
}

}  // namespace kukivo
