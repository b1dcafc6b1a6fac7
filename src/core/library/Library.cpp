/*
 * Keeps saved births in an SQLite file. Library::open checks the file's header and identity before
 * and after SQLite opens it, switches it to a write-ahead log, brings its layout up to the current
 * version with kMigrations, and prepares the fixed statements held in Impl. add, update, remove,
 * restore, touch and purgeRemoved write through those statements. remove only stamps removed, so
 * the other reads and writes act on rows without it until purgeRemoved deletes them. List queries
 * are built for each call from the folded search words and a sort order, and read rows in kColumns
 * order through ReadRow. Import runs in one write transaction and export in one read transaction.
 */
#include "core/library/Library.h"

#include "core/base/Records.h"
#include "core/input/InputRules.h"
#include "core/library/FoldCase.h"
#include "core/library/JsonLines.h"

#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <istream>
#include <ostream>
#include <string_view>

namespace tarameru::library {

namespace fs = std::filesystem;

namespace {

// "TmRu" in the file header (PRAGMA application_id) marks a library file of this program.
constexpr std::int32_t kApplicationId = 0x546D5275;

// The steps of the file layout: kMigrations[n] brings a file from version n to n + 1, in one
// transaction that also sets the new user_version. Version 0 is an empty file.
constexpr std::array<std::string_view, kSchemaVersion> kMigrations{
    // 0 → 1: the table of births. The zone is a list row or an offset text, exactly one of them.
    // name_key and place_key hold the keys that lists sort by (SortKey), search_key the case-folded
    // texts that a search looks in (FoldCase); all three are written with every change of the record.
    R"sql(
    CREATE TABLE birth (
        id          INTEGER PRIMARY KEY,
        name        TEXT    NOT NULL,
        year        INTEGER NOT NULL,
        month       INTEGER NOT NULL,
        day         INTEGER NOT NULL,
        hour        INTEGER NOT NULL,
        minute      INTEGER NOT NULL,
        second      INTEGER NOT NULL,
        lat_deg     INTEGER NOT NULL,
        lat_min     INTEGER NOT NULL,
        south       INTEGER NOT NULL CHECK (south IN (0, 1)),
        lon_deg     INTEGER NOT NULL,
        lon_min     INTEGER NOT NULL,
        east        INTEGER NOT NULL CHECK (east IN (0, 1)),
        zone_row    INTEGER,
        zone_offset TEXT,
        dst         INTEGER NOT NULL CHECK (dst IN (0, 1)),
        city        TEXT    NOT NULL,
        state       TEXT    NOT NULL,
        country     TEXT    NOT NULL,
        note        TEXT    NOT NULL,
        created     TEXT    NOT NULL,
        changed     TEXT    NOT NULL,
        opened      TEXT,
        removed     TEXT,
        name_key    TEXT    NOT NULL,
        place_key   TEXT    NOT NULL,
        search_key  TEXT    NOT NULL,
        CHECK ((zone_row IS NULL) <> (zone_offset IS NULL))
    );
    -- One index per list order, holding the search text too: a list or a search reads only the
    -- index in the order it needs, and the rows it shows.
    CREATE INDEX birth_by_name ON birth (name_key, id, removed, search_key);
    CREATE INDEX birth_by_date ON birth (year, month, day, hour, minute, second, id, removed, search_key);
    CREATE INDEX birth_by_place ON birth (place_key, name_key, id, removed, search_key);
    CREATE INDEX birth_by_changed ON birth (changed, id, removed, search_key);
    CREATE INDEX birth_by_opened ON birth (opened) WHERE opened IS NOT NULL;
    PRAGMA application_id = 1416450677;
    )sql",
};
static_assert(kApplicationId == 1416450677);

// The columns of a SavedBirth, in the order ReadRow reads them.
constexpr std::string_view kColumns =
    "id, name, year, month, day, hour, minute, second, lat_deg, lat_min, south, lon_deg, lon_min, east, "
    "zone_row, zone_offset, dst, city, state, country, note, created, changed, opened";

struct DatabaseCloser {
    // sqlite3_close_v2 closes the connection even while statements are still unfinalized, putting
    // off the close until they are.
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
using Database = std::unique_ptr<sqlite3, DatabaseCloser>;

struct StatementFinalizer {
    // A Statement finalizes its statement when it goes out of scope, so the early returns in open
    // and in the list queries leave none behind.
    void operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

LibraryError Error(LibraryErrorKind kind, const fs::path& file, std::string detail)
{
    return LibraryError{kind, file, std::move(detail)};
}

// The error of a failed SQLite call, by its primary result code.
LibraryError SqliteError(sqlite3* db, int rc, const fs::path& file)
{
    // With a connection, its last error message is the more specific text. Without one, the
    // generic text of the code is used.
    std::string detail = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    // open switches extended result codes on, so the low byte gives the primary code:
    // SQLITE_BUSY_SNAPSHOT (517) maps to Locked like SQLITE_BUSY (5).
    switch (rc & 0xFF) {
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT: return Error(LibraryErrorKind::Damaged, file, std::move(detail));
    case SQLITE_BUSY:
    case SQLITE_LOCKED: return Error(LibraryErrorKind::Locked, file, std::move(detail));
    case SQLITE_READONLY: return Error(LibraryErrorKind::ReadOnly, file, std::move(detail));
    default: return Error(LibraryErrorKind::Failed, file, std::move(detail));
    }
}

// Writable for this process, and not marked read-only: without any write permission bit a file
// counts as read-only for the superuser too, who could otherwise write it.
bool Writable(const fs::path& path)
{
    std::error_code ec;
    const fs::perms perms = fs::status(path, ec).permissions();
    // A path whose status cannot be read counts as not writable.
    if (ec)
        return false;
    constexpr fs::perms anyWrite = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
    // The permission bits and access() must both allow writing. A file with mode 0444 has no write
    // bit, so it is refused even where access() would let the superuser write it.
    return (perms & anyWrite) != fs::perms::none && ::access(path.c_str(), W_OK) == 0;
}

std::uint32_t BigEndian32(const unsigned char* bytes)
{
    // Reads the four bytes as one unsigned number, most significant byte first, which is how the
    // SQLite file header stores its integers.
    return (std::uint32_t{bytes[0]} << 24) | (std::uint32_t{bytes[1]} << 16) | (std::uint32_t{bytes[2]} << 8) |
           std::uint32_t{bytes[3]};
}

// The first 100 bytes of an existing SQLite file: its magic text, user_version and application_id.
struct FileHeader {
    bool sqlite = false;
    std::uint32_t userVersion = 0;
    std::uint32_t applicationId = 0;
};

std::optional<FileHeader> ReadHeader(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::array<unsigned char, 100> bytes{};
    // A file shorter than 100 bytes fails the read without bad() and yields a header with every
    // field zero and sqlite false; open refuses that as Damaged unless the file is empty. Only a
    // stream error yields nothing.
    if (!in.read(reinterpret_cast<char*>(bytes.data()), bytes.size()))
        return in.bad() ? std::nullopt : std::optional(FileHeader{});
    constexpr std::string_view magic{"SQLite format 3\0", 16};
    FileHeader header;
    header.sqlite = std::string_view(reinterpret_cast<const char*>(bytes.data()), magic.size()) == magic;
    header.userVersion = BigEndian32(&bytes[60]);
    header.applicationId = BigEndian32(&bytes[68]);
    return header;
}

std::string IsoTime(std::chrono::system_clock::time_point t)
{
    const auto ms = std::chrono::floor<std::chrono::milliseconds>(t).time_since_epoch().count();
    // Seconds are floored, not truncated, so the milliseconds stay in 0 … 999 before 1970. ms = -1
    // gives seconds = -1 and .999, which is 1969-12-31T23:59:59.999Z, while ms = 1500 gives
    // seconds 1 and .500.
    const auto seconds = static_cast<std::time_t>(ms >= 0 ? ms / 1000 : (ms - 999) / 1000);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[96];
    // The fields have fixed widths for years 0 … 9999, so these texts compare as text in time
    // order, which the orderings by changed and opened rely on.
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", utc.tm_year + 1900, utc.tm_mon + 1,
                  utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec, static_cast<int>(ms - seconds * 1000LL));
    return text;
}

// Case-folded sort keys and the search text of a record.
std::string NameKey(const SavedBirth& b) { return SortKey(TrimBlanks(b.name)); }

std::string PlaceKey(const SavedBirth& b)
{
    // City, then state, then country; the unit separator sorts below every printable character.
    return SortKey(TrimBlanks(b.city)) + '\x1f' + SortKey(TrimBlanks(b.state)) + '\x1f' +
           SortKey(TrimBlanks(b.country));
}

std::string SearchKey(const SavedBirth& b)
{
    // Line breaks keep a word from matching across two fields.
    const std::string displayDate = std::string(monthNames[static_cast<std::size_t>(b.month - 1)]) + "/" +
                                    std::to_string(b.day) + "/" + std::to_string(b.year);
    // DateText goes in without folding. The display date, month name/day/year, is folded so that a
    // search word matches the month name in any case.
    return FoldCase(b.name) + '\n' + FoldCase(PlaceText(b)) + '\n' + DateText(b) + '\n' + FoldCase(displayDate);
}

std::vector<std::string> SearchWords(std::string_view search)
{
    std::vector<std::string> words;
    // Splits the folded search at blanks, tabs and line breaks, so "  Pune\tINDIA " gives "pune"
    // and "india". An empty or blank search gives no words and therefore no search condition.
    const std::string folded = FoldCase(search);
    std::size_t i = 0;
    while (i < folded.size()) {
        const std::size_t start = folded.find_first_not_of(" \t\r\n", i);
        if (start == std::string::npos)
            break;
        // find_first_of returns npos for the last word, and min turns that into the end of the
        // text.
        const std::size_t end = std::min(folded.find_first_of(" \t\r\n", start), folded.size());
        words.push_back(folded.substr(start, end - start));
        i = end;
    }
    return words;
}

std::string_view OrderBy(SortBy sort, bool reverse)
{
    // Every order ends with id, so rows with equal keys keep one fixed order and pages taken with
    // LIMIT and OFFSET neither repeat nor skip a row.
    switch (sort) {
    case SortBy::Name: return reverse ? " ORDER BY name_key DESC, id DESC" : " ORDER BY name_key, id";
    case SortBy::BirthDate:
        return reverse ? " ORDER BY year DESC, month DESC, day DESC, hour DESC, minute DESC, second DESC, id DESC"
                       : " ORDER BY year, month, day, hour, minute, second, id";
    case SortBy::Place:
        return reverse ? " ORDER BY place_key DESC, name_key DESC, id DESC" : " ORDER BY place_key, name_key, id";
    // Changed lists the newest first unless reversed, the opposite of the other orders.
    case SortBy::Changed: return reverse ? " ORDER BY changed, id" : " ORDER BY changed DESC, id DESC";
    }
    return "";
}

std::string ColumnText(sqlite3_stmt* s, int column)
{
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s, column));
    // Copies by byte count, so a text with an embedded NUL byte is kept whole; a NULL column
    // becomes an empty text.
    return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(s, column))) : std::string();
}

