#include "sizecompare/core/dot_date.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

namespace {

using namespace std::chrono;
using sizecompare::core::Age;
using sizecompare::core::dotWeek;
using sizecompare::core::dotWeeks;

year_month_day date(int y, unsigned m, unsigned d) { return year{y} / month{m} / day{d}; }

// Worked out from the calendar: a year has 53 weeks when its first Sunday and the next year's lie
// 371 days apart: a common year that starts on a Sunday (2017, 2023), a leap year that starts on
// a Saturday (2000, 2028) or a Sunday (2012).
TEST(DotDate, WeeksInAYear) {
    const std::pair<int, int> cases[] = {{2000, 53}, {2012, 53}, {2017, 53}, {2018, 52},
                                         {2019, 52}, {2020, 52}, {2021, 52}, {2022, 52},
                                         {2023, 53}, {2024, 52}, {2028, 53}};
    for (const auto& [y, weeks] : cases) EXPECT_EQ(dotWeeks(y), weeks) << y;
}

// Week 01 starts on the year's first Sunday; the days before it are the last week of the year
// before: 1 to 5 January 2019 are in 2018's week 52.
TEST(DotDate, WeeksRunSundayToSaturdayFromTheFirstFullWeek) {
    struct Case {
        int year;
        int week;
        year_month_day first;
        year_month_day last;
        const char* text;
    };
    const Case cases[] = {
        {2019, 23, date(2019, 6, 9), date(2019, 6, 15), "9–15 июня"},
        {2019, 26, date(2019, 6, 30), date(2019, 7, 6), "30 июня – 6 июля"},
        {2019, 1, date(2019, 1, 6), date(2019, 1, 12), "6–12 января"},
        {2018, 52, date(2018, 12, 30), date(2019, 1, 5), "30 декабря 2018 – 5 января 2019"},
        {2023, 1, date(2023, 1, 1), date(2023, 1, 7), "1–7 января"},
        {2023, 53, date(2023, 12, 31), date(2024, 1, 6), "31 декабря 2023 – 6 января 2024"},
        {2022, 52, date(2022, 12, 25), date(2022, 12, 31), "25–31 декабря"},
    };
    for (const Case& c : cases) {
        const sizecompare::core::DotWeek week = dotWeek(c.year, c.week);
        EXPECT_EQ(week.first, c.first) << c.year << " " << c.week;
        EXPECT_EQ(week.last, c.last) << c.year << " " << c.week;
        EXPECT_EQ(weekDaysText(week, c.year), c.text);
    }
}

// A month has passed on the same day of a later month, or on its last day when it has none.
TEST(DotDate, AgeInFullYearsAndMonths) {
    struct Case {
        year_month_day from;
        year_month_day on;
        int years;
        int months;
    };
    const Case cases[] = {
        {date(2019, 6, 9), date(2025, 3, 1), 5, 8},
        {date(2019, 6, 9), date(2025, 3, 9), 5, 9},
        {date(2019, 6, 9), date(2019, 6, 9), 0, 0},
        {date(2019, 6, 9), date(2019, 7, 8), 0, 0},
        {date(2019, 6, 9), date(2019, 7, 9), 0, 1},
        {date(2019, 1, 31), date(2019, 2, 27), 0, 0},
        {date(2019, 1, 31), date(2019, 2, 28), 0, 1},
        {date(2020, 2, 29), date(2021, 2, 28), 1, 0},
        {date(2023, 12, 31), date(2024, 12, 30), 0, 11},
    };
    for (const Case& c : cases) {
        const Age age = sizecompare::core::ageOn(c.from, c.on);
        EXPECT_EQ(age.years, c.years) << static_cast<int>(c.on.year());
        EXPECT_EQ(age.months, c.months) << static_cast<int>(c.on.year());
    }
}

// "Older than" at its edge: on the anniversary itself the tyre is five, not older.
TEST(DotDate, OlderThanAtTheAnniversary) {
    EXPECT_FALSE(sizecompare::core::olderThan(date(2019, 6, 9), date(2024, 6, 9), 5));
    EXPECT_TRUE(sizecompare::core::olderThan(date(2019, 6, 9), date(2024, 6, 10), 5));
    EXPECT_FALSE(sizecompare::core::olderThan(date(2020, 2, 29), date(2025, 2, 28), 5));
    EXPECT_TRUE(sizecompare::core::olderThan(date(2020, 2, 29), date(2025, 3, 1), 5));
}

TEST(DotDate, AgesInRussian) {
    const std::pair<Age, const char*> cases[] = {
        {{0, 0}, "меньше месяца"},    {{0, 5}, "5 месяцев"},           {{1, 0}, "1 год"},
        {{2, 1}, "2 года 1 месяц"},   {{5, 8}, "5 лет 8 месяцев"},     {{11, 0}, "11 лет"},
        {{12, 3}, "12 лет 3 месяца"}, {{21, 11}, "21 год 11 месяцев"}, {{22, 0}, "22 года"},
    };
    for (const auto& [age, text] : cases) EXPECT_EQ(sizecompare::core::ageText(age), text);
}

}  // namespace
