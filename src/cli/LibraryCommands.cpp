/*
 * Adds the --library options to a CLI11 app and carries out the one command they select on a
 * Library opened from the given or the default path. AddLibraryOptions binds the options to a
 * LibraryCommand and lets CLI11 require --library for --import, --export and --list and keep those
 * three apart. RunLibraryCommand then tries import, export and list in that order, writes results
 * to `out` and messages to `err`, and returns the exit status. Import reads a JSON lines file or
 * standard input, and list prints an aligned table.
 */
#include "cli/LibraryCommands.h"

#include "core/library/Library.h"
#include "core/library/LibraryPath.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>

namespace tarameru::cli {

namespace {

using namespace tarameru::library;

// Characters on the terminal of a UTF-8 text: its code points (every continuation byte aside).
std::size_t Width(const std::string& text)
{
    // Only bytes other than continuation bytes (10xxxxxx) are counted, so a two-byte "é" counts 1.
    // Wide and combining characters also count one each.
    return static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

void Pad(std::ostream& out, const std::string& text, std::size_t width, bool right)
{
    // A text as wide as the column or wider gets no fill.
    const std::string fill(width > Width(text) ? width - Width(text) : 0, ' ');
    out << (right ? fill + text : text + fill);
}

// The table of --list: id, name, date, time and place, columns as wide as their longest entry.
void PrintTable(const std::vector<SavedBirth>& births, std::ostream& out)
{
    // The header row is kept with the data rows, so its labels count toward the column widths.
    std::vector<std::array<std::string, 5>> rows{{"id", "name", "date", "time", "place"}};
    for (const SavedBirth& b : births) {
        std::string name = b.name;
        // Line breaks and tabs in a name become blanks, so each birth stays on one row of the
        // table.
        std::replace_if(name.begin(), name.end(), [](char c) { return c == '\n' || c == '\r' || c == '\t'; }, ' ');
        rows.push_back({std::to_string(b.id), name, DateText(b), TimeText(b), PlaceText(b)});
    }
    std::array<std::size_t, 5> widths{};
    for (const auto& row : rows)
        for (std::size_t c = 0; c < row.size(); ++c)
            widths[c] = std::max(widths[c], Width(row[c]));
    for (const auto& row : rows) {
        std::ostringstream line;
        for (std::size_t c = 0; c < row.size(); ++c) {
            // Only the id column (c == 0) is aligned to the right.
            Pad(line, row[c], widths[c], c == 0);
            line << "  ";
        }
        std::string text = line.str();
        // Drops the blanks after the last column. A row of blanks alone would give npos + 1, which
        // is 0, and erase everything.
        text.erase(text.find_last_not_of(' ') + 1);
        out << text << '\n';
    }
}

int Import(Library& library, const std::string& file, std::ostream& out, std::ostream& err)
{
    std::ifstream stream;
    // For "-" the stream is never opened and the births come from standard input.
    std::istream* in = &std::cin;
    if (file != "-") {
        stream.open(file, std::ios::binary);
        if (!stream) {
            err << "tarameru-chart: cannot read " << file << "\n";
            return kExitLibraryFailed;
        }
        in = &stream;
    }
    // The result is either an error, in which case nothing was imported, or a report of the lines
    // taken and the lines refused.
    const auto report = library.importJsonLines(*in);
    if (!report) {
        err << "tarameru-chart: nothing imported: " << report.error().message() << "\n";
        return kExitLibraryFailed;
    }
    for (const RefusedLine& refused : report->refused)
        err << file << ":" << refused.lineNumber << ": " << refused.reason << "\n";
    // The total is taken plus refused; 8 taken and 2 refused print "imported 8 of 10 births".
    out << "imported " << report->taken << " of " << report->taken + static_cast<long>(report->refused.size())
        << " births into " << library.file().string();
    if (!report->refused.empty())
        out << "; " << report->refused.size() << " lines refused";
    out << "\n";
    return report->refused.empty() ? 0 : kExitRefusedLines;
}

} // namespace

void AddLibraryOptions(CLI::App& app, LibraryCommand& command)
{
    // --library may be given without a PATH. RunLibraryCommand then uses DefaultLibraryPath when
    // command.path is empty. The returned option pointer is kept so that the other options can
    // name it in needs().
    command.library = app.add_option("--library", command.path,
                                     "use the library of saved births at PATH (default: the program's own, "
                                     "$XDG_DATA_HOME/tarameru/library.sqlite); exit status 3 when it cannot be "
                                     "opened, 4 when a read or write fails")
                          ->expected(0, 1)
                          ->type_name("[PATH]");
    auto* import = app.add_option("--import", command.importFile,
                                  "with --library: add the births of a JSON lines file (- for standard input)")
                       ->type_name("FILE")
                       ->needs(command.library);
    auto* exportAll = app.add_flag("--export", command.exportAll,
                                   "with --library: write every saved birth as a JSON line to standard output")
                          ->needs(command.library);
    auto* list = app.add_flag("--list", command.list, "with --library: print a table of the saved births")
                     ->needs(command.library);
    import->excludes(exportAll)->excludes(list);
    exportAll->excludes(list);
    app.add_option("--search", command.search, "with --list: only births whose name, place or date contain every word")
        ->needs(list);
    // IsMember admits only the four keys of the sorts map in RunLibraryCommand, which looks the
    // value up with at().
    app.add_option("--sort", command.sort, "with --list: name (default), date, place or changed (last changed first)")
        ->check(CLI::IsMember({"name", "date", "place", "changed"}))
        ->needs(list);
}

int RunLibraryCommand(const LibraryCommand& command, std::ostream& out, std::ostream& err)
{
    // needs() only ties each option to --library, so --library given alone passes parsing and is
    // refused here with status 2.
    if (command.importFile.empty() && !command.exportAll && !command.list) {
        err << "tarameru-chart: --library needs one of --import FILE, --export or --list\n";
        return 2;
    }
    std::filesystem::path file = command.path;
    // An empty path means --library came without a PATH.
    if (file.empty()) {
        const auto fallback = DefaultLibraryPath();
        if (!fallback) {
            err << "tarameru-chart: no library file: HOME and XDG_DATA_HOME are both unset; give --library PATH\n";
            return kExitLibraryUnavailable;
        }
        file = *fallback;
    }
    auto library = Library::open(file);
    if (!library) {
        err << "tarameru-chart: " << library.error().message() << "\n";
        return kExitLibraryUnavailable;
    }

    if (!command.importFile.empty())
        return Import(*library, command.importFile, out, err);
    if (command.exportAll) {
        // Unties the C++ standard streams from C stdio before the export's many writes.
        std::ios::sync_with_stdio(false);
        if (const auto done = library->exportJsonLines(out); !done) {
            err << "tarameru-chart: " << done.error().message() << "\n";
            return kExitLibraryFailed;
        }
        return 0;
    }
    // The map is built once, on the first list command.
    static const std::map<std::string, SortBy> sorts{
        {"name", SortBy::Name}, {"date", SortBy::BirthDate}, {"place", SortBy::Place}, {"changed", SortBy::Changed}};
    ListQuery query;
    query.search = command.search;
    // at() finds every value that passed the IsMember check on --sort.
    query.sort = sorts.at(command.sort);
    const auto births = library->list(query);
    if (!births) {
        err << "tarameru-chart: " << births.error().message() << "\n";
        return kExitLibraryFailed;
    }
    PrintTable(*births, out);
    return 0;
}

} // namespace tarameru::cli
