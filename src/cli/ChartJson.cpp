#include "cli/ChartJson.h"

#include "chart/CalendarTime.h"
#include "input/InputRules.h"
#include "input/TimeZones.h"

namespace tarameru::cli {

using nlohmann::json;

const std::array<const char*, kSignColumnCount> kDetailKeys{
    "vedicName",        "englishName",  "abbreviation",        "rulingPlanet",         "symbol",
    "nature",           "colour",       "typeOfSign",          "gender",               "bestPeriodOfActivity",
    "barrenOrFruitful", "caste",        "position",            "constituentCharacter", "luckyDays",
    "luckyNumbers",     "bestDirection", "luckyColours",       "luckyGemstone",        "partOfTheBody",
    "physique",         "looks",        "natureText",          "careerAndFinance",     "loveAndDomesticLife",
    "health",           "compatibleWith", "notCompatibleWith"};

namespace {

template <std::size_t N>
json IsoArray(const std::array<LocalTime, N>& times)
{
    json out = json::array();
    for (const LocalTime t : times)
        out.push_back(IsoText(t));
    return out;
}

} // namespace

json ChartToJson(const ChartResult& chart)
{
    json details = json::object();
    for (std::size_t c = 0; c < kDetailKeys.size(); ++c)
        details[kDetailKeys[c]] = chart.bhavaLagnaDetails[c];

    return json{
        {"bodyText", chart.bodyText},
        {"bodyLongitude", chart.bodyLongitude},
        {"retrograde", chart.retrograde},
        {"bodyLabels", chart.bodyLabels},
        {"sunrise", IsoArray(chart.sunrise)},
        {"sunset", IsoArray(chart.sunset)},
        {"substitutedSunTimes", chart.substitutedSunTimes},
        {"birthInstant", IsoText(chart.birthInstant)},
        {"referenceSunrise", IsoText(chart.referenceSunrise)},
        {"minutesFromSunrise", chart.minutesFromSunrise},
        {"sunAtSunrise", chart.sunAtSunrise},
        {"ghatiLagna", chart.ghatiLagna},
        {"horaLagna", chart.horaLagna},
        {"bhavaLagna", chart.bhavaLagna},
        {"ghatiLagnaText", chart.ghatiLagnaText},
        {"horaLagnaText", chart.horaLagnaText},
        {"bhavaLagnaText", chart.bhavaLagnaText},
        {"bhavaLagnaSign", chart.bhavaLagnaSign},
        {"arudhaSign", chart.arudhaSign},
        {"signCellText", chart.signCellText},
        {"markerCellText", chart.markerCellText},
        {"bhavaLagnaDetails", std::move(details)},
    };
}

std::variant<BirthData, std::string> ValidateBirth(const BirthFields& f)
{
    if (f.year < 1901 || f.year > 2050)
        return std::string("the year must lie between 1901 and 2050");
    if (f.month < 1 || f.month > 12)
        return std::string("the month must lie between 1 and 12");
    if (f.day < 1 || f.day > 31)
        return std::string("the day must lie between 1 and 31");
    if (f.hour < 0 || f.hour > 23 || f.minute < 0 || f.minute > 59 || f.second < 0 || f.second > 59)
        return std::string("the time must lie between 0:0:0 and 23:59:59");
    const std::optional<ZonePair> zone = Zone_Calculation(f.zone);
    if (!zone)
        return std::string("the zone must be a list position from 0 to 70 (see --zones)");

    FormEntries entries;
    entries.name = f.name;
    entries.lonDegrees = f.lonDegrees;
    entries.lonMinutes = f.lonMinutes;
    entries.latDegrees = f.latDegrees;
    entries.latMinutes = f.latMinutes;
    entries.monthPosition = f.month - 1;
    entries.dayPosition = f.day - 1;
    entries.year = f.year;
    if (const auto failure = Input_Validation(entries))
        return failure->message;

    FormSelections selections;
    selections.hour = f.hour;
    selections.minute = f.minute;
    selections.second = f.second;
    selections.latSouth = f.south;
    selections.lonEast = f.east;
    selections.dst = f.dst;
    selections.city = f.city;
    selections.state = f.state;
    selections.country = f.country;
    if (auto birth = BuildBirthData(entries, selections, *zone))
        return std::move(*birth);
    return std::string("the birth data do not form a valid date and time");
}

namespace {

// Reads one key of a batch line into `out`; gives the message when it is missing or mistyped.
std::optional<std::string> ReadKey(const json& line, const char* key, int& out)
{
    const auto it = line.find(key);
    if (it == line.end())
        return std::string("missing key \"") + key + "\"";
    if (!it->is_number_integer())
        return std::string("key \"") + key + "\" must be a whole number";
    const auto value = it->get<long long>();
    if (value < -100000 || value > 100000)
        return std::string("key \"") + key + "\" is out of range";
    out = static_cast<int>(value);
    return std::nullopt;
}

std::optional<std::string> ReadKey(const json& line, const char* key, bool& out)
{
    const auto it = line.find(key);
    if (it == line.end())
        return std::string("missing key \"") + key + "\"";
    if (!it->is_boolean())
        return std::string("key \"") + key + "\" must be true or false";
    out = it->get<bool>();
    return std::nullopt;
}

// Coordinates go through the form's checks as the text of their box: a whole number or a text.
std::optional<std::string> ReadKey(const json& line, const char* key, std::string& out)
{
    const auto it = line.find(key);
    if (it == line.end())
        return std::string("missing key \"") + key + "\"";
    if (it->is_string())
        out = it->get<std::string>();
    else if (it->is_number_integer())
        out = std::to_string(it->get<long long>());
    else
        return std::string("key \"") + key + "\" must be a whole number or a text";
    return std::nullopt;
}

std::optional<std::string> ReadOptionalText(const json& line, const char* key, std::string& out)
{
    const auto it = line.find(key);
    if (it == line.end())
        return std::nullopt;
    if (!it->is_string())
        return std::string("key \"") + key + "\" must be a text";
    out = it->get<std::string>();
    return std::nullopt;
}

} // namespace

std::variant<BirthData, std::string> BirthFromJson(const json& line)
{
    if (!line.is_object())
        return std::string("a line must be a JSON object");
    BirthFields f;
    {
        const auto it = line.find("name");
        if (it == line.end())
            return std::string("missing key \"name\"");
        if (!it->is_string())
            return std::string("key \"name\" must be a text");
        f.name = it->get<std::string>();
    }
    for (const auto& error : {ReadKey(line, "year", f.year), ReadKey(line, "month", f.month),
                              ReadKey(line, "day", f.day), ReadKey(line, "hour", f.hour),
                              ReadKey(line, "minute", f.minute), ReadKey(line, "second", f.second),
                              ReadKey(line, "latDeg", f.latDegrees), ReadKey(line, "latMin", f.latMinutes),
                              ReadKey(line, "south", f.south), ReadKey(line, "lonDeg", f.lonDegrees),
                              ReadKey(line, "lonMin", f.lonMinutes), ReadKey(line, "east", f.east),
                              ReadKey(line, "zone", f.zone), ReadKey(line, "dst", f.dst),
                              ReadOptionalText(line, "city", f.city), ReadOptionalText(line, "state", f.state),
                              ReadOptionalText(line, "country", f.country)}) {
        if (error)
            return *error;
    }
    return ValidateBirth(f);
}

} // namespace tarameru::cli
