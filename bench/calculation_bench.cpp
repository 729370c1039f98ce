// Timings of a whole comparison run, a whole dimension run, the number text and the
// text-to-number conversion. Each conversion runs beside its standard-library neighbour on the
// same values in the same run, and the program ends by printing the ratios, so a reading never
// depends on the machine it was taken on. Nothing here is asserted: it is a measuring tool.
// Unless told otherwise it runs every benchmark 9 times, the repetitions of all of them shuffled
// together, and takes the median of each, so that other work on the machine weighs on every
// benchmark alike.
//
// The aims: text to number within 1.2x std::from_chars, the number text within 1.0x
// std::to_chars (shortest), a comparison run within 1.5x its 27 conversions done by those two,
// and the list of the series' sizes that fit within one frame (16 ms) at its widest, shown beside
// the comparison run; so is the reading of a whole tyre marking, and the longest text its box
// takes is read within a frame too.

#include <benchmark/benchmark.h>

#include <array>
#include <charconv>
#include <chrono>
#include <cstddef>
#include <cstdio>
#include <iterator>
#include <map>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "runtime/float_to_text.h"
#include "runtime/text_to_float.h"
#include "sizecompare/core/alternatives.h"
#include "sizecompare/core/comparison.h"
#include "sizecompare/core/marking.h"
#include "wheelsize/dimensions.h"

