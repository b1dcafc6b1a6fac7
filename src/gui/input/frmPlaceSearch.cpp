/*
 * A dialog looks up the typed birth city in an offline gazetteer, ranks the matches against the
 * typed state and country, and lets the user pick one. The constructor ends in one of three
 * states: no gazetteer, no matches, or a list of matches with the first row selected. Picking a
 * row refreshes the time zone sentence through ShowZoneOfSelection. After the dialog is accepted,
 * the caller reads ChosenPlace and ChosenZone. The web button instead opens a map search and
 * closes the dialog with kSearchedWeb.
 */
#include "gui/input/frmPlaceSearch.h"

#include "gui/common/Look.h"
#include "core/base/Notation.h"
#include "core/input/InputRules.h"
#include "core/input/TimeZones.h"
#include "gui/input/PlaceSearch.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace tarameru {

namespace {

// Converts a UTF-8 view using its explicit size, so the view need not end in a null character.
QString Q(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString Quoted(const QString& text)
{
    return QLatin1Char('"') + text + QLatin1Char('"');
}

// Splits the place's latitude (when `latitude` is true) or longitude into degrees and minutes,
// then formats that with the matching notation function for its column.
QString CoordinatesText(const GazetteerPlace& place, bool latitude)
{
    const DegreesMinutes dm = ToDegreesMinutes(latitude ? place.latitude : place.longitude);
    return Q(latitude ? LatitudeText(dm.degrees, dm.minutes, dm.negative)
                      : LongitudeText(dm.degrees, dm.minutes, !dm.negative));
}

} // namespace

// The query is kept for the whole dialog: the web search reads searchText, and the zone sentence
// reads birth. `gazetteer` may be null and is used only here; the matches are copied into
// `places`.
frmPlaceSearch::frmPlaceSearch(const Gazetteer* gazetteer, PlaceQuery placeQuery, QWidget* parent)
    : QDialog(parent)
    , query(std::move(placeQuery))
{
    setObjectName(QStringLiteral("frmPlaceSearch"));
    setWindowTitle(QStringLiteral("Latitude & Longitude"));
    ApplyTarameruLook(*this);

    lblHeading = new QLabel(this);
    lblHeading->setObjectName(QStringLiteral("lblHeading"));
    lblHeading->setWordWrap(true);
    lblHeading->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    lstPlaces = new QTreeWidget(this);
    lstPlaces->setObjectName(QStringLiteral("lstPlaces"));
    lstPlaces->setRootIsDecorated(false);
    lstPlaces->setUniformRowHeights(true);
    lstPlaces->setSelectionMode(QAbstractItemView::SingleSelection);
    lstPlaces->setHeaderLabels({QStringLiteral("City"), QStringLiteral("State"), QStringLiteral("Country"),
                                QStringLiteral("Latitude"), QStringLiteral("Longitude"), QStringLiteral("Time zone")});

    lblZone = new QLabel(this);
    lblZone->setObjectName(QStringLiteral("lblZone"));
    lblZone->setWordWrap(true);
    // Keeps room for about three wrapped lines, so the zone sentence fits whatever its length.
    lblZone->setMinimumHeight(3 * fontMetrics().lineSpacing());
    lblZone->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    cmdUse = new QPushButton(QStringLiteral("Use this place"), this);
    cmdUse->setObjectName(QStringLiteral("cmdUse"));
    cmdWeb = new QPushButton(QStringLiteral("Search the web"), this);
    cmdWeb->setObjectName(QStringLiteral("cmdWeb"));
    cmdCancel = new QPushButton(QStringLiteral("Cancel"), this);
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
    // Closes with kSearchedWeb rather than accept or reject, so the caller can tell that a web
    // search was opened and nothing was chosen.
    connect(cmdWeb, &QPushButton::clicked, this, [this] {
        SearchPlace(query.searchText);
        done(kSearchedWeb);
    });
    connect(lstPlaces, &QTreeWidget::itemDoubleClicked, this, &QDialog::accept);
    // Every change of the current row refreshes the zone sentence and whether "Use this place" is
    // enabled.
    connect(lstPlaces, &QTreeWidget::currentItemChanged, this, &frmPlaceSearch::ShowZoneOfSelection);

    // The heading shows the city with blanks trimmed; the lookup below uses query.city as typed.
    const QString city = Quoted(Q(TrimBlanks(query.city)));
    // Without a gazetteer, `places` stays empty, so ChosenPlace and ChosenZone return nullopt even
    // if the dialog is accepted.
    if (!gazetteer) {
        lblHeading->setText(
            QStringLiteral("The offline place list is not installed on this computer (Debian package libgeonames0), "
                           "so the place can only be looked up on the web. \"Search the web\" opens a map search "
                           "for %1; type the latitude and longitude it shows into the form.")
                .arg(Quoted(query.searchText)));
        lstPlaces->hide();
        lblZone->hide();
        cmdUse->hide();
        cmdWeb->setDefault(true);
        resize(560, 160);
        return;
    }

    // The rows follow this ranked order, and the heading promises the best match first.
    places = RankPlaces(gazetteer->FindCities(query.city), query.city, query.state, query.country);
    // Here "Use this place" stays visible but is disabled, and `places` is empty.
    if (places.empty()) {
        lblHeading->setText(QStringLiteral("No place named %1 is in the offline place list. \"Search the web\" opens "
                                           "a map search for it; type the latitude and longitude it shows into the "
                                           "form.")
                                .arg(city));
        lstPlaces->hide();
        lblZone->hide();
        cmdUse->setEnabled(false);
        cmdWeb->setDefault(true);
        resize(560, 160);
        return;
    }

    lblHeading->setText(QStringLiteral("Places named %1 in the offline place list, best match first. Pick the "
                                       "birthplace and press \"Use this place\" to fill in its coordinates and time "
                                       "zone.")
                            .arg(city));
    // One row per place in the order of `places`; ChosenPlace relies on a row index being the
    // index into `places`.
    for (const GazetteerPlace& place : places) {
        lstPlaces->addTopLevelItem(new QTreeWidgetItem(
            QStringList{Q(place.name), Q(place.state), Q(place.country), CoordinatesText(place, true),
                        CoordinatesText(place, false), Q(place.timeZone)}));
    }
    // Each column as wide as its widest text, with a little room between columns.
    for (int column = 0; column < lstPlaces->columnCount(); ++column) {
        lstPlaces->resizeColumnToContents(column);
        // Adds 12 pixels to each fitted width.
        lstPlaces->setColumnWidth(column, lstPlaces->columnWidth(column) + 12);
    }
    // Selecting row 0 fires currentItemChanged, so the zone sentence is already filled when the
    // dialog first shows.
    lstPlaces->setCurrentItem(lstPlaces->topLevelItem(0));
    cmdUse->setDefault(true);
    lstPlaces->setFocus(Qt::OtherFocusReason);
    resize(800, 340);
}

// The current item's row is -1 when there is no current item. The bounds check also covers an
// empty list.
std::optional<GazetteerPlace> frmPlaceSearch::ChosenPlace() const
{
    const int row = lstPlaces->indexOfTopLevelItem(lstPlaces->currentItem());
    if (row < 0 || static_cast<std::size_t>(row) >= places.size())
        return std::nullopt;
    return places[static_cast<std::size_t>(row)];
}

// Reads the place's local clock at the form's birth moment; ChooseZone turns that into the zone
// row and daylight saving choice that "Use this place" applies.
std::optional<ZoneChoice> frmPlaceSearch::ChosenZone() const
{
    const auto place = ChosenPlace();
    if (!place)
        return std::nullopt;
    return ChooseZone(ReadLocalClock(place->timeZone, query.birth), place->timeZone, query.birth);
}

// Clears the sentence whenever no place or no zone can be found. A non-empty notice from
// ChooseZone is shown instead of the sentence.
void frmPlaceSearch::ShowZoneOfSelection()
{
    const auto place = ChosenPlace();
    const auto zone = ChosenZone();
    cmdUse->setEnabled(place.has_value());
    if (!place || !zone) {
        lblZone->clear();
        return;
    }
    if (!zone->notice.empty()) {
        lblZone->setText(Q(zone->notice));
        return;
    }
    const LocalClock clock = ReadLocalClock(place->timeZone, query.birth);
    const bool dst = zone->dst.value_or(false);
    // When ChooseZone picked no row, the sentence names kDefaultTimeZone's row.
    const TimeZoneRow& row = TimeZoneTable()[static_cast<std::size_t>(zone->zoneRow.value_or(kDefaultTimeZone))];
    // %3 and %4 come from the clock's first reading; %6 says whether the daylight saving box will
    // be ticked, which is treated as cleared when the choice has no dst value.
    lblZone->setText(QStringLiteral("At the birth time on the form (%1) the clocks of %2 were %3 from Universal Time%4. "
                                    "\"Use this place\" selects the zone %5 and %6 \"Daylight Saving Time\".")
                         .arg(Q(MomentText(query.birth)), Q(place->timeZone), Q(OffsetText(clock.first.offsetSecondsEast)),
                              clock.first.daylightSaving ? QStringLiteral(", with daylight saving") : QString(),
                              Quoted(Q(row.displayText)), dst ? QStringLiteral("ticks") : QStringLiteral("clears")));
}

} // namespace tarameru
