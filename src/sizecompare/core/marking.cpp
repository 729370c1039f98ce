#include "sizecompare/core/marking.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>
#include <variant>

#include "runtime/float_to_text.h"
#include "runtime/utf8.h"
#include "sizecompare/core/dot_date.h"
#include "sizecompare/core/exact.h"
#include "sizecompare/core/load_index.h"
#include "sizecompare/core/marking_parse.h"
#include "sizecompare/core/marking_text.h"
#include "sizecompare/core/metric_series.h"
#include "sizecompare/core/nearest_metric.h"
#include "sizecompare/core/speed_symbol.h"
#include "sizecompare/core/tyre.h"

namespace sizecompare::core {

namespace {

using marking_parse::Dot;
using marking_parse::Element;
using marking_parse::Number;
using marking_parse::Piece;
using marking_parse::PlyRating;
using marking_parse::Service;
using marking_parse::Size;
using marking_parse::SizeForm;
using marking_parse::Word;
using marking_text::Letter;

// The usual assumptions for a size that gives no aspect ratio: 82 %, the older series such sizes
// belong to, and 80 %.
constexpr std::array<int, 2> kAssumedAspects = {82, 80};

// Tyres older than these many years get the advice to have them checked, and to replace them.
constexpr int kCheckAge = 5;
constexpr int kReplaceAge = 10;

// A DOT year has at most this many weeks.
constexpr int kMostDotWeeks = 53;

// Why a size on another rim has no nearest size of the series.
std::string seriesRims() {
    return "в стандартном метрическом ряду диски от " + std::to_string(metric_series::kRims.first) +
           " до " + std::to_string(metric_series::kRims.last) + " целых дюймов.";
}

const char* const kWeekZero = "недели 00 не бывает; недели DOT считаются с 01.";

// The advice for a tyre older than `years`, in a sentence of its own.
std::string ageAdvice(int years) {
    return " Шине больше " + countText(years, "года", "лет", "лет") +
           (years >= kReplaceAge
                ? ": такую шину обычно советуют заменить, даже если протектор не изношен."
                : ": обычно советуют каждый год показывать её шиномонтажнику и проверять, нет ли "
                  "трещин.");
}

// A quoted text in a sentence is cut to this many characters.
constexpr std::size_t kMostQuoted = 30;

const char* const kRegulation =
    "технического регламента Таможенного союза «О безопасности колёсных транспортных средств» "
    "(ТР ТС 018/2011)";

std::string speedText(int kmh) { return "до " + withUnit(std::to_string(kmh), "км/ч"); }

// A load from the table, with the locale's separator: "46,2 кг".
std::string kilograms(int index, char32_t separator) {
    const std::string_view table = loadIndexKilograms(index);
    std::string figure;
    for (const char c : table) {
        if (c == '.') {
            runtime::appendUtf8(figure, separator);
        } else {
            figure += c;
        }
    }
    return withUnit(figure, "кг");
}

// The place of a span in a sentence, counting from 1: "знак 5", "знаки 5–9".
std::string placeText(const TextSpan& span) {
    if (span.length <= 1) return "знак " + std::to_string(span.begin + 1);
    return "знаки " + std::to_string(span.begin + 1) + "–" +
           std::to_string(span.begin + span.length);
}

std::string quoted(const std::vector<Letter>& letters, std::size_t begin, std::size_t end) {
    const bool cut = end - begin > kMostQuoted;
    return "«" + marking_text::typedText(letters, begin, cut ? begin + kMostQuoted : end) +
           (cut ? "…»" : "»");
}

// The rim in inches as a picker takes it: "16", "17,5".
std::string inchesText(const Exact& inches, char32_t separator) {
    return fixedText(inches, boost::multiprecision::denominator(inches) == 1 ? 0 : 1, separator);
}

// The size as the standard writes it, kept on one line (a no-break space before its
// construction and before LT): "205/55 R16", "185 R14C", "31x10.50 R15 LT", "6.00-16",
// "195/70 HR14", "205/55-16" (no construction named).
std::string standardSize(const Size& size) {
    const std::string& code = size.construction.read;
    std::string text = size.prefix.read;
    if (size.form == SizeForm::kMetric && code == "R") {
        text += sizeText(size.first.text, size.second.text, size.rim.text);
    } else {
        text += size.first.text;
        if (size.form == SizeForm::kMetric) text += "/" + size.second.text;
        if (size.form == SizeForm::kFlotation) text += "x" + size.second.text;
        text += code.empty() ? "-" : code == "-" ? code : std::string(kNoBreakSpace) + code;
        text += size.rim.text;
    }
    if (size.commercial.read == "C") text += "C";
    if (size.commercial.read == "LT") text += std::string(kNoBreakSpace) + "LT";
    return text;
}

std::string prefixMeaning(const std::string& prefix) {
    if (prefix == "P") return "Легковая шина по американскому стандарту (P-metric).";
    if (prefix == "LT")
        return "Шина для лёгких грузовиков по американскому стандарту (Light Truck).";
    if (prefix == "ST") return "Шина для прицепов по американскому стандарту (Special Trailer).";
    return "Временная запасная шина, докатка (Temporary).";
}

std::string constructionMeaning(const Size& size, bool anyService, std::string& value) {
    const std::string& code = size.construction.read;
    if (size.speedInSize != 0) {
        const int kmh = *speedSymbolKmh(std::string(1, size.speedInSize));
        // In the old marking V stood for any speed above 210 km/h.
        value = size.speedInSize == 'V' ? "свыше " + withUnit("210", "км/ч") : speedText(kmh);
        return std::string("Старая запись размера: радиальная шина (R) с индексом скорости ") +
               size.speedInSize + " внутри размера.";
    }
    if (code == "R") return "Радиальная конструкция каркаса.";
    if (code == "RF") return "Радиальная шина, которая может ехать без давления (Run Flat).";
    if (code == "D" || code == "-") return "Диагональная конструкция каркаса.";
    if (code == "B") return "Диагональная опоясанная конструкция каркаса (bias belted).";
    const std::string flat =
        code == "ZRF" ? " Может ехать без давления (Run Flat)." : std::string();
    if (anyService) {
        return "Радиальная шина для скоростей свыше " + withUnit("240", "км/ч") +
               "; её предельная скорость — в индексе скорости." + flat;
    }
    value = "свыше " + withUnit("240", "км/ч");
    return "Радиальная шина для скоростей свыше " + withUnit("240", "км/ч") +
           "; предельную скорость сообщает производитель." + flat;
}

class Writer {
  public:
    Writer(const std::vector<Letter>& letters, std::chrono::year_month_day today,
           char32_t separator, MarkingReading& reading)
        : t_(letters), today_(today), separator_(separator), out_(reading) {}

