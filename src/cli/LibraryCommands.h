#pragma once
// The library commands of tarameru-chart: --library [PATH] with --import FILE, --export or --list.
#include <CLI/CLI.hpp>

#include <iosfwd>
#include <string>

namespace tarameru::cli {

// Exit statuses of the library commands (0 success, 2 usage error as for the chart commands).
inline constexpr int kExitRefusedLines = 1;       // an import took some lines and refused others
inline constexpr int kExitLibraryUnavailable = 3; // the library file cannot be opened
inline constexpr int kExitLibraryFailed = 4;      // the import file cannot be read, or a read or write failed

struct LibraryCommand {
    CLI::Option* library = nullptr; // --library [PATH]
    std::string path;               // PATH; empty for the program's own library file
    std::string importFile;         // --import FILE ("-" for standard input)
    bool exportAll = false;         // --export
    bool list = false;              // --list
    std::string search;             // --search TEXT, for --list
    std::string sort = "name";      // --sort name|date|place|changed, for --list

    bool requested() const { return library != nullptr && library->count() > 0; }
};

// Declares the library options on the command line.
void AddLibraryOptions(CLI::App& app, LibraryCommand& command);

// Runs the requested library command; gives the exit status. Results go to `out`, messages to `err`.
int RunLibraryCommand(const LibraryCommand& command, std::ostream& out, std::ostream& err);

} // namespace tarameru::cli
