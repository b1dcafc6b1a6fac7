#include "gui/common/RecordTexts.h"

#include <QCoreApplication>

namespace tarameru {

namespace {

constexpr const char* kMonthContext = "Month";
constexpr std::array<const char*, 12> kMonthNames{
    QT_TRANSLATE_NOOP("Month", "January"),   QT_TRANSLATE_NOOP("Month", "February"),
    QT_TRANSLATE_NOOP("Month", "March"),     QT_TRANSLATE_NOOP("Month", "April"),
    QT_TRANSLATE_NOOP("Month", "May"),       QT_TRANSLATE_NOOP("Month", "June"),
    QT_TRANSLATE_NOOP("Month", "July"),      QT_TRANSLATE_NOOP("Month", "August"),
    QT_TRANSLATE_NOOP("Month", "September"), QT_TRANSLATE_NOOP("Month", "October"),
    QT_TRANSLATE_NOOP("Month", "November"),  QT_TRANSLATE_NOOP("Month", "December"),
};

constexpr const char* kBodyContext = "PlanetTable";
constexpr std::array<const char*, kBodyCount> kBodyCaptions{
    QT_TRANSLATE_NOOP("PlanetTable", "Surya/Sun"),       QT_TRANSLATE_NOOP("PlanetTable", "Chandra/Moon"),
    QT_TRANSLATE_NOOP("PlanetTable", "Budha/Mercury"),   QT_TRANSLATE_NOOP("PlanetTable", "Shukra/Venus"),
    QT_TRANSLATE_NOOP("PlanetTable", "Mangala/Mars"),    QT_TRANSLATE_NOOP("PlanetTable", "Guru/Jupiter"),
    QT_TRANSLATE_NOOP("PlanetTable", "Shani/Saturn"),    QT_TRANSLATE_NOOP("PlanetTable", "Rahu/North Node"),
    QT_TRANSLATE_NOOP("PlanetTable", "Ketu/South node"), QT_TRANSLATE_NOOP("PlanetTable", "Asc/Lagna"),
};

constexpr const char* kCellContext = "ChartCell";
constexpr std::array<const char*, kBodyCount> kCellNames{
    QT_TRANSLATE_NOOP("ChartCell", "Sun"),     QT_TRANSLATE_NOOP("ChartCell", "Moon"),
    QT_TRANSLATE_NOOP("ChartCell", "Mercury"), QT_TRANSLATE_NOOP("ChartCell", "Venus"),
    QT_TRANSLATE_NOOP("ChartCell", "Mars"),    QT_TRANSLATE_NOOP("ChartCell", "Jupiter"),
    QT_TRANSLATE_NOOP("ChartCell", "Saturn"),  QT_TRANSLATE_NOOP("ChartCell", "Rahu"),
    QT_TRANSLATE_NOOP("ChartCell", "Ketu"),    QT_TRANSLATE_NOOP("ChartCell", "Asc"),
};
// After a retrograde planet's name, blanks included.
constexpr const char* kRetrogradeMark = QT_TRANSLATE_NOOP("ChartCell", " (R) ");
// The marker of the Bhava Lagna's sign.
constexpr const char* kBhavaLagnaMark = QT_TRANSLATE_NOOP("ChartCell", "BL");

constexpr const char* kPositionSignContext = "PositionSign";
constexpr std::array<const char*, kSignCount> kPositionSigns{
    QT_TRANSLATE_NOOP("PositionSign", "Ari"), QT_TRANSLATE_NOOP("PositionSign", "Tau"),
    QT_TRANSLATE_NOOP("PositionSign", "Gem"), QT_TRANSLATE_NOOP("PositionSign", "Can"),
    QT_TRANSLATE_NOOP("PositionSign", "Leo"), QT_TRANSLATE_NOOP("PositionSign", "Vir"),
    QT_TRANSLATE_NOOP("PositionSign", "Lib"), QT_TRANSLATE_NOOP("PositionSign", "Sco"),
    QT_TRANSLATE_NOOP("PositionSign", "Sag"), QT_TRANSLATE_NOOP("PositionSign", "Cap"),
    QT_TRANSLATE_NOOP("PositionSign", "Aqu"), QT_TRANSLATE_NOOP("PositionSign", "Pis"),
};

constexpr const char* kHemisphereContext = "Hemisphere";
constexpr std::array<const char*, 4> kHemispheres{
    QT_TRANSLATE_NOOP("Hemisphere", "N"), QT_TRANSLATE_NOOP("Hemisphere", "S"),
    QT_TRANSLATE_NOOP("Hemisphere", "E"), QT_TRANSLATE_NOOP("Hemisphere", "W"),
};

} // namespace

const std::array<const char*, kBodyCount>& cellNameSources()
{
    return kCellNames;
}

const char* retrogradeMarkSource()
{
    return kRetrogradeMark;
}

const char* bhavaLagnaMarkSource()
{
    return kBhavaLagnaMark;
}

const std::array<const char*, kSignCount>& positionSignSources()
{
    return kPositionSigns;
}

const std::array<const char*, 4>& hemisphereSources()
{
    return kHemispheres;
}

CatalogueChartWords::CatalogueChartWords()
{
    const auto translated = [](const char* context, const char* source) {
        return QCoreApplication::translate(context, source);
    };
    for (std::size_t body = 0; body < kCellNames.size(); ++body)
        chartWords.bodyNames[body] = keep(translated(kCellContext, kCellNames[body]));
    for (std::size_t body = 0; body < kBodyCaptions.size(); ++body)
        chartWords.bodyCaptions[body] = keep(translated(kBodyContext, kBodyCaptions[body]));
    chartWords.retrogradeMark = keep(translated(kCellContext, kRetrogradeMark));
    chartWords.bhavaLagnaMark = keep(translated(kCellContext, kBhavaLagnaMark));
    for (std::size_t sign = 0; sign < kPositionSigns.size(); ++sign)
        chartWords.positionSigns[sign] = keep(translated(kPositionSignContext, kPositionSigns[sign]));
    for (std::size_t month = 0; month < kMonthNames.size(); ++month)
        chartWords.monthNames[month] = keep(translated(kMonthContext, kMonthNames[month]));
    for (std::size_t side = 0; side < kHemispheres.size(); ++side)
        chartWords.hemispheres[side] = keep(translated(kHemisphereContext, kHemispheres[side]));
}

std::string_view CatalogueChartWords::keep(const QString& text)
{
    return texts.emplace_back(text.toStdString());
}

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
    if (month < 1 || month > 12)
        return {};
    return QCoreApplication::translate(kMonthContext, kMonthNames[static_cast<std::size_t>(month - 1)]);
}

QString bodyCaption(int body)
{
    if (body < 0 || body >= kBodyCount)
        return {};
    return QCoreApplication::translate(kBodyContext, kBodyCaptions[static_cast<std::size_t>(body)]);
}

} // namespace tarameru