    void write(const std::vector<Piece>& pieces);

  private:
    void row(MarkingPart part, std::size_t begin, std::size_t end, std::string read,
             std::string meaning, std::string value = {}) {
        MarkingRow r;
        r.part = part;
        r.typed = marking_text::typedText(t_, begin, end);
        r.read = std::move(read);
        r.meaning = std::move(meaning);
        r.value = std::move(value);
        r.span = marking_text::spanOf(t_, begin, end);
        out_.rows.push_back(std::move(r));
    }
    void row(MarkingPart part, const Element& element, std::string meaning,
             std::string value = {}) {
        row(part, element.begin, element.end, element.read, std::move(meaning), std::move(value));
    }
    std::string millimetres(const Exact& x) const { return Figure(x, 1).text(separator_, "мм"); }
    std::string percent(int value) const { return withUnit(std::to_string(value), "%"); }

    void size(const Piece& piece, const Size& size, bool first);
    void service(const Service& service, int ordinal);
    void word(const Piece& piece, const Word& word);
    void dot(const Piece& piece, const Dot& dot);
    std::string dotDate(const Dot& dot, std::vector<std::string>& problems) const;
    void pickers(const Size& size, const std::optional<MetricSize>& metric);
    // The row of the nearest metric size to one of `outer` mm; `to` says to what, before a colon.
    void nearestRow(const Piece& piece, const MetricSize& metric, const Exact& outer,
                    const std::string& to);

