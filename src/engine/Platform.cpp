/*
 * Asks the C library for the local date and the dynamic loader for the file that holds this code.
 */
#include "engine/Platform.h"

#include <dlfcn.h>
#include <link.h>

#include <ctime>

namespace engine {

Date localDate() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

std::filesystem::path bundledAssets() {
    Dl_info info{};
    link_map* module = nullptr;
    dladdr1(reinterpret_cast<void*>(&bundledAssets), &info, reinterpret_cast<void**>(&module), RTLD_DL_LINKMAP);
    // The loader gives the main program no name.
    const char* binary = module && *module->l_name ? module->l_name : "/proc/self/exe";
    // Symbolic links are resolved first, so the folder is the one beside the real file, not beside
    // a link.
    return std::filesystem::weakly_canonical(binary).parent_path() / "assets";
}

}  // namespace engine
