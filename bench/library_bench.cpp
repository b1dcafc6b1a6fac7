// The library of saved births at 100,000 records: an import, opening the file, the full list in
// each order, and the searches of someone typing a name or a place.
//
//   build-library-release/bench/library_bench --benchmark_repetitions=15 --benchmark_report_aggregates_only=true
#include "core/library/Library.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <random>
#include <sstream>

namespace {

namespace fs = std::filesystem;
using tarameru::library::Library;
using tarameru::library::ListQuery;
using tarameru::library::SortBy;

constexpr int kBirths = 100000;

// 100,000 JSON lines of random births; half of them with a place and a note.
const std::string& ImportText()
{
    static const std::string text = [] {
        std::mt19937 rng(1901);
        const auto pick = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng); };
        const char* places[][3] = {{"Pune", "Maharashtra", "India"}, {"Zürich", "Zürich", "Schweiz"},
                                   {"São Paulo", "SP", "Brasil"},    {"Kathmandu", "Bagmati", "Nepal"},
                                   {"Sydney", "NSW", "Australia"},   {"Αθήνα", "Αττική", "Ελλάδα"}};
        std::ostringstream out;
        for (int i = 0; i < kBirths; ++i) {
            out << R"({"name":"PERSON )" << i << R"(","year":)" << pick(1901, 2050) << R"(,"month":)" << pick(1, 12)
                << R"(,"day":)" << pick(1, 28) << R"(,"hour":)" << pick(0, 23) << R"(,"minute":)" << pick(0, 59)
                << R"(,"second":)" << pick(0, 59) << R"(,"latDeg":)" << pick(0, 60) << R"(,"latMin":)" << pick(0, 59)
                << R"(,"south":)" << (pick(0, 9) < 3 ? "true" : "false") << R"(,"lonDeg":)" << pick(0, 179)
                << R"(,"lonMin":)" << pick(0, 59) << R"(,"east":)" << (pick(0, 1) ? "true" : "false")
                << R"(,"zone":)" << pick(0, 70) << R"(,"dst":)" << (pick(0, 4) == 0 ? "true" : "false");
            if (pick(0, 1)) {
                const auto& p = places[pick(0, 5)];
                out << R"(,"city":")" << p[0] << R"(","state":")" << p[1] << R"(","country":")" << p[2]
                    << R"(","note":"born at home")";
            }
            out << "}\n";
        }
        return out.str();
    }();
    return text;
}

fs::path Scratch()
{
    static const fs::path folder = [] {
        const fs::path f = fs::temp_directory_path() / ("tarameru-library-bench-" + std::to_string(::getpid()));
        fs::create_directories(f);
        return f;
    }();
    return folder;
}

// A library of 100,000 births, made once.
const fs::path& FullLibrary()
{
    static const fs::path file = [] {
        const fs::path f = Scratch() / "full.sqlite";
        auto library = Library::open(f);
        std::istringstream in(ImportText());
        if (!library || !library->importJsonLines(in))
            std::abort();
        return f;
    }();
    return file;
}

void BM_Import100k(benchmark::State& state)
{
    const std::string& text = ImportText();
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const fs::path file = Scratch() / ("import-" + std::to_string(round++) + ".sqlite");
        std::istringstream in(text);
        state.ResumeTiming();
        auto library = Library::open(file);
        const auto report = library->importJsonLines(in);
        if (!report || report->taken != kBirths)
            state.SkipWithError("import failed");
        state.PauseTiming();
        library = tarameru::library::Expected<Library>(tarameru::library::LibraryError{});
        fs::remove(file);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Import100k)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_Open(benchmark::State& state)
{
    const fs::path& file = FullLibrary();
    for (auto _ : state) {
        auto library = Library::open(file);
        benchmark::DoNotOptimize(library.has_value());
    }
}
BENCHMARK(BM_Open)->Unit(benchmark::kMillisecond);

// What a list window does when it opens and at every keystroke: the ordered ids of every match
// (its row count and scroll range) and the records of the first screenful (40 rows) by id.
void ShowList(Library& library, const ListQuery& query, benchmark::State& state, std::size_t& found)
{
    const auto ids = library.ids(query);
    if (!ids) {
        state.SkipWithError("ids failed");
        return;
    }
    found = ids->size();
    for (std::size_t row = 0; row < std::min<std::size_t>(40, ids->size()); ++row) {
        const auto birth = library.get((*ids)[row]);
        if (!birth || !birth->has_value())
            state.SkipWithError("get failed");
    }
}

void BM_OpenList(benchmark::State& state)
{
    auto library = Library::open(FullLibrary());
    ListQuery query;
    query.sort = static_cast<SortBy>(state.range(0));
    std::size_t found = 0;
    for (auto _ : state)
        ShowList(*library, query, state, found);
    state.SetLabel(std::to_string(found) + " records");
}
BENCHMARK(BM_OpenList)
    ->ArgName("sort")
    ->Arg(static_cast<int>(SortBy::Name))
    ->Arg(static_cast<int>(SortBy::BirthDate))
    ->Arg(static_cast<int>(SortBy::Place))
    ->Arg(static_cast<int>(SortBy::Changed))
    ->Unit(benchmark::kMillisecond);

// One keystroke of a search, sorted by name. The prefixes of "person" match every record;
// "person 4" is two words, "person" and a "4" anywhere in name, place or date; "zür" matches a
// twelfth of the records, "1975" a 150th.
void BM_SearchKeystroke(benchmark::State& state)
{
    static const std::vector<std::string> typed{"p", "pe", "per", "pers", "perso", "person", "person ", "person 4",
                                                "z", "zü", "zür", "1975", "1975-03"};
    auto library = Library::open(FullLibrary());
    ListQuery query;
    query.search = typed[static_cast<std::size_t>(state.range(0))];
    std::size_t found = 0;
    for (auto _ : state)
        ShowList(*library, query, state, found);
    state.SetLabel("\"" + query.search + "\": " + std::to_string(found) + " records");
}
BENCHMARK(BM_SearchKeystroke)->DenseRange(0, 12)->Unit(benchmark::kMillisecond);

// For comparison: every one of the 100,000 records read in full (not what a window should do).
void BM_ListAllRecords(benchmark::State& state)
{
    auto library = Library::open(FullLibrary());
    for (auto _ : state) {
        const auto births = library->list({});
        if (!births || births->size() != static_cast<std::size_t>(kBirths))
            state.SkipWithError("list failed");
    }
}
BENCHMARK(BM_ListAllRecords)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    fs::remove_all(Scratch());
    return 0;
}
