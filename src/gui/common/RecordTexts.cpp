/*
 * Holds the English source texts of the month names and the planet-table row captions, each
 * wrapped in QT_TRANSLATE_NOOP so that lupdate extracts it, and translates them at run time. The
 * context passed to translate must match the one given to QT_TRANSLATE_NOOP, or the lookup misses
 * and the English text comes back.
 */
#include "gui/common/RecordTexts.h"

#include <QCoreApplication>

namespace tarameru {

namespace {

constexpr const char* kMonthContext = "Month";
// Ordered January to December, so monthName indexes it with month − 1.
constexpr std::array<const char*, 12> kMonthNames{
    QT_TRANSLATE_NOOP("Month", "January"),   QT_TRANSLATE_NOOP("Month", "February"),
    QT_TRANSLATE_NOOP("Month", "March"),     QT_TRANSLATE_NOOP("Month", "April"),
    QT_TRANSLATE_NOOP("Month", "May"),       QT_TRANSLATE_NOOP("Month", "June"),
    QT_TRANSLATE_NOOP("Month", "July"),      QT_TRANSLATE_NOOP("Month", "August"),
    QT_TRANSLATE_NOOP("Month", "September"), QT_TRANSLATE_NOOP("Month", "October"),
    QT_TRANSLATE_NOOP("Month", "November"),  QT_TRANSLATE_NOOP("Month", "December"),
};

constexpr const char* kBodyContext = "PlanetTable";
// In the core's body order, so bodyCaption indexes it directly by body index.
constexpr std::array<const char*, kBodyCount> kBodyCaptions{
    QT_TRANSLATE_NOOP("PlanetTable", "Surya/Sun"),       QT_TRANSLATE_NOOP("PlanetTable", "Chandra/Moon"),
    QT_TRANSLATE_NOOP("PlanetTable", "Budha/Mercury"),   QT_TRANSLATE_NOOP("PlanetTable", "Shukra/Venus"),
    QT_TRANSLATE_NOOP("PlanetTable", "Mangala/Mars"),    QT_TRANSLATE_NOOP("PlanetTable", "Guru/Jupiter"),
    QT_TRANSLATE_NOOP("PlanetTable", "Shani/Saturn"),    QT_TRANSLATE_NOOP("PlanetTable", "Rahu/North Node"),
    QT_TRANSLATE_NOOP("PlanetTable", "Ketu/South node"), QT_TRANSLATE_NOOP("PlanetTable", "Asc/Lagna"),
};

} // namespace

// The raw arrays are exposed so that a test can compare them with the core's records.
const std::array<const char*, 12>& monthNameSources()
{
    return kMonthNames;
}

const std::array<const char*, kBodyCount>& bodyCaptionSources()
{
    return kBodyCaptions;
}

QString monthName(int month)
{
    // Out-of-range months, including 0, give an empty string instead of reading outside the array;
    // for example, month 3 reads index 2, March.
    if (month < 1 || month > 12)
        return {};
    return QCoreApplication::translate(kMonthContext, kMonthNames[static_cast<std::size_t>(month - 1)]);
}

QString bodyCaption(int body)
{
    // Follows the same bounds rule as monthName: any index outside 0 … kBodyCount − 1 gives an
    // empty string.
    if (body < 0 || body >= kBodyCount)
        return {};
    return QCoreApplication::translate(kBodyContext, kBodyCaptions[static_cast<std::size_t>(body)]);
}

} // namespace tarameru
