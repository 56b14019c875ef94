/*
 * Asks the Linux desktop for what the game needs, through environment variables, the list of
 * network interfaces and the xdg-open program. The functions do not depend on one another and keep
 * no state; an unset variable counts as an empty one.
 */
#include "hosts/desktop/Desktop.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cstring>
#include <thread>

#include "engine/Log.h"
#include "engine/net/Address.h"

namespace kukivo::desktop {
namespace {

std::string variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

}  // namespace

std::filesystem::path dataFolder() {
    std::filesystem::path base = variable("XDG_DATA_HOME");
    // An unset or relative XDG_DATA_HOME does not count, and the usual folder under HOME takes its
    // place.
    if (!base.is_absolute()) base = std::filesystem::path(variable("HOME")) / ".local/share";
    return base / "pindo-kukivo";
}

std::string country() {
    std::string locale;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (locale.empty()) locale = variable(name);
    }
    // The encoding and the modifier are cut off first: id_ID.UTF-8 becomes id_ID, then ID, then
    // Indonesia. C has no underscore, so its territory is empty.
    locale = locale.substr(0, locale.find_first_of(".@"));
    const size_t underscore = locale.find('_');
    const std::string territory = underscore == std::string::npos ? "" : locale.substr(underscore + 1);
    return territory == "ID" ? "Indonesia" : territory;
}

bool isOnline() {
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0) return false;
    bool online = false;
    for (const ifaddrs* each = interfaces; each; each = each->ifa_next) {
        // An interface can be listed without an address, so the pointer is checked before the
        // family is read.
        const int family = each->ifa_addr ? each->ifa_addr->sa_family : AF_UNSPEC;
        const bool isUp = (each->ifa_flags & IFF_RUNNING) && !(each->ifa_flags & IFF_LOOPBACK);
        online = online || (isUp && (family == AF_INET || family == AF_INET6));
    }
    freeifaddrs(interfaces);
    return online;
}

std::string windowSystems() {
    const bool hasX = !variable("DISPLAY").empty();
    if (variable("WAYLAND_DISPLAY").empty()) return hasX ? "x11" : "";
    return hasX ? "x11,wayland" : "wayland";
}

void open(const std::string& address) {
    // The opener would take anything else for an option or a file.
    const std::string scheme = engine::schemeOf(address);
    if (scheme.empty() || !std::isalpha(static_cast<unsigned char>(scheme.front()))) return;

    std::string program = "xdg-open";
    std::string argument = address;
    char* const arguments[] = {program.data(), argument.data(), nullptr};
    pid_t opener = 0;
    // posix_spawnp returns the error number instead of setting errno. Its argument list wants
    // writable characters, hence the two string copies.
    if (const int error = posix_spawnp(&opener, program.c_str(), nullptr, nullptr, arguments, environ); error != 0) {
        return engine::log("desktop", "xdg-open: {}", std::strerror(error));
    }
    // A child nobody waits for would stay a zombie until the game ends. A thread of its own waits
    // without holding up the game.
    std::thread([opener] { waitpid(opener, nullptr, 0); }).detach();
}

}  // namespace kukivo::desktop