    const std::vector<Letter>& t_;
    std::chrono::year_month_day today_;
    char32_t separator_;
    MarkingReading& out_;
    bool anyService_ = false;
    bool usLoads_ = false;  // a P or LT size: its loads are rated at other pressures
};

void Writer::size(const Piece& piece, const Size& size, bool first) {
    const bool whole = piece.troubles.empty();
    if (size.prefix.present()) {
        row(MarkingPart::kPrefix, size.prefix, prefixMeaning(size.prefix.read));
    }
    const Exact inch = inchMillimetres();
    const Exact rim = size.rim.value * inch;
    const bool inInches = size.inchWidth || size.form == SizeForm::kFlotation;
    const Number& widthNumber = size.form == SizeForm::kFlotation ? size.second : size.first;
    const Exact width = inInches ? widthNumber.value * inch : widthNumber.value;
    if (size.form == SizeForm::kFlotation) {
        row(MarkingPart::kOuterDiameter, size.first.begin, size.first.end, size.first.text,
            "Внешний диаметр шины в дюймах.", millimetres(size.first.value * inch));
    }
    row(MarkingPart::kWidth, widthNumber.begin, widthNumber.end, widthNumber.text,
        inInches ? "Ширина профиля шины в дюймах." : "Ширина профиля шины в миллиметрах.",
        millimetres(width));
    if (size.form == SizeForm::kMetric) {
        row(MarkingPart::kAspect, size.second.begin, size.second.end, size.second.text,
            "Высота профиля: " + withUnit(size.second.text, "%") + " ширины.",
            millimetres(tyreOf(width, size.second.value, 0).sidewall));
    }
    if (size.construction.present()) {
        std::string value;
        std::string meaning = constructionMeaning(size, anyService_, value);
        row(MarkingPart::kConstruction, size.construction, std::move(meaning), std::move(value));
    }
    const bool rimRead = std::none_of(
        piece.troubles.begin(), piece.troubles.end(),
        [&](const marking_parse::Trouble& trouble) { return trouble.begin == size.rim.begin; });
    if (size.rim.end > size.rim.begin && rimRead) {
        row(MarkingPart::kRim, size.rim.begin, size.rim.end, size.rim.text,
            "Посадочный диаметр диска в дюймах.", millimetres(rim));
    }
    if (size.commercial.present()) {
        row(MarkingPart::kCommercial, size.commercial,
            size.commercial.read == "C"
                ? "Коммерческая шина (C) для лёгких грузовиков и микроавтобусов: рассчитана на "
                  "большую нагрузку при более высоком давлении."
                : "Шина для лёгких грузовиков по американскому стандарту (Light Truck).");
    }
    if (!whole) return;

    const std::string standard = standardSize(size);
    std::optional<MetricSize> metric;
    if (size.form == SizeForm::kMetric) {
        row(MarkingPart::kSize, piece.begin, piece.end, standard,
            std::string("Внешний диаметр новой шины по её номинальному размеру: диск и две высоты "
                        "профиля.") +
                (size.construction.present() ? "" : " Буквы конструкции в записи нет."),
            millimetres(tyreOf(width, size.second.value, size.rim.value).outer));
    } else if (size.form == SizeForm::kFlotation) {
        const Exact outer = size.first.value * inch;
        row(MarkingPart::kSize, piece.begin, piece.end, standard,
            "Высота профиля: половина разницы внешнего диаметра и диаметра диска.",
            millimetres((outer - rim) / 2));
        metric = nearestMetricSize(width, outer, size.rim.value);
        if (metric) nearestRow(piece, *metric, outer, ":");
    } else {
        for (const int aspect : kAssumedAspects) {
            const Tyre assumed = tyreOf(width, aspect, size.rim.value);
            row(MarkingPart::kAssumedAspect, piece.begin, piece.end,
                standard + " при " + percent(aspect),
                std::string(aspect == kAssumedAspects[0]
                                ? "Профиля в маркировке нет. Допущение: профиль "
                                : "Другое обычное допущение: профиль ") +
                    percent(aspect) + " ширины; тогда высота профиля " +
                    millimetres(assumed.sidewall) + ", а внешний диаметр " +
                    millimetres(assumed.outer) + ".",
                millimetres(assumed.outer));
        }
        if (size.inchWidth) {
            const Exact outer = tyreOf(width, kAssumedAspects[0], size.rim.value).outer;
            metric = nearestMetricSize(width, outer, size.rim.value);
            if (metric) {
                nearestRow(piece, *metric, outer,
                           " к этому с профилем " + percent(kAssumedAspects[0]) + ":");
            }
        }
    }
    if (inInches && !metric) {
        row(MarkingPart::kNearestMetric, piece.begin, piece.end, "",
            "Ближайшего размера стандартного метрического ряда нет: " + seriesRims());
    }
    if (first) pickers(size, metric);
}

void Writer::nearestRow(const Piece& piece, const MetricSize& metric, const Exact& outer,
                        const std::string& to) {
    const Figure shown(metric.outer, 1);
    const Figure nominal(outer, 1);
    row(MarkingPart::kNearestMetric, piece.begin, piece.end, metric.text(),
        "Ближайший размер стандартного метрического ряда" + to +
            " тот же диск, ближайшая ширина и профиль с ближайшим внешним диаметром. Его "
            "внешний диаметр " +
            shown.text(separator_, "мм") + " против " + nominal.text(separator_, "мм") +
            ", разница " + (shown - nominal).text(separator_, "мм") + ".",
        shown.text(separator_, "мм"));
}

void Writer::pickers(const Size& size, const std::optional<MetricSize>& metric) {
    out_.hasSize = true;
    PickerTexts& pickers = out_.pickers;
    const std::string standard = standardSize(size);
    if (size.form == SizeForm::kMetric) {
        pickers = {true, size.first.text, size.second.text, inchesText(size.rim.value, separator_),
                   ""};
    } else if (size.form == SizeForm::kNoAspect && !size.inchWidth) {
        pickers = {true, size.first.text, std::to_string(kAssumedAspects[0]),
                   inchesText(size.rim.value, separator_),
                   "Профиля в маркировке нет: для сравнения взят обычный для таких шин профиль " +
                       percent(kAssumedAspects[0]) + "."};
    } else if (metric) {
        pickers = {true, std::to_string(metric->width), std::to_string(metric->aspect),
                   std::to_string(metric->rim),
                   "Для сравнения взят ближайший размер стандартного метрического ряда " +
                       metric->text() +
                       (size.form == SizeForm::kFlotation
                            ? ": у " + standard + " диаметр и ширина в дюймах."
                            : " к " + standard + " с профилем " + percent(kAssumedAspects[0]) +
                                  ": ширина в дюймах, а профиля в маркировке нет.")};
    } else {
        pickers = {false, "", "", "", "Размер " + standard + " не сравнить: " + seriesRims()};
    }
}

void Writer::service(const Service& service, int ordinal) {
    const std::string lead = ordinal == 1 ? ""
                             : ordinal == 2 ? "Второе описание эксплуатации. "
                                            : "Ещё одно описание эксплуатации. ";
    const std::string usNote =
        usLoads_ ? " У шин P и LT нагрузки по индексу даны при других давлениях, чем у "
                   "европейских: действуют таблицы производителя."
                 : "";
    const bool overThreeHundred = service.bracketed && service.symbol.read == "Y";
    const bool singleKnown = !loadIndexKilograms(service.singleIndex).empty();
    const bool dualKnown = !loadIndexKilograms(service.dualIndex).empty();
    if (service.dual.present() && singleKnown && dualKnown) {
        row(MarkingPart::kLoadIndex, service.single.begin, service.dual.end,
            service.single.read + "/" + service.dual.read,
            lead + "Индекс нагрузки: " + service.single.read +
                " — наибольшая нагрузка на шину при одинарной установке, " + service.dual.read +
                " — на каждую из сдвоенных шин." + usNote,
            kilograms(service.singleIndex, separator_) + " / " +
                kilograms(service.dualIndex, separator_));
    } else if (service.single.present() && singleKnown && !service.dual.present()) {
        row(MarkingPart::kLoadIndex, service.single,
            lead + "Индекс нагрузки: наибольшая нагрузка на одну шину" +
                (overThreeHundred ? " до " + withUnit("300", "км/ч") : "") + "." + usNote,
            kilograms(service.singleIndex, separator_));
    }
    if (service.symbol.read.empty()) return;
    std::string meaning;
    std::string value;
    if (overThreeHundred) {
        meaning = lead + "Индекс скорости в скобках: шина для скоростей свыше " +
                  withUnit("300", "км/ч") +
                  "; предельную скорость и нагрузку на ней сообщает производитель.";
        value = "свыше " + withUnit("300", "км/ч");
    } else {
        meaning = lead + "Индекс скорости: наибольшая скорость с нагрузкой по индексу нагрузки.";
        value = speedText(*speedSymbolKmh(service.symbol.read));
    }
    if (service.hasChoice) {
        const LetterChoice& c = service.choice;
        LetterChoice choice = c;
        choice.span = marking_text::spanOf(t_, c.position, c.position + 1);
        choice.typed = marking_text::typedText(t_, c.position, c.position + 1);
        const std::string other(1, c.other);
        choice.otherText = other + " — " + speedText(*speedSymbolKmh(other));
        meaning += " Буква «" + choice.typed + "» прочитана " +
                   (c.bySound ? "по звучанию как " : "как похожая на неё латинская ") + c.reading +
                   "; " + (c.bySound ? "по виду" : "по звучанию") + " это " + choice.otherText +
                   ".";
        out_.choices.push_back(std::move(choice));
    }
    row(MarkingPart::kSpeedSymbol, service.symbol, std::move(meaning), std::move(value));
}

void Writer::word(const Piece& piece, const Word& word) {
    std::string meaning;
    if (word.part == MarkingPart::kLoadMark) {
        meaning = word.read == "REINFORCED"
                      ? "Усиленная шина (Reinforced): выдерживает большую нагрузку при более "
                        "высоком давлении."
                      : "Повышенная нагрузка (Extra Load): шина выдерживает большую нагрузку "
                        "при более высоком давлении.";
    } else if (word.part == MarkingPart::kWinter) {
        meaning = std::string(word.loose ? "Прочитано как M+S: з" : "З") + "имняя шина в смысле " +
                  kRegulation + ", который называет знаки «M+S», «M&S» и «M S»" +
                  (word.loose ? ", а другой их записи не называет" : "") +
                  ". Шипованная ли шина, маркировка не говорит.";
    } else if (word.part == MarkingPart::kSnowflake) {
        meaning = std::string(
                      "Знак горной вершины с тремя пиками и снежинкой (3PMSF): зимняя шина "
                      "в смысле ") +
                  kRegulation +
                  ", который называет этот знак. Шипованная ли шина, маркировка не говорит.";
    } else if (word.read == "TL" || word.read == "TUBELESS") {
        meaning = "Бескамерная шина (Tubeless).";
    } else {
        meaning = "Камерная шина (Tube Type): ставится с камерой.";
    }
    row(word.part, piece.begin, piece.end, word.read, std::move(meaning));
}

std::string Writer::dotDate(const Dot& dot, std::vector<std::string>& problems) const {
    const std::string& digits = dot.date.read;
    const int week = std::stoi(digits.substr(0, 2));
    const std::string lead = "Дата изготовления по коду DOT — ";
    const std::string typo = dot.typedLetters ? " Буквы O и I в дате прочитаны как 0 и 1." : "";
    const std::string weekText = std::string(week < 10 ? "0" : "") + std::to_string(week);
    if (digits.size() == 3) {
        if (week == 0 || week > kMostDotWeeks) {
            problems.push_back(week == 0 ? kWeekZero
                                         : "недели " + weekText + " не бывает; в году не больше " +
                                               std::to_string(kMostDotWeeks) + " недель DOT.");
            return {};
        }
        std::string text = lead + "до 2000 года, неделя " + weekText +
                           " года, который оканчивается на " + digits.substr(2) +
                           "; десятилетие в маркировке не указано, и возраст не считается." + typo;
        // The latest day such a tyre can have been made is 31 December 1999.
        using namespace std::chrono;
        if (olderThan(year_month_day{year{1999}, December, day{31}}, today_, kReplaceAge)) {
            text += ageAdvice(kReplaceAge);
        }
        return text;
    }
    const int year = 2000 + std::stoi(digits.substr(2, 2));
    if (week == 0) {
        problems.push_back(kWeekZero);
        return {};
    }
    if (week > dotWeeks(year)) {
        problems.push_back("в " + std::to_string(year) + " году " + std::to_string(dotWeeks(year)) +
                           " недели DOT, недели " + weekText + " в нём нет.");
        return {};
    }
    const DotWeek days = dotWeek(year, week);
    const std::string when = "неделя " + weekText + " " + std::to_string(year) + " года";
    const std::string weekDays = weekDaysText(days, year);
    if (std::chrono::sys_days{days.first} > std::chrono::sys_days{today_}) {
        problems.push_back(when + " (" + weekDays + ") ещё не наступила.");
        return {};
    }
    std::string text =
        lead + when + ": " + weekDays + ". Возраст считается от первого дня этой недели." + typo;
    for (const int years : {kReplaceAge, kCheckAge}) {
        if (olderThan(days.first, today_, years)) {
            text += ageAdvice(years);
            break;
        }
    }
    return text;
}

void Writer::dot(const Piece& piece, const Dot& dot) {
    std::string read = "DOT";
    for (const std::string& group : dot.groups) read += " " + group;
    row(MarkingPart::kDotCode, piece.begin, dot.codeEnd, read,
        dot.groups.empty() ? "Знак DOT: производитель заявляет, что шина отвечает стандартам "
                             "безопасности США."
                           : "Знак DOT: производитель заявляет, что шина отвечает стандартам "
                             "безопасности США. Группы после него — коды завода, размера и "
                             "исполнения шины; здесь они не расшифровываются.");
    if (!dot.date.present()) return;
    std::vector<std::string> problems;
    const std::string meaning = dotDate(dot, problems);
    for (std::string& sentence : problems) {
        const TextSpan span = marking_text::spanOf(t_, dot.date.begin, dot.date.end);
        out_.problems.push_back(
            {marking_text::typedText(t_, dot.date.begin, dot.date.end),
             quoted(t_, dot.date.begin, dot.date.end) + " (" + placeText(span) + "): " + sentence,
             span});
    }
    if (!problems.empty()) return;
    std::string value;
    if (dot.date.read.size() == 4) {
        const DotWeek days = dotWeek(2000 + std::stoi(dot.date.read.substr(2, 2)),
                                     std::stoi(dot.date.read.substr(0, 2)));
        value = ageText(ageOn(days.first, today_));
    }
    row(MarkingPart::kDotDate, dot.date, meaning, value);
}

// The standard's order of the parts in the reading of the whole marking.
int rank(const Piece& piece) {
    if (std::holds_alternative<Size>(piece.part)) return 0;
    if (std::holds_alternative<Service>(piece.part)) return 1;
    if (const Word* word = std::get_if<Word>(&piece.part)) {
        switch (word->part) {
            case MarkingPart::kLoadMark:
                return 2;
            case MarkingPart::kWinter:
                return 4;
            case MarkingPart::kSnowflake:
                return 5;
            default:
                return 6;
        }
    }
    if (std::holds_alternative<PlyRating>(piece.part)) return 3;
    return 7;
}

std::string standardText(const Piece& piece) {
    if (const Size* size = std::get_if<Size>(&piece.part)) return standardSize(*size);
    if (const Service* service = std::get_if<Service>(&piece.part)) {
        std::string index = service->single.read;
        if (service->dual.present()) index += "/" + service->dual.read;
        return service->bracketed ? "(" + index + service->symbol.read + ")"
                                  : index + service->symbol.read;
    }
    if (const Word* word = std::get_if<Word>(&piece.part)) return word->read;
    if (const PlyRating* ply = std::get_if<PlyRating>(&piece.part)) {
        return std::to_string(ply->plies) + "PR";
    }
    if (const Dot* dot = std::get_if<Dot>(&piece.part)) {
        std::string text = "DOT";
        for (const std::string& group : dot->groups) text += " " + group;
        return text + " " + dot->date.read;
    }
    return {};
}

void Writer::write(const std::vector<Piece>& pieces) {
    for (const Piece& piece : pieces) {
        if (std::holds_alternative<Service>(piece.part)) anyService_ = true;
        if (const Size* size = std::get_if<Size>(&piece.part)) {
            usLoads_ = usLoads_ || size->prefix.read == "P" || size->prefix.read == "LT" ||
                       size->commercial.read == "LT";
        }
    }
    bool firstSize = true;
    int services = 0;
    std::vector<std::pair<int, std::string>> standard;
    for (const Piece& piece : pieces) {
        for (const marking_parse::Trouble& trouble : piece.troubles) {
            const TextSpan span = marking_text::spanOf(t_, trouble.begin, trouble.end);
            out_.problems.push_back({marking_text::typedText(t_, trouble.begin, trouble.end),
                                     quoted(t_, trouble.begin, trouble.end) + " (" +
                                         placeText(span) + "): " + trouble.sentence,
                                     span});
        }
        const std::size_t problemsBefore = out_.problems.size();
        if (const Size* size = std::get_if<Size>(&piece.part)) {
            this->size(piece, *size, firstSize && piece.troubles.empty());
            if (piece.troubles.empty()) firstSize = false;
        } else if (const Service* service = std::get_if<Service>(&piece.part)) {
            this->service(*service, ++services);
        } else if (const Word* word = std::get_if<Word>(&piece.part)) {
            this->word(piece, *word);
        } else if (const PlyRating* ply = std::get_if<PlyRating>(&piece.part)) {
            row(MarkingPart::kPlyRating, piece.begin, piece.end, std::to_string(ply->plies) + "PR",
                "Норма слойности " + std::to_string(ply->plies) +
                    ": условная прочность каркаса, а не число его слоёв.");
        } else if (const Dot* dot = std::get_if<Dot>(&piece.part)) {
            this->dot(piece, *dot);
        } else if (std::holds_alternative<marking_parse::Unknown>(piece.part)) {
            out_.unread.push_back({marking_text::typedText(t_, piece.begin, piece.end),
                                   marking_text::spanOf(t_, piece.begin, piece.end)});
            continue;
        }
        if (piece.troubles.empty() && out_.problems.size() == problemsBefore &&
            !std::holds_alternative<marking_parse::Stop>(piece.part)) {
            standard.emplace_back(rank(piece), standardText(piece));
        }
    }
    std::stable_sort(standard.begin(), standard.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [rank, text] : standard) {
        if (!out_.standard.empty()) out_.standard += " ";
        out_.standard += text;
    }
    if (!out_.unread.empty()) {
        out_.unreadSentence = "Не прочитано: ";
        for (std::size_t k = 0; k < out_.unread.size(); ++k) {
            const UnreadWord& word = out_.unread[k];
            out_.unreadSentence += (k > 0 ? ", " : "") +
                                   quoted(t_, word.span.begin, word.span.begin + word.span.length) +
                                   " (" + placeText(word.span) + ")";
        }
        out_.unreadSentence +=
            ". Таких слов (например, названия производителя или модели) страница не "
            "расшифровывает.";
    }
}

}  // namespace

MarkingReading readMarking(std::string_view text, std::chrono::year_month_day today,
                           char32_t separator, const std::vector<std::size_t>& bySound) {
    const std::vector<Letter> letters = marking_text::readLetters(text);
    std::vector<std::size_t> sorted = bySound;
    std::sort(sorted.begin(), sorted.end());
    const std::vector<Piece> pieces = marking_parse::parse(letters, sorted);
    MarkingReading reading;
    Writer(letters, today, separator, reading).write(pieces);
    return reading;
}

}  // namespace sizecompare::core
