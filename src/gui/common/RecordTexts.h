#pragma once
// The core's record names that the windows show, translated: the month names of the form's month
// list, the row captions of the result window's planet table, and the words of the chart (the
// bodies in its cells, the marks, the signs of the position texts, the hemispheres).
//
// lupdate only sees texts written in the windows' sources, so each text is written here a second
// time, in the core's order, as the source text of its translation (contexts "Month" and
// "PlanetTable"); a test keeps these copies equal to core/base/Records.h.
#include "core/base/Records.h"
#include "core/content/ChartWords.h"

#include <QString>

#include <array>
#include <list>
#include <string>

namespace tarameru {

// The English source texts, by position (January first; by body index).
const std::array<const char*, 12>& monthNameSources();
const std::array<const char*, kBodyCount>& bodyCaptionSources();

// Translated: month 1 … 12, body index 0 … kBodyCount − 1.
QString monthName(int month);
QString bodyCaption(int body);

// The English source texts of the chart's words: the bodies as the chart's cells name them and
// the two marks (context "ChartCell"), the signs of the position texts ("PositionSign") and the
// hemisphere letters N, S, E, W ("Hemisphere").
const std::array<const char*, kBodyCount>& cellNameSources();
const char* retrogradeMarkSource();
const char* bhavaLagnaMarkSource();
const std::array<const char*, kSignCount>& positionSignSources();
const std::array<const char*, 4>& hemisphereSources();

// The chart's words as the installed catalogue translates them, for the functions of
// core/format/ChartInLanguage.h: with no catalogue they are the core's English words, and the
// chart's texts stay byte for byte as computed. (The full sign names and the captions of the
// readable chart are left empty: the windows take a sign's name from the sign table and have
// captions of their own.)
class CatalogueChartWords {
public:
    CatalogueChartWords();
    CatalogueChartWords(const CatalogueChartWords&) = delete;
    CatalogueChartWords& operator=(const CatalogueChartWords&) = delete;

    const ChartWords& words() const { return chartWords; }

private:
    std::string_view keep(const QString& text);

    std::list<std::string> texts; // the translated texts the words view; a list never moves them
    ChartWords chartWords{};
};

} // namespace tarameru