int ColumnInt(sqlite3_stmt* s, int column) { return sqlite3_column_int(s, column); }

SavedBirth ReadRow(sqlite3_stmt* s)
{
    // Reads the columns by their positions in kColumns, so the two must change together.
    SavedBirth b;
    b.id = sqlite3_column_int64(s, 0);
    b.name = ColumnText(s, 1);
    b.year = ColumnInt(s, 2);
    b.month = ColumnInt(s, 3);
    b.day = ColumnInt(s, 4);
    b.hour = ColumnInt(s, 5);
    b.minute = ColumnInt(s, 6);
    b.second = ColumnInt(s, 7);
    b.latDeg = ColumnInt(s, 8);
    b.latMin = ColumnInt(s, 9);
    b.south = ColumnInt(s, 10) != 0;
    b.lonDeg = ColumnInt(s, 11);
    b.lonMin = ColumnInt(s, 12);
    b.east = ColumnInt(s, 13) != 0;
    // The table's CHECK lets exactly one of zone_row and zone_offset be non-NULL, so a NULL row
    // means the zone is an offset text.
    if (sqlite3_column_type(s, 14) == SQLITE_NULL)
        b.zone = ColumnText(s, 15);
    else
        b.zone = ColumnInt(s, 14);
    b.dst = ColumnInt(s, 16) != 0;
    b.city = ColumnText(s, 17);
    b.state = ColumnText(s, 18);
    b.country = ColumnText(s, 19);
    b.note = ColumnText(s, 20);
    b.created = ColumnText(s, 21);
    b.changed = ColumnText(s, 22);
    // opened stays unset for a record that was never opened.
    if (sqlite3_column_type(s, 23) != SQLITE_NULL)
        b.opened = ColumnText(s, 23);
    return b;
}