namespace {

// Values the report shows: dimensions, differences with and without a tail, conclusions.
constexpr std::array<double, 16> kShown = {570.7,
                                           97.29999999999995,
                                           0.0499999999999829,
                                           48.64999999999998,
                                           120.25,
                                           668,
                                           330.2,
                                           381,
                                           143.5,
                                           23.25,
                                           50.8,
                                           25.400000000000091,
                                           76.19999999999993,
                                           12.7,
                                           185,
                                           -20};

// Texts the size pickers hold.
constexpr std::array<std::string_view, 10> kTexts = {"185", "65",   "13",    "205", "70",
                                                     "15",  "12.5", "1.3e1", "195", "0.5"};

void ComparisonRun(benchmark::State& state) {
    for (auto _ : state) {
        auto run = sizecompare::core::compareSizes({"185", "65", "13", "205", "70", "15"}, U'.');
        benchmark::DoNotOptimize(run);
    }
}
BENCHMARK(ComparisonRun);

// The list of the series' sizes that fit: at start-up (185/65 R13, 3 %, 50 rows), and at its
// widest, 10 % with both ranges across the whole series around 205/70 R18, the recommended size
// of the series with the most sizes that fit (1438 of the 4056; no diameter has more than 1439
// within 10 %), at 300 km/h.
void Alternatives(benchmark::State& state, bool widest) {
    namespace core = sizecompare::core;
    core::AlternativesQuery query;
    query.width = widest ? "205" : "185";
    query.aspect = widest ? "70" : "65";
    query.rim = widest ? "18" : "13";
    if (widest) {
        query.tolerance =
            core::Exact(core::kHighestToleranceSteps, core::kToleranceStepsPerPercent);
        query.rims = {-core::kRimOffsetReach, core::kRimOffsetReach};
        query.widths = {-core::kWidthOffsetReach, core::kWidthOffsetReach};
        query.speed = core::kHighestSpeed;
    }
    for (auto _ : state) {
        auto page = core::alternativesPage(query, U'.');
        benchmark::DoNotOptimize(page);
    }
}
BENCHMARK_CAPTURE(Alternatives, Start, false);
BENCHMARK_CAPTURE(Alternatives, Widest, true)->Unit(benchmark::kMillisecond);

// The 27 conversions of that run done by the standard library: its 14 readings, in the run's
// order, by std::from_chars, and its 13 shown values (the conclusion's amount last) by
// std::to_chars, shortest form, each into a label's string as the run writes them.
void ComparisonConversions(benchmark::State& state) {
    constexpr std::array<std::string_view, 6> kBoxes = {"185", "65", "13", "205", "70", "15"};
    constexpr std::array<int, 14> kReads = {1, 1, 2, 3, 3, 1, 2, 4, 4, 5, 6, 6, 4, 5};
    constexpr std::array<double, 13> kValues = {185,
                                                570.7,
                                                330.2,
                                                120.25,
                                                205,
                                                668,
                                                381,
                                                143.5,
                                                20,
                                                97.29999999999995,
                                                50.8,
                                                23.25,
                                                48.64999999999998};
    for (auto _ : state) {
        std::array<double, 14> read{};
        for (std::size_t k = 0; k < kReads.size(); ++k) {
            const std::string_view t = kBoxes[static_cast<std::size_t>(kReads[k] - 1)];
            std::from_chars(t.data(), t.data() + t.size(), read[k]);
        }
        benchmark::DoNotOptimize(read);
        std::array<std::string, 13> texts;
        for (std::size_t k = 0; k < kValues.size(); ++k) {
            char buf[32];
            const auto r = std::to_chars(buf, buf + sizeof buf, kValues[k]);
            texts[k].assign(buf, r.ptr);
        }
        benchmark::DoNotOptimize(texts);
    }
}
BENCHMARK(ComparisonConversions);

// The day the marking's age is counted to.
constexpr std::chrono::year_month_day kToday{std::chrono::year{2025}, std::chrono::March,
                                             std::chrono::day{1}};

// A whole marking as it is typed from a sidewall: a name, the size, the service description and
// the marks, the DOT code.
void MarkingRead(benchmark::State& state) {
    for (auto _ : state) {
        auto reading = sizecompare::core::readMarking(
            "Nokian Hakkapeliitta 9 205/55 R16 94T XL M+S 3PMSF TL DOT EX2R X3T 2319", kToday,
            U',');
        benchmark::DoNotOptimize(reading);
    }
}
BENCHMARK(MarkingRead);

// The longest text the marking's box takes (a line edit's 32 767 characters): markings and noise
// without a space, the reader's longest look ahead at every place.
void MarkingReadLongest(benchmark::State& state) {
    std::string text;
    const std::string_view pieces[] = {"205/55R16", "94V", "XL", "Р", "(", "DOT", "2319", "м+с"};
    for (std::size_t k = 0; text.size() < 32767; ++k) text += pieces[k % std::size(pieces)];
    text.resize(32767);
    for (auto _ : state) {
        auto reading = sizecompare::core::readMarking(text, kToday, U',');
        benchmark::DoNotOptimize(reading);
    }
}
BENCHMARK(MarkingReadLongest);

void DimensionRun(benchmark::State& state) {
    for (auto _ : state) {
        auto texts = wheelsize::computeDimensions("175", "70", "13", wheelsize::Unit::Centimetres);
        benchmark::DoNotOptimize(texts);
    }
}
BENCHMARK(DimensionRun);

void NumberText(benchmark::State& state) {
    for (auto _ : state) {
        for (double x : kShown) {
            std::string text = runtime::floatToText(x, U'.');
            benchmark::DoNotOptimize(text);
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(kShown.size()));
}
BENCHMARK(NumberText);

// std::to_chars, shortest round-trip form, into a std::string as the number text returns one.
void ToCharsShortest(benchmark::State& state) {
    for (auto _ : state) {
        for (double x : kShown) {
            char buf[32];
            const auto r = std::to_chars(buf, buf + sizeof buf, x);
            std::string text(buf, r.ptr);
            benchmark::DoNotOptimize(text);
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(kShown.size()));
}
BENCHMARK(ToCharsShortest);

// std::to_chars to 15 significant digits, general form: the nearest standard counterpart.
void ToChars15General(benchmark::State& state) {
    for (auto _ : state) {
        for (double x : kShown) {
            char buf[32];
            const auto r = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::general, 15);
            std::string text(buf, r.ptr);
            benchmark::DoNotOptimize(text);
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(kShown.size()));
}
BENCHMARK(ToChars15General);

void TextToNumber(benchmark::State& state) {
    for (auto _ : state) {
        for (std::string_view t : kTexts) {
            runtime::Extended x = runtime::textToFloat(t, U'.');
            benchmark::DoNotOptimize(x);
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(kTexts.size()));
}
BENCHMARK(TextToNumber);

void FromChars(benchmark::State& state) {
    for (auto _ : state) {
        for (std::string_view t : kTexts) {
            double x = 0;
            const auto r = std::from_chars(t.data(), t.data() + t.size(), x);
            benchmark::DoNotOptimize(x);
            benchmark::DoNotOptimize(r);
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(kTexts.size()));
}
BENCHMARK(FromChars);

// The console report, keeping each benchmark's CPU time per iteration for the ratios (CPU time,
// not wall time, so other work on the machine does not skew them): the median of its
// repetitions, or its only run.
class RecordingReporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if (!run.error_occurred && (median || run.repetitions <= 1))
                nanoseconds[run.run_name.str()] =
                    run.GetAdjustedCPUTime() *
                    benchmark::GetTimeUnitMultiplier(benchmark::kNanosecond) /
                    benchmark::GetTimeUnitMultiplier(run.time_unit);
        }
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> nanoseconds;
};

}  // namespace

int main(int argc, char** argv) {
    // Defaults first, so that the same flags given on the command line win.
    std::vector<char*> args(argv, argv + argc);
    char repetitions[] = "--benchmark_repetitions=9";
    char interleaving[] = "--benchmark_enable_random_interleaving=true";
    char aggregates[] = "--benchmark_report_aggregates_only=true";
    args.insert(args.begin() + 1, {repetitions, interleaving, aggregates});
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());
    if (benchmark::ReportUnrecognizedArguments(count, args.data())) return 1;
    RecordingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    const auto& ns = reporter.nanoseconds;
    // aim 0: no aim, shown for comparison only.
    auto ratio = [&](const char* ours, const char* reference, double aim) {
        if (!ns.count(ours) || !ns.count(reference)) return;
        const double r = ns.at(ours) / ns.at(reference);
        std::printf("ratio %-18s / %-21s %7.2f", ours, reference, r);
        if (aim > 0) std::printf("  (aim <= %.1f: %s)", aim, r <= aim ? "met" : "not met");
        std::printf("\n");
    };
    std::printf("\n");
    if (ns.count("ComparisonRun"))
        std::printf("comparison run %.3f us\n", ns.at("ComparisonRun") / 1000);
    if (ns.count("DimensionRun"))
        std::printf("dimension run  %.3f us\n", ns.at("DimensionRun") / 1000);
    ratio("TextToNumber", "FromChars", 1.2);
    ratio("NumberText", "ToCharsShortest", 1.0);
    ratio("NumberText", "ToChars15General", 0);
    ratio("ComparisonRun", "ComparisonConversions", 1.5);
    // A page's work for one change, against the aim of one frame.
    auto withinFrame = [&](const char* benchmark, const char* what) {
        if (!ns.count(benchmark)) return;
        const double ms = ns.at(benchmark) / 1e6;
        std::printf("%-19s %.3f ms  (aim <= 16 ms, one frame: %s)\n", what, ms,
                    ms <= 16 ? "met" : "not met");
    };
    ratio("Alternatives/Start", "ComparisonRun", 0);
    ratio("Alternatives/Widest", "ComparisonRun", 0);
    withinFrame("Alternatives/Widest", "alternatives widest");
    ratio("MarkingRead", "ComparisonRun", 0);
    withinFrame("MarkingReadLongest", "marking longest");
    return 0;
}
