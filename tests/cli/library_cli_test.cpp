// tarameru-chart --library: the real program on real files in a scratch folder.
#include "core/library/Library.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <thread>

#include <gtest/gtest.h>

// The test process's own environment; `start` and `run` pass it to the child by default, so the
// program sees the same variables as the test unless a test supplies its own list.
extern char** environ;

namespace tarameru::library {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Reads the whole file in binary mode, so bytes such as a multibyte name or a line ending come
// back unchanged; a missing file gives an empty string because the failed stream yields no
// characters.
std::string ReadBytes(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Builds one birth as a JSON line whose fields come from `i` by remainders, so every `i` gives
// values in range; for i = 1 that is 1902-02-02 01:01:07 (second 1·7 % 60 = 7), for i = 3 it is
// 1904-04-04 03:03:21. `extra` is pasted just before the closing brace, so it can add keys or
// repeat one already written.
std::string Line(int i, const char* extra = "")
{
    std::ostringstream line;
    line << R"({"name":"PERSON )" << i << R"(","year":)" << 1901 + i % 150 << R"(,"month":)" << 1 + i % 12
         << R"(,"day":)" << 1 + i % 28 << R"(,"hour":)" << i % 24 << R"(,"minute":)" << i % 60 << R"(,"second":)"
         << (i * 7) % 60 << R"(,"latDeg":)" << i % 90 << R"(,"latMin":)" << i % 60 << R"(,"south":false,"lonDeg":)"
         << i % 180 << R"(,"lonMin":)" << (i * 3) % 60 << R"(,"east":true,"zone":)" << i % 71 << R"(,"dst":false)"
         << extra << "}";
    return line.str();
}

// What one finished run left behind: its status and the full contents of the two output files.
struct ToolRun {
    int status = -1; // the exit status; -1 when killed by a signal
    std::string out, err;
};

// Gives each test its own folder named after the process id and the test name, so tests running at
// once in separate processes never share a library or an output file.
class LibraryCliTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        folder_ = fs::path(::testing::TempDir()) /
                  ("tarameru-library-cli-" + std::to_string(::getpid()) + "-" + info->name());
        // Clears anything an earlier run with the same id and name left behind, so every test
        // starts with an empty folder.
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }

    // Starts tarameru-chart with `arguments`, standard output and error going to files.
    pid_t start(const std::vector<std::string>& arguments, char** environment = environ) const
    {
        // argv[0] is also the path `posix_spawn` runs, so it must be the program's full path
        // rather than a bare name.
        std::vector<std::string> all{TARAMERU_CHART_EXE};
        all.insert(all.end(), arguments.begin(), arguments.end());
        std::vector<char*> argv;
        // The pointers point into the strings of `all`, which must stay unchanged until the spawn
        // has returned.
        for (std::string& a : all)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // Standard input is /dev/null, so a run that reads it sees end of input at once instead of
        // waiting.
        posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
        // Both files are truncated on each start, so they hold only the latest run; a second start
        // before `finish` would overwrite the first run's output.
        posix_spawn_file_actions_addopen(&actions, 1, (folder_ / "stdout").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_addopen(&actions, 2, (folder_ / "stderr").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        pid_t pid = -1;
        const int rc = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environment);
        posix_spawn_file_actions_destroy(&actions);
        // A nonzero result is an error number; `pid` then stays -1 and the later `waitpid` in
        // `finish` fails rather than waiting.
        EXPECT_EQ(rc, 0);
        return pid;
    }

    // Waits for the child before reading the files, so the output read is everything it wrote; a
    // child ended by a signal gets status -1.
    ToolRun finish(pid_t pid) const
    {
        int status = 0;
        waitpid(pid, &status, 0);
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadBytes(folder_ / "stdout"), ReadBytes(folder_ / "stderr")};
    }

    ToolRun run(const std::vector<std::string>& arguments, char** environment = environ) const
    {
        return finish(start(arguments, environment));
    }

    // Writes in binary so the text, line endings included, lands byte for byte; the returned path
    // is what tests pass to --import.
    fs::path write(const char* name, const std::string& text) const
    {
        std::ofstream(folder_ / name, std::ios::binary) << text;
        return folder_ / name;
    }

    fs::path folder_;
};

