#pragma once
// The messages the birth data rules and the place lookup hand to the user, as identifiers. The
// windows translate them (each English text is the source text of its translation); the
// command-line tool prints the English text. The English texts are the program's own, spacing and
// punctuation included.
#include <string>
#include <string_view>
#include <vector>

namespace tarameru {

enum class MessageId {
    OnlyLetters,     // a key the name box refuses
    OnlyNumbers,     // a key a coordinate box refuses
    EnterName,       // the name box is empty
    LonDegreesRange, // longitude degrees outside 0 … 179
    LonMinutesRange, // longitude minutes outside 0 … 59
    LatDegreesRange, // latitude degrees outside 0 … 89
    LatMinutesRange, // latitude minutes outside 0 … 59
    FebruaryDay,     // a day that February lacks in the selected year
    ThirtyDayMonth,  // day 31 of April, June, September or November
    EnterCity,       // the place lookup without a city
    EnterState,      // … without a state
    EnterCountry,    // … without a country
};

inline constexpr int kMessageIdCount = static_cast<int>(MessageId::EnterCountry) + 1;

// The English text of a message.
constexpr std::string_view EnglishText(MessageId id)
{
    switch (id) {
    case MessageId::OnlyLetters: return "Please Enter only Letters";
    case MessageId::OnlyNumbers: return "Only Numbers Are Accepted";
    case MessageId::EnterName: return "Please Enter Name";
    case MessageId::LonDegreesRange: return "Please Enter Value Between 0 And 179 in the Degree of Longitude";
    case MessageId::LonMinutesRange: return "Please Enter Value Between 0 And 59 in the  Minute of Longitude";
    case MessageId::LatDegreesRange: return "Please Enter Value Between 0 And 89 in the Degree of Latitude";
    case MessageId::LatMinutesRange: return "Please Enter Value Between 0 And 59 in the  Minute of Latitude";
    case MessageId::FebruaryDay: return "Please Enter Correct Date Or Month!";
    case MessageId::ThirtyDayMonth: return "Please Enter Correct Date Or Month !";
    case MessageId::EnterCity: return "Please Enter City";
    case MessageId::EnterState: return "Please Enter State";
    case MessageId::EnterCountry: return "Please Enter Country";
    }
    return {};
}

// ---------------------------------------------------------------------------------------------
// The notices of the place lookup (ChooseZone): what it could not settle, with the parts that vary
// — a date, a clock time, a time zone's name, offsets from Universal Time — as arguments.

enum class NoticeId {
    InvalidDate,            // %1 the date on the form, "February 30,1995"
    NoTimeZone,             // the place list gives no zone
    UnknownTimeZone,        // %1 the IANA zone
    NoRowForOffset,         // %1 the clock's offset, %2 the zone, %3 the clock time, %4 the date
    NoRowForDaylightOffset, // %1 the clock's offset, %2 the same without daylight saving, %3 the zone,
                            // %4 the clock time, %5 the date
    SkippedBoxLeft,         // %1 the clock time, %2 the date, %3 the zone, %4 the offset before, %5 after
    SkippedBothLeft,        // the same arguments
    RepeatedTickFirst,      // the same arguments
    RepeatedBoxLeft,        // the same arguments
    RepeatedBothLeft,       // the same arguments
};

inline constexpr int kNoticeIdCount = static_cast<int>(NoticeId::RepeatedBothLeft) + 1;

// One notice: which one, and the texts of its arguments %1, %2, … in order.
struct Notice {
    NoticeId id = NoticeId::NoTimeZone;
    std::vector<std::string> args;
    friend bool operator==(const Notice&, const Notice&) = default;
};

// The English template of a notice, with "%1", "%2", … where its arguments go (the convention of
// Qt's QString::arg, so that a window can translate the template and then fill it).
constexpr std::string_view EnglishTemplate(NoticeId id)
{
    switch (id) {
    case NoticeId::InvalidDate:
        return "The date of birth on the form, %1, does not exist, so the time zone and the \"Daylight Saving "
               "Time\" box stay as they are.";
    case NoticeId::NoTimeZone:
        return "The place list gives no time zone for this place, so the time zone and the \"Daylight Saving "
               "Time\" box stay as they are.";
    case NoticeId::UnknownTimeZone:
        return "The time zone of this place, %1, is not in this computer's time zone database, so the time zone "
               "and the \"Daylight Saving Time\" box stay as they are.";
    case NoticeId::NoRowForOffset:
        return "No time zone of the list has the offset %1 from Universal Time that the clocks of %2 showed at %3 "
               "on %4, so the time zone and the \"Daylight Saving Time\" box stay as they are. Convert the time of "
               "birth to one of the listed zones and choose that zone.";
    case NoticeId::NoRowForDaylightOffset:
        return "No time zone of the list has the offset %1 (%2 without daylight saving) from Universal Time that "
               "the clocks of %3 showed at %4 on %5, so the time zone and the \"Daylight Saving Time\" box stay as "
               "they are. Convert the time of birth to one of the listed zones and choose that zone.";
    case NoticeId::SkippedBoxLeft:
        return "The time %1 on %2 did not exist in %3: the clocks were put forward over it, from %4 to %5. Check "
               "the time of birth. The \"Daylight Saving Time\" box stays as it is.";
    case NoticeId::SkippedBothLeft:
        return "The time %1 on %2 did not exist in %3: the clocks were put forward over it, from %4 to %5. Check "
               "the time of birth. The time zone and the \"Daylight Saving Time\" box stay as they are.";
    case NoticeId::RepeatedTickFirst:
        return "The time %1 on %2 happened twice in %3: first at %4, then again at %5 after the clocks were put "
               "back, so it is ambiguous. The \"Daylight Saving Time\" box stays as it is: tick it for the first, "
               "clear it for the second.";
    case NoticeId::RepeatedBoxLeft:
        return "The time %1 on %2 happened twice in %3: first at %4, then again at %5 after the clocks were put "
               "back, so it is ambiguous. The \"Daylight Saving Time\" box stays as it is.";
    case NoticeId::RepeatedBothLeft:
        return "The time %1 on %2 happened twice in %3: first at %4, then again at %5 after the clocks were put "
               "back, so it is ambiguous. The time zone and the \"Daylight Saving Time\" box stay as they are.";
    }
    return {};
}

// The English text of a notice: its template with "%n" replaced by the n-th argument (1 … 9). The
// arguments are put in as they are: a "%" inside one is not read again.
std::string EnglishText(const Notice& notice);

} // namespace tarameru