// Binds the fields of a record that add and update write, from parameter `first` on (24 of them).
int BindRecord(sqlite3_stmt* s, int first, const SavedBirth& b)
{
    // The binds follow kRecordColumns. The first failing result code is kept and later binds are
    // skipped, but the index still advances.
    int rc = SQLITE_OK;
    int i = first;
    const auto text = [&](const std::string& value) {
        if (rc == SQLITE_OK)
            rc = sqlite3_bind_text(s, i, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
        ++i;
    };
    const auto integer = [&](int value) {
        if (rc == SQLITE_OK)
            rc = sqlite3_bind_int(s, i, value);
        ++i;
    };
    text(b.name);
    for (const int value : {b.year, b.month, b.day, b.hour, b.minute, b.second, b.latDeg, b.latMin, int{b.south},
                            b.lonDeg, b.lonMin, int{b.east}})
        integer(value);
    // The zone takes two parameters: the row then NULL, or NULL then the offset text, which meets
    // the table's one-of-two CHECK.
    if (const int* row = std::get_if<int>(&b.zone)) {
        integer(*row);
        if (rc == SQLITE_OK)
            rc = sqlite3_bind_null(s, i);
        ++i;
    } else {
        if (rc == SQLITE_OK)
            rc = sqlite3_bind_null(s, i);
        ++i;
        text(std::get<std::string>(b.zone));
    }
    integer(b.dst ? 1 : 0);
    text(b.city);
    text(b.state);
    text(b.country);
    text(b.note);
    // The three keys are derived here from the record itself, so every insert and update rewrites
    // them along with the name and place.
    text(NameKey(b));
    text(PlaceKey(b));
    text(SearchKey(b));
    return rc;
}
// The columns BindRecord fills, in its order; insert and update add their time columns after them.
constexpr std::string_view kRecordColumns =
    "name, year, month, day, hour, minute, second, lat_deg, lat_min, south, lon_deg, lon_min, east, zone_row, "
    "zone_offset, dst, city, state, country, note, name_key, place_key, search_key";
// The number of names in kRecordColumns. The write time goes to parameter kRecordColumnCount + 1
// (24) and update's id to kRecordColumnCount + 2 (25).
constexpr int kRecordColumnCount = 23;

} // namespace

// Holds the connection and the statements prepared once in open. The statements are declared after
// db, so they are destroyed, and finalized, before the connection closes.
struct Library::Impl {
    fs::path file;
    OpenOptions options;
    Database db;
    Statement insert, update, remove, restore, purge, get, touch, recent, findSame, exportAll;

    LibraryError error(int rc) const { return SqliteError(db.get(), rc, file); }

    Expected<Statement> prepare(std::string_view sql) const
    {
        sqlite3_stmt* s = nullptr;
        // SQLITE_PREPARE_PERSISTENT tells SQLite the statement is kept and reused, as each member
        // statement is.
        const int rc = sqlite3_prepare_v3(db.get(), sql.data(), static_cast<int>(sql.size()),
                                          SQLITE_PREPARE_PERSISTENT, &s, nullptr);
        if (rc != SQLITE_OK)
            return error(rc);
        return Statement(s);
    }

    // Runs SQL text of this file (constant text only, never user input).
    Expected<void> exec(const char* sql) const
    {
        const int rc = sqlite3_exec(db.get(), sql, nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK)
            return error(rc);
        return {};
    }

    // Every stored time comes from options.now, so the times follow whatever clock the caller
    // supplies.
    std::string now() const { return IsoTime(options.now()); }

