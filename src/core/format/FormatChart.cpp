/*
 * Turns a computed chart and the birth record into the display texts of ChartTexts. For each body
 * it makes a short position, a label, and an entry in the cell of the sign the body occupies. It
 * also fills the marker cells, the three lagna positions and the birth details. BodyLabel builds
 * the one label that both the body table and the sign cells use.
 */
#include "core/format/ChartTexts.h"

#include "core/format/Position.h"

#include <string_view>

namespace tarameru {

namespace {
constexpr std::string_view kLineBreak = "\r\n";
}

// A retrograde body gets " (R) " appended with its trailing blank, e.g. "Mars (R) ".
std::string BodyLabel(Body body, bool retrograde)
{
    std::string label(NameOf(body));
    if (retrograde)
        label += " (R) ";
    return label;
}

ChartTexts FormatChart(const Chart& chart, const BirthData& birth)
{
    ChartTexts texts;
    for (const Body body : kBodies) {
        const std::size_t i = Index(body);
        texts.bodyText[i] = ShortPositionOf(chart.bodyLongitude[body]);
        texts.bodyLabels[i] = BodyLabel(body, chart.retrograde[body]);
        // A CRLF goes before every label, so any cell that holds a body starts with a line break,
        // and bodies in one sign follow kBodies order.
        std::string& cell = texts.signCellText[Index(chart.bodySign[body])];
        cell += kLineBreak;
        cell += texts.bodyLabels[i];
    }

    texts.ghatiLagnaText = ShortPositionOf(chart.ghatiLagna.longitude);
    texts.horaLagnaText = ShortPositionOf(chart.horaLagna.longitude);
    texts.bhavaLagnaText = ShortPositionOf(chart.bhavaLagna.longitude);

    for (const Sign sign : kSigns) {
        std::string& cell = texts.markerCellText[Index(sign)];
        // Each marker adds one line break, but only Bhava adds text ("BL"), so other markers leave
        // empty lines.
        for (const Marker marker : chart.markers[sign]) {
            cell += kLineBreak;
            if (marker == Marker::Bhava)
                cell += "BL";
        }
    }

    texts.nameText = birth.name;
    texts.dobText = DobText(birth.month, birth.day, birth.year);
    texts.tobText = TobText(birth.hour, birth.minute);
    texts.latitudeText = LatitudeText(birth.latDegrees, birth.latMinutes, birth.latSouth);
    texts.longitudeText = LongitudeText(birth.lonDegrees, birth.lonMinutes, birth.lonEast);
    texts.cityText = birth.city;
    texts.stateText = birth.state;
    texts.countryText = birth.country;

    texts.bhavaLagnaDetails = SignDetails(static_cast<int>(chart.bhavaLagna.sign));
    return texts;
}

} // namespace tarameru
