// The census: the comparison run over every ordered pair of sizes made of list entries (7410 sizes,
// 54,908,100 pairs), each report checked against the exact decimal values.
//
// Every dimension of a list size is a whole number of hundredths of a millimetre (list_sizes.h),
// so the exact value of every label is an integer rendered as a decimal: no trailing zeros, "." as
// separator. A label "shows a
// tail" when its text differs from that exact rendering. The known figures are the pairs with a
// tail in the outer-diameter difference (Label21), the pairs whose conclusion differs from the
// one built from the exact half-difference, and the pairs of rims with a tail in the inner-
// diameter difference (Label22); every other label must show its exact value. Exits non-zero
// when a figure differs or a run fails.

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "sizecompare/core/comparison.h"
#include "sizecompare/core/tyre_sizes.h"
#include "support/list_sizes.h"

namespace {

constexpr std::int64_t kExpectedOuterTails = 4'510'524;
constexpr std::int64_t kExpectedConclusionTails = 2'763'580;
constexpr std::int64_t kExpectedRimPairTails = 16;

// Rims are consecutive: a rim's place in its list is its distance from the first.
constexpr int kFirstRim = sizecompare::core::entryValue(sizecompare::core::kRims.front());
constexpr int kRims = static_cast<int>(sizecompare::core::kRims.size());

using list_sizes::Size;

// value / 10^scale in decimal, without trailing zeros.
std::string exactText(std::int64_t value, int scale) {
    std::string out = value < 0 ? "-" : "";
    std::uint64_t m =
        value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    std::uint64_t unit = 1;
    for (int k = 0; k < scale; ++k) unit *= 10;
    out += std::to_string(m / unit);
    std::uint64_t frac = m % unit;
    if (frac != 0) {
        std::string digits = std::to_string(frac);
        digits.insert(0, static_cast<std::size_t>(scale) - digits.size(), '0');
        while (digits.back() == '0') digits.pop_back();
        out += '.';
        out += digits;
    }
    return out;
}

// The conclusion for an exact rise of t thousandths of a millimetre.
std::string exactConclusion(std::int64_t t) {
    if (t == 0) return "Вывод: Высота Вашего Автомобиля осталось прежней";
    if (t > 0) return "Вывод: Ваш Автомобиль станет выше на " + exactText(t, 3) + " мм.";
    return "Вывод: Ваш Автомобиль станет ниже на " + exactText(-t, 3) + " мм.";
}

// Texts of every difference that can occur, looked up by its value in hundredths, so the
// census spends its time in the comparison runs rather than in formatting.
class TextsByDifference {
  public:
    template <class Render>
    TextsByDifference(std::int64_t span, Render render) : span_(span) {
        for (std::int64_t d = -span; d <= span; ++d) texts_.push_back(render(d));
    }
    const std::string& operator[](std::int64_t d) const {
        return texts_[static_cast<std::size_t>(d + span_)];
    }

  private:
    std::int64_t span_;
    std::vector<std::string> texts_;
};

template <class Field>
std::int64_t spanOf(const std::vector<Size>& sizes, Field field) {
    std::int64_t lo = field(sizes.front()), hi = lo;
    for (const Size& s : sizes) {
        lo = std::min(lo, field(s));
        hi = std::max(hi, field(s));
    }
    return hi - lo;
}

struct ExactDifferences {
    TextsByDifference width, outer, inner, profile, conclusion;
};

// The form's names of the report's figures, in their order, for the census's messages.
constexpr std::array<const char*, sizecompare::core::ComparisonRun::kMaxWrites> kLabels = {
    "Label8",  "Label10", "Label12", "Label24", "Label16", "Label17", "Label18",
    "Label25", "Label20", "Label21", "Label22", "Label26", "Label27"};

struct Tally {
    std::int64_t outerTails = 0;       // Label21
    std::int64_t conclusionTails = 0;  // Label27
    std::int64_t otherTails = 0;       // any other label
    std::int64_t failedRuns = 0;       // a failure, a missing label or a label out of order
    std::array<bool, kRims * kRims> rimPairTail{};
    std::string firstProblem;