    // Steps a statement that returns no rows, then resets it and clears its parameters.
    Expected<void> run(sqlite3_stmt* s) const
    {
        const int rc = sqlite3_step(s);
        // Reset and clear come before the result check, so a failed step does not leave old
        // parameters bound for the statement's next use.
        sqlite3_reset(s);
        sqlite3_clear_bindings(s);
        if (rc != SQLITE_DONE)
            return error(rc);
        return {};
    }

    // Steps a statement to its end, reading every row.
    Expected<std::vector<SavedBirth>> rows(sqlite3_stmt* s) const
    {
        std::vector<SavedBirth> out;
        int rc;
        while ((rc = sqlite3_step(s)) == SQLITE_ROW)
            out.push_back(ReadRow(s));
        // Reset and clear run whether or not the step loop ended in an error, as in run.
        sqlite3_reset(s);
        sqlite3_clear_bindings(s);
        if (rc != SQLITE_DONE)
            return error(rc);
        return out;
    }

    // Changes one record by id (remove, restore, touch): NotFound when no row changed.
    Expected<void> changeOne(sqlite3_stmt* s, std::int64_t id, bool withTime)
    {
        // Parameter 1 is the time for remove and touch. restore's SQL names only ?2, so its id
        // also goes to parameter 2.
        int rc = withTime ? sqlite3_bind_text(s, 1, now().c_str(), -1, SQLITE_TRANSIENT) : SQLITE_OK;
        if (rc == SQLITE_OK)
            rc = sqlite3_bind_int64(s, 2, id);
        if (rc != SQLITE_OK)
            return error(rc);
        if (auto done = run(s); !done)
            return done;
        // sqlite3_changes counts the rows of the last statement. Zero means no row with that id
        // was in the required state, for example removing a record that is already removed, or
        // restoring one that never was.
        if (sqlite3_changes(db.get()) == 0)
            return Error(LibraryErrorKind::NotFound, file, "record " + std::to_string(id));
        return {};
    }

    Expected<void> insertRecord(const SavedBirth& b, const std::string& time)
    {
        sqlite3_stmt* s = insert.get();
        int rc = BindRecord(s, 1, b);
        // The insert SQL uses ?24 for both created and changed, so a new record's two times are
        // equal.
        if (rc == SQLITE_OK)
            rc = sqlite3_bind_text(s, kRecordColumnCount + 1, time.c_str(), -1, SQLITE_TRANSIENT);
        if (rc != SQLITE_OK) {
            // Clears what was already bound, because run, which would otherwise clear it, is not
            // reached.
            sqlite3_clear_bindings(s);
            return error(rc);
        }
        return run(s);
    }
};

namespace {

// A write transaction that rolls back unless committed.
class WriteTransaction {
public:
    explicit WriteTransaction(sqlite3* db) : db_(db) {}
    WriteTransaction(const WriteTransaction&) = delete;
    WriteTransaction& operator=(const WriteTransaction&) = delete;
    ~WriteTransaction()
    {
        // A transaction that was begun and not committed, including one whose COMMIT failed and
        // left open_ set, is rolled back when the object goes out of scope, so every early return
        // undoes the writes made so far.
        if (open_)
            sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    }
    // BEGIN IMMEDIATE takes the write lock at once, so a lock held elsewhere shows up here, after
    // the busy timeout, rather than in the middle of a write. Export passes plain BEGIN to take a
    // read transaction.
    int begin(const char* sql = "BEGIN IMMEDIATE")
    {
        const int rc = sqlite3_exec(db_, sql, nullptr, nullptr, nullptr);
        open_ = rc == SQLITE_OK;
        return rc;
    }
    int commit()
    {
        const int rc = sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
        if (rc == SQLITE_OK)
            open_ = false;
        return rc;
    }

private:
    sqlite3* db_;
    bool open_ = false;
};

// Reads the first column of the first row. A statement that yields no row passes SQLITE_DONE to
// SqliteError, which reports it as Failed.
Expected<std::int64_t> ReadInteger(sqlite3* db, const char* sql, const fs::path& file)
{
    sqlite3_stmt* raw = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &raw, nullptr);
    // Owning raw at once finalizes it on every return, also when prepare fails.
    Statement s(raw);
    if (rc == SQLITE_OK)
        rc = sqlite3_step(raw);
    if (rc != SQLITE_ROW)
        return SqliteError(db, rc, file);
    return sqlite3_column_int64(raw, 0);
}

} // namespace

