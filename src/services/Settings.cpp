/*
 * Gives the build's fixed settings and one shared, changeable set.
 */
#include "services/Settings.h"

namespace kukivo {

Settings Settings::ofThisBuild() {
    return {
#include "BuildSettings.inc"
    };
}

Settings& settings() {
    // Starts with empty texts, not with ofThisBuild().
    static Settings current;
    return current;
}

}  // namespace kukivo
