#pragma once

#include <filesystem>
#include <string>

namespace kukivo::desktop {

// What a Linux desktop knows and can do.

/// The game's folder among the user's XDG data.
std::filesystem::path dataFolder();
/// "Indonesia" when the locale's territory is ID, the territory's code for any other, and empty for none.
std::string country();
/// Whether some network other than loopback is up.
bool isOnline();
/// The window systems that are running, as SDL names them, best first; empty when there is none.
std::string windowSystems();
/// Hands the address to the desktop's opener, and does not wait for it. No shell is involved.
void open(const std::string& address);

}  // namespace kukivo::desktop
