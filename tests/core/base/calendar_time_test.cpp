/*
 * Checks the calendar helpers that move and compare LocalTime values: shifting by whole days
 * across month, year and leap-day ends, counting minutes between two instants, checking Gregorian
 * dates and writing ISO text. Each case builds its instants with MakeLocalTime and compares
 * through ToCivil or the text.
 */
#include "core/base/CalendarTime.h"

#include <gtest/gtest.h>

namespace tarameru {
namespace {

TEST(CalendarTime, MovesDatesAcrossMonthAndYearEnds)
{
    struct Case {
        CivilTime from;
        int days;
        CivilTime to;
    };
    const Case cases[] = {
        {{1976, 3, 1, 10, 0, 0}, -1, {1976, 2, 29, 10, 0, 0}},
        {{1975, 3, 1, 0, 0, 0}, -1, {1975, 2, 28, 0, 0, 0}},
        {{2000, 1, 1, 23, 59, 59}, -1, {1999, 12, 31, 23, 59, 59}},
        {{1999, 12, 31, 6, 5, 0}, 1, {2000, 1, 1, 6, 5, 0}},
        {{1900, 2, 28, 0, 0, 0}, 1, {1900, 3, 1, 0, 0, 0}}, // 1900 is no leap year
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(IsoText(MakeLocalTime(c.from.year, c.from.month, c.from.day, c.from.hour, c.from.minute)));
        const LocalTime from =
            MakeLocalTime(c.from.year, c.from.month, c.from.day, c.from.hour, c.from.minute, c.from.second);
        EXPECT_EQ(ToCivil(AddDays(from, c.days)), c.to);
    }
}

TEST(CalendarTime, CountsMinuteBoundariesCrossed)
{
    // MinutesBetween drops the seconds: 06:10:00 to 06:40:59 counts 30, while 06:10:59 to 06:11:00
    // crosses one boundary and counts 1.
    const LocalTime sunrise = MakeLocalTime(2000, 1, 1, 6, 10, 0);
    EXPECT_EQ(MinutesBetween(sunrise, MakeLocalTime(2000, 1, 1, 6, 40, 59)), 30);
    EXPECT_EQ(MinutesBetween(MakeLocalTime(2000, 1, 1, 6, 10, 59), MakeLocalTime(2000, 1, 1, 6, 11, 0)), 1);
    // An earlier second argument gives a negative count: from 02:00:30 on 1 January back to 06:00
    // on 31 December is 20 hours, −1200.
    EXPECT_EQ(MinutesBetween(MakeLocalTime(2000, 1, 1, 2, 0, 30), MakeLocalTime(1999, 12, 31, 6, 0, 0)), -1200);
}

TEST(CalendarTime, ValidatesGregorianDates)
{
    EXPECT_TRUE(IsValidDate(2000, 2, 29));
    EXPECT_FALSE(IsValidDate(1901, 2, 29));
    EXPECT_FALSE(IsValidDate(2004, 2, 30));
    EXPECT_FALSE(IsValidDate(2004, 6, 31));
    EXPECT_TRUE(IsValidDate(2004, 7, 31));
    EXPECT_FALSE(IsValidDate(2004, 13, 1));
    EXPECT_FALSE(IsValidDate(2004, 0, 1));
}

TEST(CalendarTime, WritesIsoText)
{
    EXPECT_EQ(IsoText(MakeLocalTime(1901, 1, 2, 3, 4, 5)), "1901-01-02T03:04:05");
    // MakeLocalTime accepts hour 24 and rolls it to midnight of the next day.
    EXPECT_EQ(IsoText(MakeLocalTime(2000, 1, 1, 24, 0, 0)), "2000-01-02T00:00:00");
}

} // namespace
} // namespace tarameru
