/*
 * Chooses the library file's path from two environment values, preferring XDG_DATA_HOME over HOME.
 */
#include "core/library/LibraryPath.h"

#include <cstdlib>

namespace tarameru::library {

std::optional<std::filesystem::path> DefaultLibraryPath(std::string_view xdgDataHome, std::string_view home)
{
    std::filesystem::path data;
    // Only a value starting with '/' counts as absolute, so a relative XDG_DATA_HOME falls through
    // to HOME.
    if (!xdgDataHome.empty() && xdgDataHome.front() == '/')
        data = xdgDataHome;
    else if (!home.empty() && home.front() == '/')
        data = std::filesystem::path(home) / ".local" / "share";
    else
        return std::nullopt;
    return data / "tarameru" / "library.sqlite";
}

std::optional<std::filesystem::path> DefaultLibraryPath()
{
    const char* xdg = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    // An unset variable is passed as empty and is therefore rejected like an empty one.
    return DefaultLibraryPath(xdg ? xdg : "", home ? home : "");
}

} // namespace tarameru::library