TEST_F(LibraryCliTest, ImportsListsAndExports)
{
    const std::string library = (folder_ / "library.sqlite").string();
    const fs::path input = write("births.jsonl", Line(1, R"(,"city":"Pune","state":"MH","country":"India","note":"n")") +
                                                     "\n" + Line(2, R"(,"zone":71)") + "\n" + Line(3) + "\n" +
                                                     Line(4).replace(9, 8, "Zoë") + "\n");
    ToolRun r = run({"--library", library, "--import", input.string()});
    // Status 1 reports a partial import: three lines taken and one refused, with the refusal
    // naming the file and its line number.
    EXPECT_EQ(r.status, 1); // some lines refused, the others taken
    EXPECT_EQ(r.err, input.string() + ":2: the zone must be a list position from 0 to 70 (see --zones)\n");
    EXPECT_EQ(r.out, "imported 3 of 4 births into " + library + "; 1 lines refused\n");

    r = run({"--library", library, "--list"});
    EXPECT_EQ(r.status, 0);
    // The refused line takes no id, so PERSON 3 gets id 2; a row without a place ends after its
    // time with no trailing spaces.
    EXPECT_EQ(r.out, "id  name      date        time      place\n"
                     " 1  PERSON 1  1902-02-02  01:01:07  Pune, MH, India\n"
                     " 2  PERSON 3  1904-04-04  03:03:21\n"
                     " 3  Zoë       1905-05-05  04:04:28\n");
    // Every date contains "190", so only matching "ZO" against "Zoë" without regard to case, with
    // both terms required, leaves just row 3. Its padding counts characters: the three-character
    // "Zoë" is padded like a four-column name, not like its four bytes.
    r = run({"--library", library, "--list", "--sort", "date", "--search", "190 ZO"});
    EXPECT_EQ(r.out, "id  name  date        time      place\n"
                     " 3  Zoë   1905-05-05  04:04:28\n");

    r = run({"--library", library, "--export"});
    EXPECT_EQ(r.status, 0);
    // The export writes each stored birth back in Line's form and always adds the four place keys,
    // empty where the import had none.
    EXPECT_EQ(r.out, Line(1, R"(,"city":"Pune","state":"MH","country":"India","note":"n")") + "\n" +
                         Line(3, R"(,"city":"","state":"","country":"","note":"")") + "\n" +
                         Line(4, R"(,"city":"","state":"","country":"","note":"")").replace(9, 8, "Zoë") + "\n");
}

TEST_F(LibraryCliTest, TheExportIsABatchInput)
{
    const std::string library = (folder_ / "library.sqlite").string();
    // The note holds a JSON-escaped newline, so the export must keep the record on one line for
    // --batch to read it.
    ASSERT_EQ(run({"--library", library, "--import", write("in.jsonl", Line(5, R"(,"note":"x\ny")") + "\n").string()}).status, 0);
    const ToolRun exported = run({"--library", library, "--export"});
    const fs::path file = write("export.jsonl", exported.out);
    // Standard input from the export: through a shell, as a user would.
    const std::string command = std::string(TARAMERU_CHART_EXE) + " --batch < " + file.string();
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string out;
    char buffer[4096];
    // Reads until `fread` returns 0 at end of output.
    while (const std::size_t n = fread(buffer, 1, sizeof buffer, pipe))
        out.append(buffer, n);
    // `pclose` returns the shell's wait status; 0 means the program exited with status 0.
    EXPECT_EQ(pclose(pipe), 0);
    // The exported lines carry place keys and a note, and none of them may draw an error answer
    // from --batch.
    EXPECT_EQ(out.find("\"error\""), std::string::npos) << out;
    EXPECT_NE(out.find("\"bhavaLagna\""), std::string::npos) << out;
}

TEST_F(LibraryCliTest, ExitStatusesOfFailures)
{
    // A damaged library: status 3, the file named, not one byte changed.
    const fs::path damaged = write("damaged.sqlite", std::string(4096, '\x5a'));
    ToolRun r = run({"--library", damaged.string(), "--list"});
    EXPECT_EQ(r.status, 3);
    EXPECT_NE(r.err.find(damaged.string()), std::string::npos) << r.err;
    // Opening must leave the damaged file byte for byte as it was, with nothing repaired or
    // overwritten.
    EXPECT_EQ(ReadBytes(damaged), std::string(4096, '\x5a'));

    const std::string library = (folder_ / "library.sqlite").string();
    r = run({"--library", library, "--import", (folder_ / "missing.jsonl").string()});
    EXPECT_EQ(r.status, 4);
    EXPECT_NE(r.err.find("missing.jsonl"), std::string::npos);

    // The usage errors are: a library with no action, an action with no library, and two actions
    // at once.
    for (const std::vector<std::string>& usage :
         {std::vector<std::string>{"--library", library}, {"--export"}, {"--library", library, "--export", "--list"}}) {
        EXPECT_EQ(run(usage).status, 2);
    }
}

