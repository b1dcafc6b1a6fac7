// tarameru-chart as a real process, with real files and descriptors as its standard input and
// output: full disks, closed descriptors, a directory, a pipe whose reader has gone, hostile
// batch lines and loose option values.
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

namespace {

using nlohmann::json;

// One birth as a batch line; the tests expect its answer to carry the Bhava Lagna "12 Can 35".
const std::string kGoodLine =
    R"({"name":"ASHA","year":2000,"month":1,"day":1,"hour":21,"minute":0,"second":0,)"
    R"("latDeg":28,"latMin":36,"south":false,"lonDeg":77,"lonMin":12,"east":true,"zone":34,"dst":false})";
// The same birth as command-line options, charted in text form unless --json is added.
const std::vector<std::string> kChart{"--name", "ASHA",   "--date", "2000-01-01", "--time", "21:00:00",
                                      "--lat",  "28:36N", "--lon",  "77:12E",     "--zone", "IST"};

// How the child's standard input is supplied; `Closed` leaves descriptor 0 closed.
enum class In { File, Closed, Directory };
// `DevFull` makes every write fail for lack of space, and `GonePipe` is a pipe with no reader.
enum class Out { File, Closed, DevFull, GonePipe };

struct Result {
    int status = -1; // the exit status, or 128 + the signal that ended it
    std::string out;
    std::string err;
};

// A file in the temporary folder, removed again at the end of the test.
class TempFile {
public:
    // `mkstemp` fills in the X's in place and creates a new file under TMPDIR, or /tmp when TMPDIR
    // is unset or empty; the content is written once, and the descriptor is closed again.
    explicit TempFile(const std::string& content = "")
    {
        const char* dir = std::getenv("TMPDIR");
        path_ = std::string(dir && *dir ? dir : "/tmp") + "/tarameru-process-XXXXXX";
        const int fd = ::mkstemp(path_.data());
        EXPECT_GE(fd, 0);
        EXPECT_EQ(::write(fd, content.data(), content.size()), static_cast<ssize_t>(content.size()));
        ::close(fd);
    }
    // Removes the file when the object ends, which is why copying is deleted below: two copies
    // would unlink the same path twice.
    ~TempFile() { ::unlink(path_.c_str()); }
    TempFile(const TempFile&) = delete;
    TempFile& operator=(const TempFile&) = delete;
    const std::string& path() const { return path_; }
    std::string Read() const
    {
        std::ifstream file(path_, std::ios::binary);
        return {std::istreambuf_iterator<char>(file), {}};
    }

private:
    std::string path_;
};

// Runs tarameru-chart with `arguments`; standard input and output as `in` and `out` say, standard
// error into a file. SIGPIPE is ignored in the child, so a write to a pipe without reader fails
// with EPIPE instead of killing it.
Result RunTool(const std::vector<std::string>& arguments, In in = In::File, Out out = Out::File,
               const std::string& input = "")
{
    // All three files exist before the fork, so the child opens them without O_CREAT; the input
    // file holds `input`, and the other two start empty.
    TempFile inFile(input), outFile, errFile;
    int gone[2] = {-1, -1};
    // The read end is closed in the parent before the fork, so no process ever holds a reader and
    // the child's first write fails with EPIPE.
    if (out == Out::GonePipe) {
        EXPECT_EQ(::pipe(gone), 0);
        ::close(gone[0]); // the reader is gone before the first write
    }
    // `execv` takes `char*` but does not change the strings; the pointers point into `arguments`,
    // which outlives the call.
    std::vector<char*> argv{const_cast<char*>(TARAMERU_CHART_EXE)};
    for (const auto& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);

    const pid_t child = ::fork();
    if (child == 0) {
        // When a descriptor was closed just before, such as 0 under In::Closed, `open` returns
        // that number; closing `fd` after the dup2 closes it again, so a descriptor meant to stay
        // closed stays closed. A failed redirect exits with 120 instead of running the tool with
        // the wrong descriptors.
        const auto redirect = [](const char* path, int flags, int target) {
            const int fd = ::open(path, flags);
            if (fd < 0 || ::dup2(fd, target) < 0)
                ::_exit(120);
            ::close(fd);
        };
        switch (in) {
        case In::File: redirect(inFile.path().c_str(), O_RDONLY, 0); break;
        case In::Closed: ::close(0); break;
        case In::Directory: redirect("/", O_RDONLY | O_DIRECTORY, 0); break;
        }
        switch (out) {
        case Out::File: redirect(outFile.path().c_str(), O_WRONLY | O_TRUNC, 1); break;
        case Out::Closed: ::close(1); break;
        // Writes to /dev/full fail with ENOSPC.
        case Out::DevFull: redirect("/dev/full", O_WRONLY, 1); break;
        // The pipe's write end becomes standard output and its copy is closed, leaving descriptor
        // 1 as the only writer.
        case Out::GonePipe:
            ::dup2(gone[1], 1);
            ::close(gone[1]);
            break;
        }
        redirect(errFile.path().c_str(), O_WRONLY | O_TRUNC, 2);
        std::signal(SIGPIPE, SIG_IGN); // stays ignored across exec
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    // The parent's copy of the write end is closed so each run leaks no descriptor.
    if (gone[1] >= 0)
        ::close(gone[1]);
    int status = 0;
    EXPECT_EQ(::waitpid(child, &status, 0), child);
    Result result;
    // A signal death becomes 128 + the signal number, which sets it apart from the tool's own
    // small exit codes.
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    result.out = outFile.Read();
    result.err = errFile.Read();
    return result;
}

// Splits on newlines; a last line without one is kept, and empty text gives no lines.
std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// Replaces the value after each occurrence of `option`; an option in last place or not present
// leaves the list unchanged, so each caller gets a changed copy.
std::vector<std::string> With(std::vector<std::string> arguments, const std::string& option, const std::string& value)
{
    for (std::size_t i = 0; i + 1 < arguments.size(); ++i) {
        if (arguments[i] == option)
            arguments[i + 1] = value;
    }
    return arguments;
}

TEST(ChartProcess, OutputThatCannotBeWrittenEndsWithStatus3)
{
    std::vector<std::string> jsonChart = kChart;
    jsonChart.push_back("--json");
    // Every mode is tried against each sink, and each must report its own write error with status
    // 3 instead of failing silently or being killed.
    const TempFile library; // an empty file: the library command makes it a new library
    const std::vector<std::pair<const char*, std::vector<std::string>>> modes{
        {"chart", kChart},    {"json chart", jsonChart}, {"zones", {"--zones"}},
        {"help", {"--help"}}, {"batch", {"--batch"}},    {"library list", {"--library", library.path(), "--list"}}};
    // The reasons are the system's error texts for ENOSPC, EBADF and EPIPE.
    const std::pair<Out, const char*> sinks[] = {{Out::DevFull, "No space left on device"},
                                                 {Out::Closed, "Bad file descriptor"},
                                                 {Out::GonePipe, "Broken pipe"}};
    for (const auto& [mode, arguments] : modes) {
        for (const auto& [sink, reason] : sinks) {
            SCOPED_TRACE(testing::Message() << mode << ", " << reason);
            // The one good line gives --batch something to answer, so it too has output to fail
            // on.
            const Result result = RunTool(arguments, In::File, sink, kGoodLine + "\n");
            EXPECT_EQ(result.status, 3);
            EXPECT_EQ(result.err, std::string("tarameru-chart: cannot write standard output: ") + reason + "\n");
        }
    }
    // The same runs with a writable output succeed: the failure above is the output's alone.
    for (const auto& [mode, arguments] : modes) {
        SCOPED_TRACE(mode);
        EXPECT_EQ(RunTool(arguments, In::File, Out::File, kGoodLine + "\n").status, 0);
    }
}

// An unreadable standard input must end with status 4 and the count of lines read, not pass as a
// batch with no lines.
TEST(ChartProcess, StandardInputThatCannotBeReadIsNoEmptyBatch)
{
    const std::pair<In, const char*> sources[] = {{In::Directory, "Is a directory"},
                                                  {In::Closed, "Bad file descriptor"}};
    for (const auto& [source, reason] : sources) {
        SCOPED_TRACE(reason);
        const Result result = RunTool({"--batch"}, source);
        EXPECT_EQ(result.status, 4);
        EXPECT_EQ(result.out, "");
        EXPECT_EQ(result.err,
                  std::string("tarameru-chart: cannot read standard input: ") + reason + " (after 0 lines)\n");
    }
    // A readable but empty input is a batch with nothing to answer: status 0, no output.
    const Result empty = RunTool({"--batch"}, In::File, Out::File, "");
    EXPECT_EQ(empty.status, 0);
    EXPECT_EQ(empty.out, "");
}

// Each bad line gets its own error answer in order and the run goes on; status 1 marks that some
// line failed, while standard error stays empty.
TEST(ChartProcess, HostileBatchLinesAreAnsweredWithErrorsAndTheNextOnesComputed)
{
    // The good line without its closing brace, so a case can append one more key.
    const std::string body = kGoodLine.substr(0, kGoodLine.size() - 1);
    struct Case {
        std::string line;
        const char* error; // nullptr: a chart
    };
    const Case cases[] = {
        {kGoodLine, nullptr},
        {kGoodLine + std::string("\0", 1) + kGoodLine, "a NUL byte at byte 174 of the line"},
        {kGoodLine + " {}", "not a valid JSON line"},
        {body + R"(,"zone":35})", "duplicate key \"zone\""},
        {body + R"(,"DST":true})", "unknown key \"DST\""},
        {body + R"(,"City":"Delhi"})", "unknown key \"City\""},
        {std::string(33, '[') + std::string(33, ']'),
         "nesting deeper than 32 arrays and objects (the limit of a line)"},
        {std::string(3 << 20, '['), "line longer than 1048576 bytes (the limit of a line); the line was skipped"},
        {body + R"(,"note":"twin"})", nullptr},
    };
    std::string input;
    for (const auto& c : cases)
        input += c.line + "\n";
    const Result result = RunTool({"--batch"}, In::File, Out::File, input);
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.err, "");
    const auto lines = Lines(result.out);
    // One answer per input line, including the line that holds two records and the overlong line.
    ASSERT_EQ(lines.size(), std::size(cases));
    for (std::size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE(i);
        const json answer = json::parse(lines[i]);
        if (cases[i].error)
            EXPECT_EQ(answer, json({{"error", cases[i].error}}));
        else
            EXPECT_EQ(answer["bhavaLagnaText"], "12 Can 35");
    }
}

// Each loose value must be a usage error, status 2, whose message names the option and quotes the
// value exactly.
TEST(ChartProcess, LooseDatesAndTimesAreUsageErrorsThatQuoteTheValue)
{
    const std::pair<const char*, const char*> cases[] = {
        {"--time", "2:05 PM"},          {"--time", "14:05.30"},    {"--time", "14:05x"},
        {"--date", "4294969271-03-07"}, {"--date", "1975-03-07 "},
    };
    for (const auto& [option, value] : cases) {
        SCOPED_TRACE(value);
        const Result result = RunTool(With(kChart, option, value));
        EXPECT_EQ(result.status, 2);
        EXPECT_EQ(result.out, "");
        EXPECT_EQ(result.err.rfind(std::string("tarameru-chart: ") + option + " must be ", 0), 0u) << result.err;
        EXPECT_NE(result.err.find(std::string(", not \"") + value + "\"\n"), std::string::npos) << result.err;
    }
    // The same birth written in the accepted forms is charted.
    const Result accepted = RunTool(With(With(kChart, "--time", "21:00"), "--date", "2000-1-1"));
    EXPECT_EQ(accepted.status, 0);
    EXPECT_NE(accepted.out.find("Bhava Lagna    12 Can 35"), std::string::npos) << accepted.out;
}

} // namespace
