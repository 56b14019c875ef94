#pragma once

#include <span>

#include "services/Basics.h"

namespace kukivo {

inline constexpr int kIndonesian = 0;
inline constexpr int kEnglish = 1;

/// The screen's geometry, the language, and small helpers that every screen uses.
class GlobalVar {
public:
    static inline Size winSize;       ///< The visible area.
    static inline Vec2 relativeSize;  ///< Where the 1024 x 768 layout frame lies in it.
    static inline int language = kIndonesian;

    /// Pads with zeros to 1 to 4 digits; any other count leaves the label as it is.
    static void setLabelWithValue(Label& label, int value, int digits);
    static void setLabelTimer(Label& label, int seconds);

    /// Moves the node along with its anchor, so that it stays where it is.
    static void setAnchor(Node& node, Vec2 anchor);
    /// When `centred`, the child's position counts from the parent's centre; otherwise it keeps its place on screen.
    static Node& addChildFromParent(std::unique_ptr<Node> child, Node& parent, bool centred);
    static Node& addChildFromParent(std::unique_ptr<Node> child, Node& parent, int z);
    static Node& addChildFromParent(std::unique_ptr<Node> child, Node& parent, float dx, float dy);
    /// Puts one node on each face: where they are on screen when `keepPlace`, otherwise at the centre plus the offset.
    static void addChildNodeToButton(std::unique_ptr<Node> normal, std::unique_ptr<Node> pressed, Button& button,
                                     bool keepPlace, float dx, float dy);
    /// These two put a copy on the pressed face, and return the original.
    static Label& addChildNodeToButton(std::unique_ptr<Label> label, Button& button, bool keepPlace, float dx,
                                       float dy);
    static Sprite& addChildNodeToButton(std::unique_ptr<Sprite> sprite, Button& button, bool keepPlace, float dx,
                                        float dy);
    /// Pins an ad badge to a corner or the middle of an edge, given as an anchor.
    static void addLabelAds(Node* node, Vec2 corner, bool outside);
    /// Stops the actions and schedules of the layer and of its direct children.
    static void layerCleanup(Node& layer);

    /// The node's size times the scale, centred on its position.
    static Rect cloneBoundingBoxWithScale(const Node& node, float scale);
    static Rect cloneBoundingBoxWithScale(const Node& node, float scaleX, float scaleY, float dx, float dy);

    /// Both ends are included.
    static int getRandom(int a, int b);
    /// A random capital letter (huruf), by its index from 0 to 25.
    static std::string getRandomHuruf(int a, int b);
    static void shuffle(std::span<int> values);

    // The host's device services.
    static bool jniHasInternet();
    static std::string jniGetPackageName();
    static std::string jniGetCountry();
    static std::string jniGetStringFromURL(const std::string& url);
    static void jniDisplayToast(const std::string& message, int duration);
    static void jniShowRate();
    static void jniShowMail();
    static void jniShowMore();
    static void jniOpenOtherApps(const std::string& package);
    static bool jniIsTablet();
    static void jniShowUrl(const std::string& url);
    static void jniShowFB();
    static void jniShowTwitter();
    static void jniShowInstagram();
    static void jniShowGooglePlus();
    static void jniExitApp();
    static std::string jniGetUUID();
    static std::string jniGetName();
    static std::string jniGetVersion();
    static void jniCopyScreenshot(const std::string& name);
};

/// From the layout frame, which is centred in the window, to the screen.
inline Vec2 framed(Vec2 point) {
    return point + GlobalVar::relativeSize;
}

inline Rect framedArea(Rect area) {
    return area.moved(GlobalVar::relativeSize);
}

/// The same for what keeps its distance from the right edge.
inline Vec2 framedRight(Vec2 point) {
    return point + Vec2{2 * GlobalVar::relativeSize.x, 0};
}

/// The stem with "_EN.png" in English, otherwise with "_ID.png".
std::string localised(std::string_view stem, int language = GlobalVar::language);

}  // namespace kukivo
