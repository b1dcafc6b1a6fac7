#pragma once
// The messages the birth data rules hand to the user, as identifiers. The windows translate them
// (each English text is the source text of its translation); the command-line tool prints the
// English text. The English texts are the program's own, spacing and punctuation included.
#include <string_view>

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

} // namespace tarameru