Library::Library(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
// The move operations and the destructor are defined here, where Impl is a complete type, as
// std::unique_ptr<Impl> needs in order to delete it.
Library::Library(Library&&) noexcept = default;
Library& Library::operator=(Library&&) noexcept = default;
Library::~Library() = default;

const fs::path& Library::file() const { return impl_->file; }

Expected<Library> Library::open(const fs::path& file, OpenOptions options)
{
    std::error_code ec;
    const fs::file_status status = fs::status(file, ec);
    const bool exists = fs::exists(status);
    // A directory or any other non-regular path is refused before anything is created or opened.
    if (exists && !fs::is_regular_file(status))
        return Error(LibraryErrorKind::NotAFile, file, "");
    // A bare file name has no parent path, so its folder is the current directory.
    const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");

    if (exists) {
        // Look at the header before SQLite touches the file: a file that is not an SQLite file, or
        // that a newer version wrote, is refused without being opened at all.
        const auto header = ReadHeader(file);
        if (!header)
            return Error(LibraryErrorKind::Failed, file, "the file cannot be read");
        // A file of zero bytes passes as a new library. One of 1 … 99 bytes reads as a zero header
        // with sqlite false and is refused here.
        if (fs::file_size(file, ec) > 0 && !header->sqlite)
            return Error(LibraryErrorKind::Damaged, file, "not an SQLite database");
        // Every library past version 0 carries the application id; a file without it that has a
        // version is another program's.
        if (header->sqlite && header->applicationId != static_cast<std::uint32_t>(kApplicationId) &&
            (header->applicationId != 0 || header->userVersion != 0))
            return Error(LibraryErrorKind::Foreign, file, "");
        // The comparison is unsigned, so a header version above 2^31 − 1, which SQLite reads as
        // negative, is refused here too.
        if (header->sqlite && header->userVersion > static_cast<std::uint32_t>(kSchemaVersion))
            return Error(LibraryErrorKind::NewerVersion, file, "version " + std::to_string(header->userVersion));
        if (!Writable(file))
            return Error(LibraryErrorKind::ReadOnly, file, "the file is read-only");
        // The write-ahead log chosen below keeps its files beside the library, so the folder must
        // be writable as well as the file.
        if (!Writable(folder))
            return Error(LibraryErrorKind::ReadOnly, file, "the folder " + folder.string() + " is read-only");
    } else {
        // create_directories also succeeds when the folder already exists; only a real failure
        // sets ec.
        fs::create_directories(folder, ec);
        if (ec)
            return Error(LibraryErrorKind::CannotCreate, file, ec.message());
        if (!Writable(folder))
            return Error(LibraryErrorKind::CannotCreate, file, "the folder " + folder.string() + " is read-only");
    }

    sqlite3* raw = nullptr;
    // SQLITE_OPEN_CREATE is set only when no file existed, so a file that vanished after the
    // checks makes the open fail instead of creating a new file. SQLITE_OPEN_NOFOLLOW refuses a
    // path that is a symbolic link.
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOFOLLOW | (exists ? 0 : SQLITE_OPEN_CREATE);
    const int openRc = sqlite3_open_v2(file.c_str(), &raw, flags, nullptr);
    Database db(raw);
    if (openRc != SQLITE_OK) {
        LibraryError error = SqliteError(db.get(), openRc, file);
        // For a new file, a general failure to open means the file could not be created.
        if (!exists && error.kind == LibraryErrorKind::Failed)
            error.kind = LibraryErrorKind::CannotCreate;
        return error;
    }
    // Extended codes give SqliteError's messages more detail, and it masks them back to the
    // primary code.
    sqlite3_extended_result_codes(db.get(), 1);
    // Calls wait up to busyTimeout for another connection's lock before returning SQLITE_BUSY,
    // which maps to Locked.
    sqlite3_busy_timeout(db.get(), static_cast<int>(options.busyTimeout.count()));
    // Until the file is known to be ours and usable, closing it must not write it: no checkpoint
    // of a write-ahead log left by another program on close.
    sqlite3_db_config(db.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    // SQLite may still open the file read-only although the permission checks passed, and that is
    // refused as well.
    if (sqlite3_db_readonly(db.get(), "main") == 1)
        return Error(LibraryErrorKind::ReadOnly, file, "the file is read-only");

    // The header read above may be stale when a write-ahead log holds newer pages; ask SQLite.
    const auto version = ReadInteger(db.get(), "PRAGMA user_version", file);
    if (!version)
        return version.error();
    // user_version is a signed 32-bit value. A negative version has no migration leading to it, so
    // it is refused like a newer one.
    if (*version > kSchemaVersion || *version < 0)
        return Error(LibraryErrorKind::NewerVersion, file, "version " + std::to_string(*version));
    const auto applicationId = ReadInteger(db.get(), "PRAGMA application_id", file);
    if (!applicationId)
        return applicationId.error();
    const auto tables = ReadInteger(db.get(), "SELECT count(*) FROM sqlite_schema", file);
    if (!tables)
        return tables.error();
    // A fresh or zero-byte file has version 0, no id and no tables, and only such a file may lack
    // this program's id. Another program's SQLite file with version 0 and id 0 still has tables
    // and is refused as Foreign.
    const bool empty = *version == 0 && *applicationId == 0 && *tables == 0;
    if (!empty && *applicationId != kApplicationId)
        return Error(LibraryErrorKind::Foreign, file, "");

    auto impl = std::make_unique<Impl>();
    impl->file = file;
    impl->options = std::move(options);
    impl->db = std::move(db);
    sqlite3* d = impl->db.get();

    // Write-ahead log: readers and one writer at once, and a killed write leaves the file intact.
    {
        sqlite3_stmt* rawMode = nullptr;
        // journal_mode answers with the mode actually in effect, which need not be the mode asked
        // for, so the answer is checked.
        int rc = sqlite3_prepare_v2(d, "PRAGMA journal_mode = WAL", -1, &rawMode, nullptr);
        Statement mode(rawMode);
        if (rc == SQLITE_OK)
            rc = sqlite3_step(rawMode);
        if (rc != SQLITE_ROW)
            return impl->error(rc);
        if (ColumnText(rawMode, 0) != "wal")
            return Error(LibraryErrorKind::Failed, file, "the write-ahead log cannot be used");
    }
    // A 16 MiB page cache (the default is 2 MiB) keeps the index pages of a large import in memory.
    if (auto done = impl->exec("PRAGMA synchronous = FULL; PRAGMA cache_size = -16384"); !done)
        return done.error();

    // Bring the layout up to date one step at a time; the first write also shows whether another
    // program holds the file.
    for (auto step = static_cast<int>(*version); step < kSchemaVersion; ++step) {
        // Each step runs in its own IMMEDIATE transaction. A failing step returns and rolls back,
        // leaving the file at the last completed version, which the next open continues from.
        WriteTransaction transaction(d);
        if (const int rc = transaction.begin(); rc != SQLITE_OK)
            return impl->error(rc);
        const std::string sql = std::string(kMigrations[static_cast<std::size_t>(step)]) +
                                ";PRAGMA user_version = " + std::to_string(step + 1) + ";";
        if (auto done = impl->exec(sql.c_str()); !done)
            return done.error();
        if (const int rc = transaction.commit(); rc != SQLITE_OK)
            return impl->error(rc);
    }
    // A file already at the current version runs no migration, so an IMMEDIATE transaction is
    // begun and then rolled back by the destructor, only to learn now whether another program
    // holds the write lock.
    if (*version == kSchemaVersion) {
        WriteTransaction probe(d);
        if (const int rc = probe.begin(); rc != SQLITE_OK)
            return impl->error(rc);
    }
    // Now that the file is known to be this program's and usable, closing may checkpoint the log
    // into the file again.
    sqlite3_db_config(d, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);

    const std::string columns(kColumns);
    const std::string record(kRecordColumns);
    // Insert binds ?24 twice for created and changed. Update sets changed from ?24 and matches ?25
    // only among rows that are not removed. remove, restore and touch take their id as ?2, so
    // changeOne binds all three alike.
    const std::pair<Statement*, std::string> statements[] = {
        {&impl->insert, "INSERT INTO birth (" + record + ", created, changed) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, "
                        "?8, ?9, ?10, ?11, ?12, ?13, ?14, ?15, ?16, ?17, ?18, ?19, ?20, ?21, ?22, ?23, ?24, ?24)"},
        {&impl->update, "UPDATE birth SET (" + record + ", changed) = (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, "
                        "?11, ?12, ?13, ?14, ?15, ?16, ?17, ?18, ?19, ?20, ?21, ?22, ?23, ?24) "
                        "WHERE id = ?25 AND removed IS NULL"},
        {&impl->remove, "UPDATE birth SET removed = ?1 WHERE id = ?2 AND removed IS NULL"},
        {&impl->restore, "UPDATE birth SET removed = NULL WHERE id = ?2 AND removed IS NOT NULL"},
        {&impl->purge, "DELETE FROM birth WHERE removed IS NOT NULL"},
        {&impl->get, "SELECT " + columns + " FROM birth WHERE id = ?1 AND removed IS NULL"},
        {&impl->touch, "UPDATE birth SET opened = ?1 WHERE id = ?2 AND removed IS NULL"},
        {&impl->recent, "SELECT " + columns + " FROM birth WHERE opened IS NOT NULL AND removed IS NULL "
                        "ORDER BY opened DESC, id DESC LIMIT ?1"},
        {&impl->findSame, "SELECT " + columns + " FROM birth WHERE removed IS NULL AND year = ?1 AND month = ?2 "
                          "AND day = ?3 AND hour = ?4 AND minute = ?5 AND second = ?6 AND lat_deg = ?7 "
                          "AND lat_min = ?8 AND south = ?9 AND lon_deg = ?10 AND lon_min = ?11 AND east = ?12 "
                          "AND zone_row IS ?13 AND zone_offset IS ?14 AND dst = ?15 AND id <> ?16 ORDER BY id"},
        {&impl->exportAll, "SELECT " + columns + " FROM birth WHERE removed IS NULL ORDER BY id"},
    };
    // A statement that fails to prepare ends open, and the statements already prepared are
    // finalized along with impl.
    for (const auto& [target, sql] : statements) {
        auto prepared = impl->prepare(sql);
        if (!prepared)
            return prepared.error();
        *target = std::move(*prepared);
    }
    return Library(std::move(impl));
}

Expected<std::int64_t> Library::add(const SavedBirth& birth)
{
    // The record is checked by the same rules as an imported line before anything is written.
    const auto checked = CheckedBirthData(birth);
    if (const auto* reason = std::get_if<std::string>(&checked))
        return Error(LibraryErrorKind::InvalidBirth, impl_->file, *reason);
    if (auto done = impl_->insertRecord(birth, impl_->now()); !done)
        return done.error();
    // The rowid of the insert just run on this connection is the new record's id.
    return sqlite3_last_insert_rowid(impl_->db.get());
}

Expected<void> Library::update(const SavedBirth& birth)
{
    const auto checked = CheckedBirthData(birth);
    if (const auto* reason = std::get_if<std::string>(&checked))
        return Error(LibraryErrorKind::InvalidBirth, impl_->file, *reason);
    sqlite3_stmt* s = impl_->update.get();
    // BindRecord fills the record parameters, 24 takes the change time and 25 the id.
    int rc = BindRecord(s, 1, birth);
    if (rc == SQLITE_OK)
        rc = sqlite3_bind_text(s, kRecordColumnCount + 1, impl_->now().c_str(), -1, SQLITE_TRANSIENT);
    if (rc == SQLITE_OK)
        rc = sqlite3_bind_int64(s, kRecordColumnCount + 2, birth.id);
    if (rc != SQLITE_OK) {
        sqlite3_clear_bindings(s);
        return impl_->error(rc);
    }
    if (auto done = impl_->run(s); !done)
        return done;
    // No row changed: no record has that id, or it is removed.
    if (sqlite3_changes(impl_->db.get()) == 0)
        return Error(LibraryErrorKind::NotFound, impl_->file, "record " + std::to_string(birth.id));
    return {};
}

// remove and touch stamp the current time; restore only clears removed and so needs no time.
Expected<void> Library::remove(std::int64_t id) { return impl_->changeOne(impl_->remove.get(), id, true); }
Expected<void> Library::restore(std::int64_t id) { return impl_->changeOne(impl_->restore.get(), id, false); }
Expected<void> Library::touch(std::int64_t id) { return impl_->changeOne(impl_->touch.get(), id, true); }
// Deletes every removed record at once; restore cannot bring any of them back afterwards.
Expected<void> Library::purgeRemoved() { return impl_->run(impl_->purge.get()); }

Expected<std::optional<SavedBirth>> Library::get(std::int64_t id)
{
    sqlite3_stmt* s = impl_->get.get();
    if (const int rc = sqlite3_bind_int64(s, 1, id); rc != SQLITE_OK)
        return impl_->error(rc);
    auto found = impl_->rows(s);
    if (!found)
        return found.error();
    // A removed id and an unknown id both give an empty result, not an error.
    if (found->empty())
        return std::optional<SavedBirth>();
    return std::optional<SavedBirth>(std::move(found->front()));
}

namespace {

// The WHERE clause of a list query: one instr() test per search word, words bound as parameters.
std::string WhereClause(const std::vector<std::string>& words)
{
    // The words ["pune", "1995"] give " WHERE removed IS NULL AND instr(search_key, ?1) > 0 AND
    // instr(search_key, ?2) > 0", so every word must occur somewhere in the text. instr compares
    // with case, but both the words and search_key are folded, so "PUNE" finds "Pune".
    std::string where = " WHERE removed IS NULL";
    for (std::size_t i = 0; i < words.size(); ++i)
        where += " AND instr(search_key, ?" + std::to_string(i + 1) + ") > 0";
    return where;
}

int BindWords(sqlite3_stmt* s, const std::vector<std::string>& words)
{
    for (std::size_t i = 0; i < words.size(); ++i) {
        // SQLITE_TRANSIENT makes SQLite copy each word, so the vector need not outlive the
        // binding.
        const int rc = sqlite3_bind_text(s, static_cast<int>(i + 1), words[i].data(),
                                         static_cast<int>(words[i].size()), SQLITE_TRANSIENT);
        if (rc != SQLITE_OK)
            return rc;
    }
    return SQLITE_OK;
}

} // namespace

namespace {

// The statement of a list query selecting `columns`, its parameters bound.
std::variant<Statement, int> ListStatement(sqlite3* db, const ListQuery& query, std::string_view columns)
{
    // Prepared anew for each call because the number of word parameters varies. Limit and offset
    // take the two parameters after the words, so with two words they are ?3 and ?4.
    const auto words = SearchWords(query.search);
    const std::size_t limitParameter = words.size() + 1;
    const std::string sql = "SELECT " + std::string(columns) + " FROM birth" + WhereClause(words) +
                            std::string(OrderBy(query.sort, query.reverse)) + " LIMIT ?" +
                            std::to_string(limitParameter) + " OFFSET ?" + std::to_string(limitParameter + 1);
    sqlite3_stmt* raw = nullptr;
    int rc = sqlite3_prepare_v2(db, sql.c_str(), -1, &raw, nullptr);
    Statement s(raw);
    if (rc == SQLITE_OK)
        rc = BindWords(raw, words);
    if (rc == SQLITE_OK)
        rc = sqlite3_bind_int64(raw, static_cast<int>(limitParameter),
                                query.limit == 0 ? -1 : static_cast<sqlite3_int64>(query.limit));
    if (rc == SQLITE_OK)
        rc = sqlite3_bind_int64(raw, static_cast<int>(limitParameter + 1), static_cast<sqlite3_int64>(query.offset));
    if (rc != SQLITE_OK)
        return rc;
    return s;
}

} // namespace

Expected<std::vector<SavedBirth>> Library::list(const ListQuery& query)
{
    auto s = ListStatement(impl_->db.get(), query, kColumns);
    if (const int* rc = std::get_if<int>(&s))
        return impl_->error(*rc);
    return impl_->rows(std::get<Statement>(s).get());
}

Expected<std::vector<std::int64_t>> Library::ids(const ListQuery& query)
{
    // Selects only the id column, with the same filter, order and page as list.
    auto prepared = ListStatement(impl_->db.get(), query, "id");
    if (const int* rc = std::get_if<int>(&prepared))
        return impl_->error(*rc);
    // The statement belongs to this call, so it is finalized on return and needs no reset.
    sqlite3_stmt* s = std::get<Statement>(prepared).get();
    std::vector<std::int64_t> out;
    int rc;
    while ((rc = sqlite3_step(s)) == SQLITE_ROW)
        out.push_back(sqlite3_column_int64(s, 0));
    if (rc != SQLITE_DONE)
        return impl_->error(rc);
    return out;
}

Expected<std::size_t> Library::count(const ListQuery& query)
{
    const auto words = SearchWords(query.search);
    const std::string sql = "SELECT count(*) FROM birth" + WhereClause(words);
    sqlite3_stmt* raw = nullptr;
    int rc = sqlite3_prepare_v2(impl_->db.get(), sql.c_str(), -1, &raw, nullptr);
    Statement s(raw);
    if (rc == SQLITE_OK)
        rc = BindWords(raw, words);
    if (rc == SQLITE_OK)
        rc = sqlite3_step(raw);
    if (rc != SQLITE_ROW)
        return impl_->error(rc);
    // Counts every matching row and then applies offset and limit as list would: 25 matches with
    // offset 20 and limit 10 give 5, and offset 30 gives 0.
    const auto total = static_cast<std::size_t>(sqlite3_column_int64(raw, 0));
    std::size_t shown = total > query.offset ? total - query.offset : 0;
    if (query.limit != 0)
        shown = std::min(shown, query.limit);
    return shown;
}

Expected<std::vector<SavedBirth>> Library::findSame(const SavedBirth& b)
{
    sqlite3_stmt* s = impl_->findSame.get();
    int rc = SQLITE_OK;
    int i = 1;
    // Binds ?1 … ?12 in the column order of the SQL.
    for (const int value : {b.year, b.month, b.day, b.hour, b.minute, b.second, b.latDeg, b.latMin, int{b.south},
                            b.lonDeg, b.lonMin, int{b.east}})
        if (rc == SQLITE_OK)
            rc = sqlite3_bind_int(s, i++, value);
    const int* row = std::get_if<int>(&b.zone);
    const std::string* offset = std::get_if<std::string>(&b.zone);
    // The SQL compares the zone with IS rather than =, so the NULL bound for the unused zone part
    // matches the NULL column.
    if (rc == SQLITE_OK)
        rc = row ? sqlite3_bind_int(s, 13, *row) : sqlite3_bind_null(s, 13);
    if (rc == SQLITE_OK)
        rc = offset ? sqlite3_bind_text(s, 14, offset->c_str(), -1, SQLITE_TRANSIENT) : sqlite3_bind_null(s, 14);
    if (rc == SQLITE_OK)
        rc = sqlite3_bind_int(s, 15, b.dst ? 1 : 0);
    if (rc == SQLITE_OK)
        rc = sqlite3_bind_int64(s, 16, b.id);
    if (rc != SQLITE_OK) {
        sqlite3_clear_bindings(s);
        return impl_->error(rc);
    }
    // The births match in SQL (by the date index); the names compare as SameBirth compares them.
    auto found = impl_->rows(s);
    if (found)
        std::erase_if(*found, [&](const SavedBirth& other) { return !SameBirth(b, other); });
    return found;
}

Expected<std::vector<SavedBirth>> Library::recent(std::size_t limit)
{
    sqlite3_stmt* s = impl_->recent.get();
    // Unlike list, a limit of 0 is bound as it is and returns no rows.
    if (const int rc = sqlite3_bind_int64(s, 1, static_cast<sqlite3_int64>(limit)); rc != SQLITE_OK)
        return impl_->error(rc);
    return impl_->rows(s);
}

Expected<ImportReport> Library::importJsonLines(std::istream& in)
{
    // The whole import is one transaction. Refused lines are only reported, but a failed insert or
    // a read error returns early and rolls back every record taken so far.
    WriteTransaction transaction(impl_->db.get());
    if (const int rc = transaction.begin(); rc != SQLITE_OK)
        return impl_->error(rc);
    // Every imported record gets the same created and changed time.
    const std::string time = impl_->now();
    ImportReport report;
    std::string line;
    long number = 0;
    while (std::getline(in, line)) {
        ++number;
        // A CR left by CRLF line ends is dropped before parsing.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        // A line of only blanks and tabs is counted as blank, not refused.
        if (line.find_first_not_of(" \t") == std::string::npos) {
            ++report.blankLines;
            continue;
        }
        auto parsed = FromJsonLine(line);
        if (const auto* reason = std::get_if<std::string>(&parsed)) {
            // number counts every line read, blank ones included, starting at 1, so it is the
            // line's position in the input.
            report.refused.push_back({number, *reason});
            continue;
        }
        if (auto done = impl_->insertRecord(std::get<SavedBirth>(parsed), time); !done)
            return done.error();
        ++report.taken;
    }
    if (in.bad())
        return Error(LibraryErrorKind::Failed, impl_->file, "the import could not be read to its end");
    if (const int rc = transaction.commit(); rc != SQLITE_OK)
        return impl_->error(rc);
    return report;
}

Expected<void> Library::exportJsonLines(std::ostream& out)
{
    // One read transaction: the export is one consistent state of the library.
    WriteTransaction snapshot(impl_->db.get());
    // Plain BEGIN is deferred, so the first step starts the read snapshot. The transaction is
    // never committed, and the destructor's ROLLBACK ends it without writing anything.
    if (const int rc = snapshot.begin("BEGIN"); rc != SQLITE_OK)
        return impl_->error(rc);
    sqlite3_stmt* s = impl_->exportAll.get();
    std::string buffer;
    int rc;
    while ((rc = sqlite3_step(s)) == SQLITE_ROW) {
        buffer = ToJsonLine(ReadRow(s));
        buffer += '\n';
        out.write(buffer.data(), static_cast<std::streamsize>(buffer.size()));
    }
    // The reset lets the persistent statement run again; it has no parameters to clear.
    sqlite3_reset(s);
    if (rc != SQLITE_DONE)
        return impl_->error(rc);
    out.flush();
    // Write errors are checked only after the flush: a failure on any line leaves the stream
    // failed, and that is caught here.
    if (!out)
        return Error(LibraryErrorKind::Failed, impl_->file, "the export could not be written");
    return {};
}

} // namespace tarameru::library
