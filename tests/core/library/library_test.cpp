// The library file: real SQLite files in a scratch folder under the test's temporary folder.
#include "core/library/Library.h"

#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <random>
#include <sstream>

#include <gtest/gtest.h>

namespace tarameru::library {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Reads the whole file as raw bytes, so tests can compare a file before and after an open it
// should not touch; a file that cannot be opened reads as an empty string.
std::string ReadBytes(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Creates or truncates the file and writes the bytes as they are; an empty string leaves a 0-byte
// file.
void WriteBytes(const fs::path& file, const std::string& bytes)
{
    std::ofstream(file, std::ios::binary) << bytes;
}

// Runs SQL on a file with a plain SQLite connection, as another program would.
void RawSql(const fs::path& file, const char* sql)
{
    sqlite3* db = nullptr;
    // An ASSERT here ends only this helper, not the calling test, so the test runs on after a
    // failed open.
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    char* message = nullptr;
    const int rc = sqlite3_exec(db, sql, nullptr, nullptr, &message);
    // The SQLite error text is printed with the failure; sqlite3_free accepts the null pointer
    // left when there is no error.
    EXPECT_EQ(rc, SQLITE_OK) << (message ? message : "");
    sqlite3_free(message);
    sqlite3_close(db);
}

// Runs a query and returns the first column of its first row as an integer, or -1 if the open, the
// prepare or the first step gives no row; -1 stays apart from real results such as a count or a
// user_version of 0.
long long RawInteger(const fs::path& file, const char* sql)
{
    sqlite3* db = nullptr;
    sqlite3_stmt* s = nullptr;
    long long value = -1;
    if (sqlite3_open(file.c_str(), &db) == SQLITE_OK && sqlite3_prepare_v2(db, sql, -1, &s, nullptr) == SQLITE_OK &&
        sqlite3_step(s) == SQLITE_ROW)
        value = sqlite3_column_int64(s, 0);
    sqlite3_finalize(s);
    sqlite3_close(db);
    return value;
}

// Builds a birth with a fixed time of 6:30:00, latitude 18°31′, longitude 73°55′ east and zone
// list row 34, so tests vary only the name, the date and the place.
SavedBirth Birth(std::string name, int year, int month, int day, std::string city = "", std::string country = "")
{
    SavedBirth b;
    b.name = std::move(name);
    b.year = year, b.month = month, b.day = day;
    b.hour = 6, b.minute = 30, b.second = 0;
    b.latDeg = 18, b.latMin = 31;
    b.lonDeg = 73, b.lonMin = 55, b.east = true;
    b.zone = 34;
    b.city = std::move(city);
    b.country = std::move(country);
    return b;
}

// A scratch folder per test, and a clock that moves one second per reading.
class LibraryTest : public ::testing::Test {
protected:
    // The folder name joins the process id and the test name, so concurrent runs and different
    // tests never share a folder; leftovers from an earlier run with the same name are cleared
    // first.
    void SetUp() override
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        folder_ = fs::path(::testing::TempDir()) /
                  ("tarameru-library-" + std::to_string(::getpid()) + "-" + info->name());
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    void TearDown() override
    {
        std::error_code ec;
        // Owner permissions are given back first because one case makes a folder read-only, and
        // remove_all could not empty it otherwise; both calls take an error_code so teardown never
        // throws.
        fs::permissions(folder_, fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(folder_, ec);
    }

    fs::path file() const { return folder_ / "library.sqlite"; }

    // Every Library opened with these options shares ticks_, so each clock reading is one second
    // after the one before, starting at 1,700,000,000 s. A single add reads it once, giving the
    // same created and changed time; a following update then gets the next second.
    OpenOptions options()
    {
        OpenOptions o;
        // A short busy timeout keeps the locked-file test from waiting long before it gives up.
        o.busyTimeout = 100ms;
        o.now = [this] { return std::chrono::system_clock::time_point(std::chrono::seconds(1'700'000'000 + ticks_++)); };
        return o;
    }

    // Turns a failed open into an exception carrying the library's message, because an ASSERT
    // cannot be used in a function that returns a value; the opened Library is moved out of the
    // result.
    Library openOrFail()
    {
        auto library = Library::open(file(), options());
        if (!library)
            throw std::runtime_error(library.error().message());
        return std::move(library).value();
    }

    fs::path folder_;
    long ticks_ = 0;
};

TEST_F(LibraryTest, CreatesTheFileWithItsFoldersAndTheCurrentLayout)
{
    const fs::path nested = folder_ / "a" / "b" / "library.sqlite";
    {
        auto library = Library::open(nested, options());
        ASSERT_TRUE(library) << library.error().message();
        EXPECT_EQ(library->file(), nested);
    }
    EXPECT_EQ(RawInteger(nested, "PRAGMA user_version"), kSchemaVersion);
    EXPECT_EQ(RawInteger(nested, "PRAGMA application_id"), 0x546D5275);
    EXPECT_EQ(RawInteger(nested, "SELECT count(*) FROM pragma_table_info('birth')"), 28);
    // The journal mode is stored in the file header: 2 = write-ahead log.
    const std::string header = ReadBytes(nested).substr(0, 20);
    EXPECT_EQ(header[18], 2);
    EXPECT_EQ(header[19], 2);
}

TEST_F(LibraryTest, MigratesVersionZeroFiles)
{
    // An empty file (0 bytes), and an SQLite file with no tables at user_version 0.
    for (const bool sqliteHeader : {false, true}) {
        SCOPED_TRACE(sqliteHeader);
        // Each pass starts from a fresh 0-byte file.
        fs::remove(file());
        WriteBytes(file(), "");
        if (sqliteHeader)
            RawSql(file(), "PRAGMA page_size = 1024; VACUUM;");
        ASSERT_EQ(RawInteger(file(), "PRAGMA user_version"), 0);
        {
            Library library = openOrFail();
            // Adding a record shows the tables were created by the migration, not merely that the
            // open succeeded.
            ASSERT_TRUE(library.add(Birth("ASHA", 1975, 3, 7)));
        }
        EXPECT_EQ(RawInteger(file(), "PRAGMA user_version"), kSchemaVersion);
        EXPECT_EQ(RawInteger(file(), "SELECT count(*) FROM birth"), 1);
    }
}

TEST_F(LibraryTest, KeepsEveryFieldAndTheTimesOfARecord)
{
    Library library = openOrFail();
    SavedBirth b;
    // Quotes, tabs, line breaks, non-Latin scripts and SQL-like text all have to come back
    // unchanged.
    b.name = "Zoë \"Ōkami\" Сергей";
    b.year = 1901, b.month = 2, b.day = 28;
    b.hour = 23, b.minute = 59, b.second = 59;
    b.latDeg = 89, b.latMin = 59, b.south = true;
    b.lonDeg = 179, b.lonMin = 1, b.east = false;
    b.zone = std::string("-03:30");
    b.dst = true;
    b.city = "St. John's";
    b.state = "Newfoundland\tand Labrador";
    b.country = "Canada";
    b.note = "first line\nsecond 'line' with \"quotes\"\r\nनोट; DROP TABLE birth; --";
    const auto id = library.add(b);
    ASSERT_TRUE(id) << id.error().message();

    // The outer result fails only on an error; a missing record is a success holding an empty
    // optional.
    auto stored = library.get(*id);
    ASSERT_TRUE(stored && stored->has_value());
    SavedBirth expected = b;
    // The id comes from add; the record passed in had none.
    expected.id = *id;
    expected.created = expected.changed = "2023-11-14T22:13:20.000Z"; // 1,700,000,000 s after 1970
    EXPECT_EQ(**stored, expected);

    // Every field replaced, and a list row instead of an offset: created stays, changed moves on.
    SavedBirth second = Birth("ASHA", 2050, 12, 31, "Pune", "India");
    second.id = *id;
    // A list position rather than the text offset used before; 70 is the last position the JSON
    // checks accept.
    second.zone = 70;
    // Update and touch each read the clock once, so changed and opened fall one and two seconds
    // after the add.
    ASSERT_TRUE(library.update(second));
    ASSERT_TRUE(library.touch(*id));
    stored = library.get(*id);
    // Update replaces every field, so the note, state and dst of the first record are gone from
    // the expected value, not merged.
    expected = second;
    expected.created = "2023-11-14T22:13:20.000Z";
    expected.changed = "2023-11-14T22:13:21.000Z";
    expected.opened = "2023-11-14T22:13:22.000Z";
    EXPECT_EQ(**stored, expected);

    SavedBirth missing = second;
    missing.id = *id + 1;
    EXPECT_EQ(library.update(missing).error().kind, LibraryErrorKind::NotFound);
    EXPECT_EQ(library.touch(*id + 1).error().kind, LibraryErrorKind::NotFound);
    // Unlike update and touch, get reports a missing id as an empty result rather than a NotFound
    // error.
    EXPECT_FALSE(library.get(*id + 1)->has_value());
}

TEST_F(LibraryTest, RefusesARecordThatFailsTheFormsChecks)
{
    Library library = openOrFail();
    // 1975 is not a leap year, so 29 February fails the form's date check and nothing is stored,
    // as the count of 0 confirms.
    const auto added = library.add(Birth("ASHA", 1975, 2, 29));
    ASSERT_FALSE(added);
    EXPECT_EQ(added.error().kind, LibraryErrorKind::InvalidBirth);
    EXPECT_EQ(added.error().detail, "Please Enter Correct Date Or Month!");
    EXPECT_EQ(library.count({}).value(), 0u);
}

// Five births whose order differs under each sort key.
class SearchTest : public LibraryTest {
protected:
    void SetUp() override
    {
        LibraryTest::SetUp();
        library_ = openOrFail();
        // The names and places differ in case and accents so that search and sorting must fold
        // them; ids run 1 to 5 in the order added.
        for (SavedBirth b : {Birth("ravi", 1980, 5, 1, "Zürich", "Schweiz"), Birth("ASHA", 1975, 3, 7, "Pune", "India"),
                             Birth("Élodie", 1990, 11, 23, "Paris", "France"), Birth("asha", 1975, 3, 6, "Århus", "Danmark"),
                             Birth("Bob", 2001, 1, 15, "pune", "India")})
            ids_.push_back(library_->add(b).value());
    }
    // The ids of list(), checked against those of ids().
    std::vector<std::int64_t> ids(const ListQuery& query)
    {
        // Each query is run through both list() and ids(), so every case checks that both give the
        // same order.
        std::vector<std::int64_t> out;
        for (const SavedBirth& b : library_->list(query).value())
            out.push_back(b.id);
        EXPECT_EQ(library_->ids(query).value(), out);
        return out;
    }
    // Held in an optional so it can be opened in SetUp, after the base SetUp has made the folder.
    std::optional<Library> library_;
    std::vector<std::int64_t> ids_; // 1 ravi, 2 ASHA, 3 Élodie, 4 asha, 5 Bob
};

TEST_F(SearchTest, FindsWordsInNamePlaceAndDateCaseAside)
{
    struct Case {
        const char* search;
        std::vector<std::int64_t> ids; // sorted by name, then id
    };
    // Each row lists the expected ids in the default name order; an empty search matches all five.
    const Case cases[] = {
        {"", {2, 4, 5, 3, 1}},
        {"ash", {2, 4}},
        {"ÉLO", {3}},           // a capital beyond ASCII
        {"zür", {1}},
        {"PUNE", {2, 5}},       // the city, either case
        {"asha pune", {2}},     // every word must appear
        {"india  BOB", {5}},
        {"1975-03", {2, 4}},    // the date as written in the list
        {"march/7/", {2}},      // the date as the chart writes it
        {"november", {3}},
        {"asha1975", {}},       // no match across two fields
        {"%", {}},              // no pattern characters
        {"_", {}},
        {"xyz", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.search);
        ListQuery query;
        query.search = c.search;
        EXPECT_EQ(ids(query), c.ids);
        // The count for the same query must equal the number of ids listed.
        EXPECT_EQ(library_->count(query).value(), c.ids.size());
    }
}

TEST_F(SearchTest, SortsByEachKeyEitherWayAndPages)
{
    // Record 3 gets the latest change time, which is why it leads the Changed order below, the
    // default for that key being newest first.
    ASSERT_TRUE(library_->update([&] {
        SavedBirth b = *library_->get(3).value();
        b.note = "changed last";
        return b;
    }()));
    struct Case {
        SortBy sort;
        std::vector<std::int64_t> ids;
    };
    const Case cases[] = {
        {SortBy::Name, {2, 4, 5, 3, 1}},      // asha (2 before 4), bob, élodie, ravi
        {SortBy::BirthDate, {4, 2, 1, 3, 5}}, // 1975-03-06, 1975-03-07, 1980, 1990, 2001
        {SortBy::Place, {4, 3, 2, 5, 1}},     // århus as arhus, paris, pune (asha, bob), zürich
        {SortBy::Changed, {3, 5, 4, 2, 1}},   // the update, then the adds from last to first
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.sort));
        ListQuery query;
        query.sort = c.sort;
        EXPECT_EQ(ids(query), c.ids);
        // Reverse flips each order exactly, ties included.
        query.reverse = true;
        EXPECT_EQ(ids(query), std::vector<std::int64_t>(c.ids.rbegin(), c.ids.rend()));
    }
    ListQuery page;
    page.sort = SortBy::BirthDate;
    // In birth-date order 4, 2, 1, 3, 5, skipping one and taking three leaves 2, 1, 3.
    page.offset = 1;
    page.limit = 3;
    EXPECT_EQ(ids(page), (std::vector<std::int64_t>{2, 1, 3}));
    EXPECT_EQ(library_->count(page).value(), 3u);
    // Count honours offset and limit: from offset 4 only record 5 remains, so the count is 1
    // although the limit is 3.
    page.offset = 4;
    EXPECT_EQ(library_->count(page).value(), 1u);
}

TEST_F(SearchTest, FindsTheSameBirthButNotTheRecordItself)
{
    // Blanks and case in the name, another city, no country and another note still match record 2;
    // record 4 is not found because it was born a day earlier.
    SavedBirth same = Birth(" Asha ", 1975, 3, 7, "Poona", "");
    same.note = "other note";
    const auto found = library_->findSame(same);
    ASSERT_TRUE(found);
    ASSERT_EQ(found->size(), 1u);
    EXPECT_EQ(found->front().id, 2);

    same.id = 2; // the record being edited is not its own duplicate
    EXPECT_TRUE(library_->findSame(same)->empty());

    SavedBirth offset = Birth("ASHA", 1975, 3, 7);
    offset.zone = std::string("+05:30"); // the same clock as row 34, but written differently
    EXPECT_TRUE(library_->findSame(offset)->empty());
    offset.zone = 34;
    // One second apart is already another birth.
    offset.second = 1;
    EXPECT_TRUE(library_->findSame(offset)->empty());

    ASSERT_TRUE(library_->remove(2));
    // A removed record is no longer a duplicate of anything.
    EXPECT_TRUE(library_->findSame(Birth("ASHA", 1975, 3, 7))->empty());
}

TEST_F(SearchTest, RemovedRecordsAreHiddenUntilRestoredOrPurged)
{
    // Opened first, so the later restore can show that it keeps its place in the recent list.
    ASSERT_TRUE(library_->touch(2));
    ASSERT_TRUE(library_->remove(2));
    // Removing a record that is already removed counts as not found.
    EXPECT_EQ(library_->remove(2).error().kind, LibraryErrorKind::NotFound);
    EXPECT_FALSE(library_->get(2)->has_value());
    EXPECT_EQ(ids({}), (std::vector<std::int64_t>{4, 5, 3, 1}));
    EXPECT_TRUE(library_->recent(10)->empty());
    std::ostringstream exported;
    ASSERT_TRUE(library_->exportJsonLines(exported));
    // The exported text holds no quoted "ASHA"; record 4 is spelt "asha", so this find does not
    // match it.
    EXPECT_EQ(exported.str().find("\"ASHA\""), std::string::npos);
    SavedBirth edited = Birth("ASHA", 1975, 3, 7);
    edited.id = 2;
    EXPECT_EQ(library_->update(edited).error().kind, LibraryErrorKind::NotFound);

    ASSERT_TRUE(library_->restore(2));
    EXPECT_EQ(library_->restore(2).error().kind, LibraryErrorKind::NotFound);
    EXPECT_EQ(ids({}), (std::vector<std::int64_t>{2, 4, 5, 3, 1}));
    ASSERT_EQ(library_->recent(10)->size(), 1u); // opened before the removal, still

    // Purging deletes removed rows for good: the raw count drops from five to four, and the purged
    // id can no longer be restored.
    ASSERT_TRUE(library_->remove(1));
    ASSERT_TRUE(library_->purgeRemoved());
    EXPECT_EQ(library_->restore(1).error().kind, LibraryErrorKind::NotFound);
    EXPECT_EQ(RawInteger(file(), "SELECT count(*) FROM birth"), 4);
}

TEST_F(SearchTest, RecentListsTheLastOpenedFirst)
{
    // Each touch is a later clock reading, so record 3's second touch puts it after record 1.
    for (const std::int64_t id : {3, 1, 3, 5})
        ASSERT_TRUE(library_->touch(id));
    std::vector<std::int64_t> recent;
    for (const SavedBirth& b : library_->recent(2).value())
        recent.push_back(b.id);
    // Record 5 was opened last and record 3 before it; record 1 falls past the limit of 2.
    EXPECT_EQ(recent, (std::vector<std::int64_t>{5, 3}));
    // Three distinct records were opened, and the repeated touch of record 3 adds no second entry.
    EXPECT_EQ(library_->recent(10)->size(), 3u);
}

TEST_F(LibraryTest, ImportTakesTheGoodLinesAndReportsEveryOther)
{
    Library library = openOrFail();
    // A record already in the library must survive the import untouched.
    ASSERT_TRUE(library.add(Birth("BEFORE", 1960, 1, 1)));
    // Left without a closing brace so that each test line appends its own keys and the brace.
    const std::string good =
        R"({"name":"ASHA","year":1975,"month":3,"day":7,"hour":14,"minute":5,"second":9,"latDeg":28,"latMin":38,)"
        R"("south":false,"lonDeg":77,"lonMin":12,"east":true,"zone":34,"dst":false)";
    std::istringstream in(good + ",\"city\":\"Delhi\",\"note\":\"a\\nb\"}\n" // 1 taken
                          + "\n"                                              // 2 blank
                          + good + ",\"lonDeg\":180}\n"                       // 3 duplicate key, form check
                          + "not json\n"                                      // 4
                          + good + "}\r\n"                                    // 5 taken (CRLF)
                          + "   \n"                                           // 6 blank
                          + good + ",\"zone\":\"+05:45\",\"extra\":1}\n"      // 7 unknown key
                          + "{\"name\":\"X\"}");                              // 8 no final line break
    const auto report = library.importJsonLines(in);
    ASSERT_TRUE(report) << report.error().message();
    EXPECT_EQ(report->taken, 2);
    EXPECT_EQ(report->blankLines, 2);
    const std::vector<RefusedLine> refused{
        {3, "Please Enter Value Between 0 And 179 in the Degree of Longitude"},
        {4, "not a valid JSON line"},
        {7, "unknown key \"extra\""},
        {8, "missing key \"year\""},
    };
    EXPECT_EQ(report->refused, refused);

    ListQuery byDate;
    byDate.sort = SortBy::BirthDate;
    const auto all = library.list(byDate);
    ASSERT_EQ(all->size(), 3u);
    EXPECT_EQ((*all)[0].name, "BEFORE");
    EXPECT_EQ((*all)[1].city, "Delhi");
    EXPECT_EQ((*all)[1].note, "a\nb");
    EXPECT_EQ((*all)[2].city, "");
}

TEST_F(LibraryTest, ExportReadsBackAsTheSameRecordsInTheOrderAdded)
{
    Library library = openOrFail();
    std::vector<SavedBirth> births{Birth("Zoë", 1999, 9, 9, "Αθήνα", "Ελλάδα"), Birth("ASHA", 1975, 3, 7)};
    // A quote, a line break and a trailing backslash test the escaping in both directions.
    births[0].note = "\"quoted\"\nnext line\\";
    births[1].zone = std::string("LMT");
    for (const SavedBirth& b : births)
        ASSERT_TRUE(library.add(b));
    std::ostringstream out;
    ASSERT_TRUE(library.exportJsonLines(out));

    // A second library file in the same folder, using the same shared clock.
    const fs::path copy = folder_ / "copy.sqlite";
    auto second = Library::open(copy, options());
    ASSERT_TRUE(second);
    std::istringstream in(out.str());
    const auto report = second->importJsonLines(in);
    ASSERT_TRUE(report);
    EXPECT_EQ(report->taken, 2);
    EXPECT_TRUE(report->refused.empty());
    ListQuery firstAddedFirst;
    firstAddedFirst.sort = SortBy::Changed;
    // Reversed Changed order is oldest first, so the copy lists the records in the order the
    // import added them.
    firstAddedFirst.reverse = true;
    const auto back = second->list(firstAddedFirst);
    ASSERT_EQ(back->size(), births.size());
    for (std::size_t i = 0; i < births.size(); ++i)
        EXPECT_TRUE(SameFields((*back)[i], births[i])) << i;
}

// Files the library must refuse, each left byte for byte as it was.
TEST_F(LibraryTest, RefusesFilesItCannotUseAndLeavesThemAlone)
{
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> make;
        LibraryErrorKind kind;
    };
    // A fixed seed gives the same 64 KiB of bytes on every run.
    const auto randomBytes = [](const fs::path& f) {
        std::mt19937 rng(1975);
        std::string bytes(64 * 1024, '\0');
        for (char& c : bytes)
            c = static_cast<char>(rng());
        WriteBytes(f, bytes);
    };
    // Builds a real library file holding one record; an ASSERT inside the lambda ends only the
    // lambda.
    const auto library = [this](const fs::path& f) {
        auto made = Library::open(f, options());
        ASSERT_TRUE(made);
        ASSERT_TRUE(made->add(Birth("ASHA", 1975, 3, 7)));
    };
    const Case cases[] = {
        {"random bytes", randomBytes, LibraryErrorKind::Damaged},
        {"a short text", [](const fs::path& f) { WriteBytes(f, "name,year\nASHA,1975\n"); }, LibraryErrorKind::Damaged},
        {"an SQLite header with damaged pages",
         [&](const fs::path& f) {
             library(f);
             std::string bytes = ReadBytes(f);
             // The first 100 bytes, the SQLite file header, stay intact, so the file still looks
             // like SQLite while every page after it is overwritten.
             for (std::size_t i = 100; i < bytes.size(); ++i)
                 bytes[i] = static_cast<char>(0xA5);
             WriteBytes(f, bytes);
         },
         LibraryErrorKind::Damaged},
        {"a newer version",
         [&](const fs::path& f) {
             library(f);
             // A user_version of 2 is above the one this library writes, so it must refuse rather
             // than downgrade.
             RawSql(f, "PRAGMA user_version = 2");
         },
         LibraryErrorKind::NewerVersion},
        {"another program's database",
         [](const fs::path& f) { RawSql(f, "CREATE TABLE contacts (name TEXT); INSERT INTO contacts VALUES ('x');"); },
         LibraryErrorKind::Foreign},
        {"another program's database with a version",
         [](const fs::path& f) { RawSql(f, "PRAGMA user_version = 7; CREATE TABLE t (x);"); },
         LibraryErrorKind::Foreign},
        {"a read-only file",
         [&](const fs::path& f) {
             library(f);
             fs::permissions(f, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
         },
         LibraryErrorKind::ReadOnly},
        {"a read-only folder",
         [&](const fs::path& f) {
             library(f);
             // The file itself stays writable; only its folder loses write permission.
             fs::permissions(f.parent_path(), fs::perms::owner_read | fs::perms::owner_exec);
         },
         LibraryErrorKind::ReadOnly},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets its own subfolder, named by its description, spaces and apostrophe
        // included.
        const fs::path sub = folder_ / c.what;
        fs::create_directories(sub);
        const fs::path f = sub / "library.sqlite";
        c.make(f);
        const std::string before = ReadBytes(f);
        const auto opened = Library::open(f, options());
        ASSERT_FALSE(opened);
        EXPECT_EQ(opened.error().kind, c.kind) << opened.error().message();
        // The message must name the file's path.
        EXPECT_NE(opened.error().message().find(f.string()), std::string::npos) << opened.error().message();
        EXPECT_EQ(ReadBytes(f), before);
        EXPECT_TRUE(fs::exists(f));
        // Gives the owner write access back so the read-only folder does not block later steps or
        // teardown.
        fs::permissions(sub, fs::perms::owner_all, fs::perm_options::add);
    }

    // A folder passed as the library path is refused as NotAFile.
    const auto folderAsFile = Library::open(folder_, options());
    ASSERT_FALSE(folderAsFile);
    EXPECT_EQ(folderAsFile.error().kind, LibraryErrorKind::NotAFile);
}

TEST_F(LibraryTest, GivesUpOnALibraryHeldByAnotherWriterAndOpensOnceItIsFree)
{
    {
        // The scope closes the library, so the only connection left is the one opened below.
        Library library = openOrFail();
        ASSERT_TRUE(library.add(Birth("ASHA", 1975, 3, 7)));
    }
    const std::string before = ReadBytes(file());
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file().c_str(), &other), SQLITE_OK);
    // The exclusive transaction holds the lock, so the open must give up after the 100 ms busy
    // timeout and report Locked.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);

    const auto locked = Library::open(file(), options());
    ASSERT_FALSE(locked);
    EXPECT_EQ(locked.error().kind, LibraryErrorKind::Locked) << locked.error().message();
    EXPECT_NE(locked.error().message().find(file().string()), std::string::npos);
    EXPECT_EQ(ReadBytes(file()), before);

    // Once the other connection releases the lock and closes, the same file opens with its record
    // intact.
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    Library library = openOrFail();
    EXPECT_EQ(library.count({}).value(), 1u);
}

} // namespace
} // namespace tarameru::library