TEST_F(LibraryCliTest, TheDefaultLibraryLivesUnderTheUsersDataFolder)
{
    // HOME points into the scratch folder, so the default library is created there and not in the
    // user's real home.
    const std::string home = "HOME=" + folder_.string();
    // An empty XDG_DATA_HOME and a relative one must both fall back to HOME/.local/share.
    for (const char* xdg : {"XDG_DATA_HOME=", "XDG_DATA_HOME=relative"}) {
        std::vector<std::string> variables{home, xdg};
        // The child's whole environment is these two variables; the pointers point into
        // `variables`, and the trailing null ends the list.
        std::vector<char*> environment{variables[0].data(), variables[1].data(), nullptr};
        // "--library" with no path is followed straight by "--import", so the default location is
        // used.
        const ToolRun r = run({"--library", "--import", write("in.jsonl", Line(1) + "\n").string()}, environment.data());
        EXPECT_EQ(r.status, 0) << r.err;
    }
    auto library = Library::open(folder_ / ".local/share/tarameru/library.sqlite");
    ASSERT_TRUE(library);
    // Both runs reached the same default file, one birth each.
    EXPECT_EQ(library->count({}).value(), 2u);
}

// SIGKILL in the middle of a large import: the library holds what it held before, and either none
// or all of the import.
TEST_F(LibraryCliTest, AKilledImportLeavesTheLibraryWholeAndWithoutAPartOfTheImport)
{
    const fs::path file = folder_ / "library.sqlite";
    // The two earlier births get ids 1 and 2; the checks at the end look for exactly these.
    ASSERT_EQ(run({"--library", file.string(), "--import", write("before.jsonl", Line(1) + "\n" + Line(2) + "\n").string()}).status, 0);
    std::string big;
    constexpr int kLines = 100000;
    for (int i = 0; i < kLines; ++i)
        big += Line(i, R"(,"note":"a note long enough to make the pages of this import fill up quickly")") + "\n";
    const fs::path input = write("big.jsonl", big);

    // Started without waiting, so the loop below can watch the import while it runs.
    const pid_t pid = start({"--library", file.string(), "--import", input.string()});
    // Pages of the open transaction spill into the write-ahead log once SQLite's page cache is
    // full; the import is then well under way and not yet committed.
    const fs::path wal = file.string() + "-wal";
    const auto deadline = std::chrono::steady_clock::now() + 60s;
    bool running = true;
    std::error_code ec;
    while (std::chrono::steady_clock::now() < deadline) {
        // With an error code, `file_size` returns the largest value of its type, which exceeds 3
        // MiB, so without the `!ec` test a missing log would pass as a full one.
        if (fs::file_size(wal, ec) > 3u * 1024 * 1024 && !ec)
            break;
        int status = 0;
        // WNOHANG reaps a child that has already ended without blocking; the import then finished
        // too soon to be interrupted.
        if (waitpid(pid, &status, WNOHANG) == pid) {
            running = false;
            break;
        }
        std::this_thread::sleep_for(1ms);
    }
    ASSERT_TRUE(running) << "the import ended before it could be killed";
    // SIGKILL cannot be caught, so the program gets no chance to roll back or close the database.
    ASSERT_EQ(kill(pid, SIGKILL), 0);
    EXPECT_EQ(finish(pid).status, -1);
    // The success line is printed only after the import, so its absence confirms the kill came
    // first.
    EXPECT_FALSE(ReadBytes(folder_ / "stdout").starts_with("imported")) << "the import had finished";

    // Opening the library after the kill runs SQLite's recovery from the leftover log.
    auto library = Library::open(file);
    ASSERT_TRUE(library) << library.error().message();
    const std::size_t count = library->count({}).value();
    // Either 2 births (the import rolled back) or 2 + 100000 (it committed); any other count means
    // part of the import was kept.
    EXPECT_TRUE(count == 2 || count == 2 + kLines) << count;
    EXPECT_EQ(library->get(1).value()->name, "PERSON 1");
    EXPECT_EQ(library->get(2).value()->name, "PERSON 2");
}

} // namespace
} // namespace tarameru::library
