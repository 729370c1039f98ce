#pragma once
// The date code of a DOT marking: the week and the year a tyre was made, and the dates and the
// age they give. No Qt.
//
// A DOT week runs from Sunday to Saturday, and week 01 is the first full week of the year: the
// one that starts on its first Sunday. The days of January before that Sunday belong to the last
// week of the year before, so a year has 52 weeks, or 53 when 371 days lie between its first
// Sunday and the next year's (2023: 1 January 2023 to 6 January 2024; 2022 has 52).
//   week 23 of 2019: 9 to 15 June 2019   week 52 of 2018: 30 December 2018 to 5 January 2019

#include <chrono>
#include <string>

namespace sizecompare::core {

// The first and the last day of a week.
struct DotWeek {
    std::chrono::year_month_day first;
    std::chrono::year_month_day last;
};

// How many weeks `year` has: 52 or 53.
int dotWeeks(int year);

// Week `week` (1 to dotWeeks(year)) of `year`.
DotWeek dotWeek(int year, int week);

// The days of a week in Russian, its year said where it is not `year`:
//   "9–15 июня"   "30 июня – 6 июля"   "30 декабря 2018 – 5 января 2019"
std::string weekDaysText(const DotWeek& week, int year);

// Full years and months from `from` to `on` (not before `from`): a month has passed on the same
// day of a later month, or on that month's last day when it has no such day.
struct Age {
    int years = 0;
    int months = 0;
};
Age ageOn(std::chrono::year_month_day from, std::chrono::year_month_day on);

// Whether more than `years` whole years lie between `from` and `on`: the day `years` years after
// `from` (28 February for a 29th) is before `on`.
bool olderThan(std::chrono::year_month_day from, std::chrono::year_month_day on, int years);

// An age in Russian: "5 лет 8 месяцев", "1 год", "2 месяца", "меньше месяца".
std::string ageText(Age age);

// A count with its noun in the form Russian gives it: count(1, "год", "года", "лет") = "1 год",
// 3 -> "3 года", 11 -> "11 лет", 21 -> "21 год".
std::string countText(int count, const char* one, const char* few, const char* many);

}  // namespace sizecompare::core
