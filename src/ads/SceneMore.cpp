/*
 * Shows a web page and uses pageLoaded to tell its own loading from what is opened from it. Until
 * didFinishLoading() sets the flag, loads go ahead with the page hidden; after that, the next
 * address goes to the browser and the screen is restarted.
 */
#include "ads/SceneMore.h"

#include "ads/Untrusted.h"
#include "services/GlobalVar.h"
#include "services/Settings.h"
#include "services/VantoAudio.h"
#include "services/VantoRes.h"

namespace kukivo {

SceneMore::SceneMore()
    : WebScreen(
          "SceneMore", [this] { buttonSkipCallback(); }, [this] { buttonHomeCallback(); }) {
    const bool english = GlobalVar::language == kEnglish;
    homeUrl = settings().catalogueUrl + (english ? "?lang=en" : "");
    spinner.picture(art("SceneMore/loading.png")).scale(0.5f);
    open(homeUrl, art(english ? "SceneMore/ENHeader.png" : "SceneMore/IDHeader.png"));
}

bool SceneMore::shouldStartLoading(const std::string& address) {
    if (pageLoaded) {
        openOutside(address);
        pageLoaded = false;
        restartAs(ScreenId::Catalogue);
    } else {
        showPage(false);
    }
    return true;
}

void SceneMore::didFinishLoading() {
    showPage(true);
    pageLoaded = true;
}

void SceneMore::buttonSkipCallback() {
    close();
}

void SceneMore::buttonHomeCallback() {
    // Must be cleared before the load, or shouldStartLoading() would send the home page to the
    // browser.
    pageLoaded = false;
    VantoAudio::playEffect("sfx/touch");
    webView->load(homeUrl);
}

void SceneMore::onKeyPressed(Key key) {
    if (key == Key::Back) buttonSkipCallback();
}

}  // namespace kukivo
