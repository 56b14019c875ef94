#pragma once

#include <string>
#include <vector>

namespace kukivo {

/// The maker's other apps that the gate can open, by CustomVar::selectedApp. This game promotes none that way.
struct MoreAppsVar {
    static inline std::vector<std::string> androidPackage;
};

}  // namespace kukivo