    void note(std::int64_t& counter, const Size& o, const Size& n, const char* label,
              const std::string& got, const std::string& exact) {
        ++counter;
        if (firstProblem.empty()) {
            firstProblem = std::string(o.widthText) + "/" + std::string(o.aspectText) + " R" +
                           std::string(o.rimText) + " -> " + std::string(n.widthText) + "/" +
                           std::string(n.aspectText) + " R" + std::string(n.rimText) + ": " +
                           label + " \"" + got + "\", exact \"" + exact + "\"";
        }
    }
};

void censusOf(const std::vector<Size>& sizes, const std::vector<std::array<std::string, 4>>& own,
              const ExactDifferences& diffs, std::atomic<std::size_t>& next, Tally& tally) {
    for (std::size_t i; (i = next.fetch_add(1)) < sizes.size();) {
        const Size& o = sizes[i];
        for (std::size_t j = 0; j < sizes.size(); ++j) {
            const Size& n = sizes[j];
            const sizecompare::core::ComparisonRun run = sizecompare::core::compareSizes(
                {o.widthText, o.aspectText, o.rimText, n.widthText, n.aspectText, n.rimText}, U'.');
            // The figures are written in the order of ReportFigure.
            bool inOrder =
                run.count == sizecompare::core::ComparisonRun::kMaxWrites && !run.failure;
            for (std::size_t k = 0; inOrder && k < run.count; ++k)
                inOrder = static_cast<std::size_t>(run.writes[k].figure) == k;
            if (!inOrder) {
                tally.note(tally.failedRuns, o, n, "run", std::to_string(run.count) + " figures",
                           "13 figures in order");
                continue;
            }
            auto text = [&](std::size_t k) -> const std::string& { return run.writes[k].text; };
            // Labels of each size on its own: A, D, C, B.
            for (std::size_t k = 0; k < 4; ++k) {
                if (text(k) != own[i][k])
                    tally.note(tally.otherTails, o, n, kLabels[k], text(k), own[i][k]);
                if (text(4 + k) != own[j][k])
                    tally.note(tally.otherTails, o, n, kLabels[4 + k], text(4 + k), own[j][k]);
            }
            const std::string& dA = diffs.width[n.exact.width - o.exact.width];
            if (text(8) != dA) tally.note(tally.otherTails, o, n, "Label20", text(8), dA);
            const std::int64_t dD = n.exact.outer - o.exact.outer;
            if (text(9) != diffs.outer[dD]) ++tally.outerTails;
            const std::string& dC = diffs.inner[n.exact.inner - o.exact.inner];
            if (text(10) != dC)
                tally.rimPairTail[static_cast<std::size_t>((o.rim - kFirstRim) * kRims +
                                                           (n.rim - kFirstRim))] = true;
            const std::string& dB = diffs.profile[n.exact.profile - o.exact.profile];
            if (text(11) != dB) tally.note(tally.otherTails, o, n, "Label26", text(11), dB);
            if (text(12) != diffs.conclusion[dD]) ++tally.conclusionTails;
        }
    }
}

}  // namespace

int main() {
    const std::vector<Size> sizes = list_sizes::all();
    std::vector<std::array<std::string, 4>> own;
    for (const Size& s : sizes) {
        own.push_back({exactText(s.exact.width, 2), exactText(s.exact.outer, 2),
                       exactText(s.exact.inner, 2), exactText(s.exact.profile, 2)});
    }
    auto hundredths = [](std::int64_t d) { return exactText(d, 2); };
    const std::int64_t outerSpan = spanOf(sizes, [](const Size& s) { return s.exact.outer; });
    const ExactDifferences diffs{
        {spanOf(sizes, [](const Size& s) { return s.exact.width; }), hundredths},
        {outerSpan, hundredths},
        {spanOf(sizes, [](const Size& s) { return s.exact.inner; }), hundredths},
        {spanOf(sizes, [](const Size& s) { return s.exact.profile; }), hundredths},
        // t = d / 2 hundredths = 5d thousandths.
        {outerSpan, [](std::int64_t d) { return exactConclusion(5 * d); }}};

    const unsigned threads = std::max(1u, std::thread::hardware_concurrency());
    std::vector<Tally> tallies(threads);
    std::atomic<std::size_t> next{0};
    const auto start = std::chrono::steady_clock::now();
    {
        std::vector<std::jthread> pool;
        for (unsigned k = 0; k < threads; ++k)
            pool.emplace_back([&, k] { censusOf(sizes, own, diffs, next, tallies[k]); });
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    Tally total;
    for (const Tally& t : tallies) {
        total.outerTails += t.outerTails;
        total.conclusionTails += t.conclusionTails;
        total.otherTails += t.otherTails;
        total.failedRuns += t.failedRuns;
        for (std::size_t k = 0; k < t.rimPairTail.size(); ++k)
            total.rimPairTail[k] = total.rimPairTail[k] || t.rimPairTail[k];
        if (total.firstProblem.empty()) total.firstProblem = t.firstProblem;
    }
    const auto rimPairs = std::count(total.rimPairTail.begin(), total.rimPairTail.end(), true);
    const double pairs = static_cast<double>(sizes.size()) * static_cast<double>(sizes.size());

    std::printf("sizes: %zu, ordered pairs: %.0f, threads: %u\n", sizes.size(), pairs, threads);
    std::printf("time: %.1f s, %.3f us per comparison run per thread\n", seconds,
                seconds * threads / pairs * 1e6);
    std::printf("Label21 tails:    %lld (expected %lld)\n",
                static_cast<long long>(total.outerTails),
                static_cast<long long>(kExpectedOuterTails));
    std::printf("conclusion tails: %lld (expected %lld)\n",
                static_cast<long long>(total.conclusionTails),
                static_cast<long long>(kExpectedConclusionTails));
    std::printf("rim pairs with a Label22 tail: %lld (expected %lld)\n",
                static_cast<long long>(rimPairs), static_cast<long long>(kExpectedRimPairTails));
    std::printf("other labels with a tail: %lld (expected 0)\n",
                static_cast<long long>(total.otherTails));
    std::printf("failed runs: %lld (expected 0)\n", static_cast<long long>(total.failedRuns));
    if (!total.firstProblem.empty()) std::printf("first: %s\n", total.firstProblem.c_str());

    const bool ok = total.outerTails == kExpectedOuterTails &&
                    total.conclusionTails == kExpectedConclusionTails &&
                    rimPairs == kExpectedRimPairTails && total.otherTails == 0 &&
                    total.failedRuns == 0;
    std::printf("%s\n", ok ? "census matches" : "census DIFFERS");
    return ok ? EXIT_SUCCESS : EXIT_FAILURE;
}
