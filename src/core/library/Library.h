#pragma once
// The library of saved births: one SQLite database file.
//
// Opening never harms a file it cannot use: a damaged file, a file of another program, a file
// written by a newer version, a read-only file or folder and a file held by another program
// beyond the busy timeout each give a LibraryError naming the file and the reason, and the file is
// left exactly as it was (never overwritten, migrated, repaired or deleted). The caller goes on
// without the library.
//
// Every change is one transaction (an import of many lines too), so a crash or a kill leaves the
// library as it was before the change or with all of it. The file is in WAL mode with full
// synchronisation; several programs may have it open at once.
//
// A Library object belongs to one thread at a time. Removed records stay in the file, hidden, until
// purgeRemoved(), so that a removal can be undone with restore().
#include "core/library/LibraryError.h"
#include "core/library/SavedBirth.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tarameru::library {

// The version of the file layout this program writes (PRAGMA user_version). Files of a lower
// version are brought up to it step by step when opened; files of a higher one are refused.
inline constexpr int kSchemaVersion = 1;

struct OpenOptions {
    // How long to wait for another program's write to finish before giving up.
    std::chrono::milliseconds busyTimeout{2000};
    // The clock of the created/changed/opened times.
    std::function<std::chrono::system_clock::time_point()> now = [] { return std::chrono::system_clock::now(); };
};

enum class SortBy {
    Name,      // by name (case aside), then id
    BirthDate, // by date and time of birth, then id
    Place,     // by city, state and country (case aside), then name, then id
    Changed,   // last changed first, then the higher id first
};

struct ListQuery {
    // Search-as-you-type: every word (blank-separated) must appear, case aside, in the name, in the
    // place ("City, State, Country") or in the date of birth ("1975-03-07" or "March/7/1975").
    // Empty: every record.
    std::string search;
    SortBy sort = SortBy::Name;
    bool reverse = false;   // the opposite order of `sort`
    std::size_t limit = 0;  // at most this many records; 0 for all
    std::size_t offset = 0; // skip this many first
};

struct RefusedLine {
    long lineNumber = 0; // counted from 1
    std::string reason;
    friend bool operator==(const RefusedLine&, const RefusedLine&) = default;
};

struct ImportReport {
    long taken = 0;                   // records added
    std::vector<RefusedLine> refused; // every line not taken, in file order
    long blankLines = 0;              // empty or all-blank lines, which hold no record
};

class Library {
public:
    // Opens the library at `file`, creating it (and its folders) when it does not exist.
    static Expected<Library> open(const std::filesystem::path& file, OpenOptions options = {});

    Library(Library&&) noexcept;
    Library& operator=(Library&&) noexcept;
    ~Library();

    const std::filesystem::path& file() const;

    // Adds a record that passes the checks of the birth form (CheckedBirthData); gives its id.
    // The id and times of `birth` are ignored; created and changed become now.
    Expected<std::int64_t> add(const SavedBirth& birth);
    // Replaces every field of record `birth.id` but its created and opened times; changed
    // becomes now. NotFound for an id that is not in the library (or removed).
    Expected<void> update(const SavedBirth& birth);
    // Hides a record from every list, search and export until restore() or purgeRemoved().
    Expected<void> remove(std::int64_t id);
    Expected<void> restore(std::int64_t id);
    // Deletes the removed records for good.
    Expected<void> purgeRemoved();

    // The record with this id; nothing when there is none or it is removed.
    Expected<std::optional<SavedBirth>> get(std::int64_t id);
    Expected<std::vector<SavedBirth>> list(const ListQuery& query);
    // The ids of list(query) alone, in its order. A window's model of a long list keeps these and
    // reads the records it shows with get(); this reads only an index, so it stays fast for
    // 100,000 records where reading them all would not.
    Expected<std::vector<std::int64_t>> ids(const ListQuery& query);
    // How many records list(query) gives.
    Expected<std::size_t> count(const ListQuery& query);
    // Records of the same person and birth (SameBirth) other than record `birth.id`: the
    // "update it or keep both?" question before a save.
    Expected<std::vector<SavedBirth>> findSame(const SavedBirth& birth);

    // Marks a record as opened now; recent() lists the last opened first.
    Expected<void> touch(std::int64_t id);
    Expected<std::vector<SavedBirth>> recent(std::size_t limit);

    // Adds one record per JSON line (JsonLines.h) in one transaction: the lines that pass are all
    // taken, every other line is reported with its number and reason. An error (the library cannot
    // be written) takes none of them.
    Expected<ImportReport> importJsonLines(std::istream& in);
    // Writes every record (not removed), in the order they were added, one JSON line each.
    Expected<void> exportJsonLines(std::ostream& out);

private:
    struct Impl;
    explicit Library(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

} // namespace tarameru::library
