#include "sizecompare/core/dot_date.h"

#include <array>

namespace sizecompare::core {

namespace chrono = std::chrono;

namespace {

// Months in the genitive, as a date says them: "9 июня".
constexpr std::array<const char*, 12> kMonths = {"января",   "февраля", "марта",  "апреля",
                                                 "мая",      "июня",    "июля",   "августа",
                                                 "сентября", "октября", "ноября", "декабря"};

chrono::sys_days firstSunday(int y) {
    const chrono::sys_days first{chrono::year{y} / 1 / 1};
    const unsigned weekdayNumber = chrono::weekday{first}.c_encoding();  // Sunday is 0
    return first + chrono::days{(7 - weekdayNumber) % 7};
}

std::string dayText(const chrono::year_month_day& date) {
    return std::to_string(static_cast<unsigned>(date.day())) + " " +
           kMonths[static_cast<unsigned>(date.month()) - 1];
}

// The same day `months` months later, or that month's last day when it has no such day.
chrono::year_month_day monthsLater(const chrono::year_month_day& from, int months) {
    const int total = static_cast<int>(static_cast<unsigned>(from.month())) - 1 + months;
    const chrono::year_month_day_last last{
        from.year() + chrono::years{total / 12},
        chrono::month_day_last{chrono::month{static_cast<unsigned>(total % 12) + 1}}};
    const chrono::day d = from.day() < last.day() ? from.day() : last.day();
    return chrono::year_month_day{last.year(), last.month(), d};
}

}  // namespace

int dotWeeks(int y) { return static_cast<int>((firstSunday(y + 1) - firstSunday(y)).count() / 7); }

DotWeek dotWeek(int y, int week) {
    const chrono::sys_days first = firstSunday(y) + chrono::days{7 * (week - 1)};
    return {chrono::year_month_day{first}, chrono::year_month_day{first + chrono::days{6}}};
}

std::string weekDaysText(const DotWeek& week, int y) {
    const auto yearOf = [](const chrono::year_month_day& date) {
        return static_cast<int>(date.year());
    };
    if (yearOf(week.first) != yearOf(week.last) || yearOf(week.first) != y) {
        return dayText(week.first) + " " + std::to_string(yearOf(week.first)) + " – " +
               dayText(week.last) + " " + std::to_string(yearOf(week.last));
    }
    if (week.first.month() == week.last.month()) {
        return std::to_string(static_cast<unsigned>(week.first.day())) + "–" + dayText(week.last);
    }
    return dayText(week.first) + " – " + dayText(week.last);
}

Age ageOn(chrono::year_month_day from, chrono::year_month_day on) {
    int months = (static_cast<int>(on.year()) - static_cast<int>(from.year())) * 12 +
                 static_cast<int>(static_cast<unsigned>(on.month())) -
                 static_cast<int>(static_cast<unsigned>(from.month()));
    if (months > 0 && chrono::sys_days{monthsLater(from, months)} > chrono::sys_days{on}) --months;
    if (months < 0) months = 0;
    return {months / 12, months % 12};
}

bool olderThan(chrono::year_month_day from, chrono::year_month_day on, int years) {
    return chrono::sys_days{monthsLater(from, 12 * years)} < chrono::sys_days{on};
}

std::string countText(int count, const char* one, const char* few, const char* many) {
    const int lastTwo = count % 100;
    const int last = count % 10;
    const char* noun = (lastTwo >= 11 && lastTwo <= 14) ? many
                       : last == 1                      ? one
                       : (last >= 2 && last <= 4)       ? few
                                                        : many;
    return std::to_string(count) + " " + noun;
}

std::string ageText(Age age) {
    if (age.years == 0 && age.months == 0) return "меньше месяца";
    std::string text;
    if (age.years > 0) text = countText(age.years, "год", "года", "лет");
    if (age.months > 0) {
        if (!text.empty()) text += " ";
        text += countText(age.months, "месяц", "месяца", "месяцев");
    }
    return text;
}

}  // namespace sizecompare::core
