// Timings of a whole comparison run, a whole dimension run, the number text and the
// text-to-number conversion. Each conversion runs beside its standard-library neighbour on the
// same values in the same run, and the program ends by printing the ratios, so a reading never
// depends on the machine it was taken on. Nothing here is asserted: it is a measuring tool.
//
// The aims: a comparison run under 2 us; each conversion within 3x of its neighbour.

#include <benchmark/benchmark.h>

#include <array>
#include <charconv>
#include <cstdio>
#include <map>
#include <string>
#include <string_view>
#include <system_error>

#include "comparison.h"
#include "dimensions.h"
#include "float_to_text.h"
#include "text_to_float.h"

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
        auto run = sizecompare::compareSizes({"185", "65", "13", "205", "70", "15"}, U'.');
        benchmark::DoNotOptimize(run);
    }
}
BENCHMARK(ComparisonRun);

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
            std::string text = rt::floatToText(x, U'.');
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
            rt::Extended x = rt::textToFloat(t, U'.');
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
// not wall time, so other work on the machine does not skew them).
class RecordingReporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (!run.error_occurred && run.run_type == Run::RT_Iteration)
                nanoseconds[run.benchmark_name()] =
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
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RecordingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    const auto& ns = reporter.nanoseconds;
    auto ratio = [&](const char* ours, const char* reference, double aim) {
        if (!ns.count(ours) || !ns.count(reference)) return;
        const double r = ns.at(ours) / ns.at(reference);
        std::printf("ratio %-14s / %-17s %6.2f  (aim <= %.0f: %s)\n", ours, reference, r, aim,
                    r <= aim ? "met" : "not met");
    };
    std::printf("\n");
    if (ns.count("ComparisonRun")) {
        const double us = ns.at("ComparisonRun") / 1000;
        std::printf("comparison run %.3f us  (aim < 2 us: %s)\n", us, us < 2 ? "met" : "not met");
    }
    if (ns.count("DimensionRun"))
        std::printf("dimension run  %.3f us\n", ns.at("DimensionRun") / 1000);
    ratio("NumberText", "ToCharsShortest", 3);
    ratio("NumberText", "ToChars15General", 3);
    ratio("TextToNumber", "FromChars", 3);
    return 0;
}
