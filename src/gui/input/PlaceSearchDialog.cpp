/*
 * Builds the offline place search dialog and explains, for the selected match, how the birth time
 * falls on that place's clocks. The constructor runs the gazetteer search once, keeps the ranked
 * matches in `places` and lists them in the same order, so a list row number is also an index into
 * `places`. Selecting a row runs showZoneOfSelection, which reads the zone through chosenPlace and
 * chosenZone. With no gazetteer or no match, the constructor returns early and `places` stays
 * empty, so chosenPlace and chosenZone give nothing.
 */
#include "gui/input/PlaceSearchDialog.h"

#include "gui/common/Look.h"
#include "core/format/Position.h"
#include "core/input/InputRules.h"
#include "core/input/TimeZones.h"
#include "gui/input/InputTexts.h"
#include "gui/input/PlaceSearch.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace tarameru {

namespace {

// A string_view need not end in a null character, so its length is passed explicitly.
QString fromUtf8View(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString quoted(const QString& text)
{
    return QLatin1Char('"') + text + QLatin1Char('"');
}

// The sign flags differ: LatitudeText gets the negative flag as it is, while LongitudeText gets
// its inverse.
QString coordinatesText(const GazetteerPlace& place, bool latitude)
{
    const DegreesMinutes dm = ToDegreesMinutes(latitude ? place.latitude : place.longitude);
    return fromUtf8View(latitude ? LatitudeText(dm.degrees, dm.minutes, dm.negative)
                      : LongitudeText(dm.degrees, dm.minutes, !dm.negative));
}

} // namespace

// The query is moved into the member because the button lambda and the zone reading use it after
// the constructor returns.
PlaceSearchDialog::PlaceSearchDialog(Platform& platform, const Gazetteer* gazetteer, PlaceQuery placeQuery,
                                     QWidget* parent)
    : QDialog(parent)
    , query(std::move(placeQuery))
{
    setObjectName(QStringLiteral("frmPlaceSearch"));
    setWindowTitle(tr("Latitude & Longitude"));
    applyLook(*this);

    lblHeading = new QLabel(this);
    lblHeading->setObjectName(QStringLiteral("lblHeading"));
    lblHeading->setWordWrap(true);
    lblHeading->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    lstPlaces = new QTreeWidget(this);
    lstPlaces->setObjectName(QStringLiteral("lstPlaces"));
    lstPlaces->setRootIsDecorated(false);
    lstPlaces->setUniformRowHeights(true);
    lstPlaces->setSelectionMode(QAbstractItemView::SingleSelection);
    lstPlaces->setHeaderLabels({tr("City"), tr("State"), tr("Country"), tr("Latitude"), tr("Longitude"), tr("Time zone")});

    lblZone = new QLabel(this);
    lblZone->setObjectName(QStringLiteral("lblZone"));
    lblZone->setWordWrap(true);
    // Three lines of room are kept so the label does not change height as the zone explanation for
    // each selection gets longer or shorter.
    lblZone->setMinimumHeight(3 * fontMetrics().lineSpacing());
    lblZone->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    cmdUse = new QPushButton(tr("Use this place"), this);
    cmdUse->setObjectName(QStringLiteral("cmdUse"));
    cmdWeb = new QPushButton(tr("Search the web"), this);
    cmdWeb->setObjectName(QStringLiteral("cmdWeb"));
    cmdCancel = new QPushButton(tr("Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdUse);
    buttons->addWidget(cmdWeb);
    buttons->addWidget(cmdCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblHeading);
    layout->addWidget(lstPlaces, 1);
    layout->addWidget(lblZone);
    layout->addLayout(buttons);

    connect(cmdUse, &QPushButton::clicked, this, &QDialog::accept);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    // `platform` is captured by reference, which relies on it outliving the dialog. done() closes
    // with kSearchedWeb rather than Accepted, so the form takes no place.
    connect(cmdWeb, &QPushButton::clicked, this, [this, &platform] {
        searchPlace(platform, query.searchText);
        done(kSearchedWeb);
    });
    connect(lstPlaces, &QTreeWidget::itemDoubleClicked, this, &QDialog::accept);
    connect(lstPlaces, &QTreeWidget::currentItemChanged, this, &PlaceSearchDialog::showZoneOfSelection);

    // The heading quotes the trimmed city that was searched, while the web branch quotes the full
    // search text that the map search receives.
    const QString city = quoted(fromUtf8View(TrimBlanks(query.city)));
    // Without a gazetteer the list, zone text and "Use this place" are hidden, and the web search
    // becomes the default button.
    if (!gazetteer) {
        lblHeading->setText(
            tr("The offline place list is not installed on this computer (Debian package libgeonames0), "
               "so the place can only be looked up on the web. \"Search the web\" opens a map search "
               "for %1; type the latitude and longitude it shows into the form.")
                .arg(quoted(query.searchText)));
        lstPlaces->hide();
        lblZone->hide();
        cmdUse->hide();
        cmdWeb->setDefault(true);
        resize(560, 160);
        return;
    }

    // The gazetteer is used only here; the typed state and country only order the cities that
    // FindCities returns for the city name.
    places = RankPlaces(gazetteer->FindCities(query.city), query.city, query.state, query.country);
    if (places.empty()) {
        lblHeading->setText(tr("No place named %1 is in the offline place list. \"Search the web\" opens "
                               "a map search for it; type the latitude and longitude it shows into the form.")
                                .arg(city));
        lstPlaces->hide();
        lblZone->hide();
        // Here "Use this place" stays visible but disabled.
        cmdUse->setEnabled(false);
        cmdWeb->setDefault(true);
        resize(560, 160);
        return;
    }

    lblHeading->setText(tr("Places named %1 in the offline place list, best match first. Pick the "
                           "birthplace and press \"Use this place\" to fill in its coordinates and time zone.")
                            .arg(city));
    // Items are added in the order of `places`; chosenPlace depends on this to map a row back to
    // its match.
    for (const GazetteerPlace& place : places) {
        lstPlaces->addTopLevelItem(new QTreeWidgetItem(
            QStringList{fromUtf8View(place.name), fromUtf8View(place.state), fromUtf8View(place.country), coordinatesText(place, true),
                        coordinatesText(place, false), fromUtf8View(place.timeZone)}));
    }
    // Each column as wide as its widest text, with a little room between columns.
    for (int column = 0; column < lstPlaces->columnCount(); ++column) {
        lstPlaces->resizeColumnToContents(column);
        // 12 pixels are added after fitting each column to its content.
        lstPlaces->setColumnWidth(column, lstPlaces->columnWidth(column) + 12);
    }
    // Making the first row current fires currentItemChanged, so the zone text and the state of
    // "Use this place" are set before the dialog is shown.
    lstPlaces->setCurrentItem(lstPlaces->topLevelItem(0));
    cmdUse->setDefault(true);
    lstPlaces->setFocus(Qt::OtherFocusReason);
    resize(800, 340);
}

std::optional<GazetteerPlace> PlaceSearchDialog::chosenPlace() const
{
    // With no current item, indexOfTopLevelItem gives -1, which the bounds check turns into
    // nothing.
    const int row = lstPlaces->indexOfTopLevelItem(lstPlaces->currentItem());
    if (row < 0 || static_cast<std::size_t>(row) >= places.size())
        return std::nullopt;
    return places[static_cast<std::size_t>(row)];
}

std::optional<ZoneChoice> PlaceSearchDialog::chosenZone() const
{
    const auto place = chosenPlace();
    if (!place)
        return std::nullopt;
    // The clock is read again on every call, from the selected place's zone at the form's birth
    // time, and ChooseZone turns that reading into a zone row and a daylight-saving box.
    return ChooseZone(readLocalClock(place->timeZone, query.birth), place->timeZone, query.birth);
}

void PlaceSearchDialog::showZoneOfSelection()
{
    const auto place = chosenPlace();
    const auto zone = chosenZone();
    // "Use this place" is enabled only while a match is selected.
    cmdUse->setEnabled(place.has_value());
    if (!place || !zone) {
        lblZone->clear();
        return;
    }
    // A notice from ChooseZone takes the place of the usual explanation.
    if (zone->notice) {
        lblZone->setText(noticeText(*zone->notice));
        return;
    }
    const LocalClock clock = readLocalClock(place->timeZone, query.birth);
    // A choice without a box value is described as clearing it, and a choice without a row is
    // described as the default zone.
    const bool dst = zone->dst.value_or(false);
    const QString row = zoneRowText(zone->zoneRow.value_or(kDefaultTimeZone));
    const QString moment = fromUtf8View(MomentText(query.birth));
    const QString offset = fromUtf8View(OffsetText(clock.first.offsetSecondsEast));
    // The sentence follows the first reading. For a time the clocks showed twice, that reading is
    // the earlier one; for a time they skipped, it is the reading a day before.
    const QString clocks =
        clock.first.daylightSaving
            ? tr("At the birth time on the form (%1) the clocks of %2 were %3 from Universal Time, with daylight "
                 "saving.")
                  .arg(moment, fromUtf8View(place->timeZone), offset)
            : tr("At the birth time on the form (%1) the clocks of %2 were %3 from Universal Time.")
                  .arg(moment, fromUtf8View(place->timeZone), offset);
    const QString choice = dst ? tr("\"Use this place\" selects the zone %1 and ticks \"Daylight Saving Time\".")
                                     .arg(quoted(row))
                               : tr("\"Use this place\" selects the zone %1 and clears \"Daylight Saving Time\".")
                                     .arg(quoted(row));
    lblZone->setText(clocks + QLatin1Char(' ') + choice);
}

} // namespace tarameru
