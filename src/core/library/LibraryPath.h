#pragma once
// Where the program keeps its library of saved births.
#include <filesystem>
#include <optional>
#include <string_view>

namespace tarameru::library {

// $XDG_DATA_HOME/tarameru/library.sqlite, or $HOME/.local/share/tarameru/library.sqlite when
// XDG_DATA_HOME is unset, empty or not an absolute path (the XDG base directory rules). Nothing
// when neither gives an absolute folder. The arguments are the two variables' values (empty when unset).
std::optional<std::filesystem::path> DefaultLibraryPath(std::string_view xdgDataHome, std::string_view home);

// The same from this process's environment.
std::optional<std::filesystem::path> DefaultLibraryPath();

} // namespace tarameru::library
