#pragma once
// The place search dialog of the input form's lookup button. It searches the offline gazetteer for
// the typed city, lists the matches best first (the typed state and country rank them) with their
// state, country, coordinates and time zone, and says for the selected match which zone row and
// daylight-saving box the birth time on the form takes there. Its buttons:
//   "Use this place"  closes with Accepted; the form then takes chosenPlace and chosenZone.
//   "Search the web"  opens the map search for the search text and closes with kSearchedWeb.
//   "Cancel"          closes with Rejected.
// Without a gazetteer (the library is not installed) it offers the web search alone and says so.
// The dialog changes nothing outside itself but opening the web search.
//
// Controls carry their names as objectName: lblHeading, lstPlaces, lblZone, cmdUse, cmdWeb,
// cmdCancel.
#include "core/base/CalendarTime.h"
#include "core/input/Gazetteer.h"

#include <QDialog>
#include <QString>

#include <optional>
#include <string>
#include <vector>

class QLabel;
class QPushButton;
class QTreeWidget;

namespace tarameru {

class Platform;

// What the form hands to the search: the place boxes as typed, the search text for the web and the
// birth date and time on the form.
struct PlaceQuery {
    std::string city;
    std::string state;
    std::string country;
    QString searchText;
    CivilTime birth;
};

class PlaceSearchDialog : public QDialog {
    Q_OBJECT
public:
    static constexpr int kSearchedWeb = 2; // result code after "Search the web"

    // `gazetteer` may be null (not installed); it is used only while the constructor runs. The web
    // search opens through `platform`, which outlives the dialog.
    PlaceSearchDialog(Platform& platform, const Gazetteer* gazetteer, PlaceQuery query, QWidget* parent = nullptr);

    // The matches as listed, best first.
    const std::vector<GazetteerPlace>& matches() const { return places; }
    // The selected match, if any.
    std::optional<GazetteerPlace> chosenPlace() const;
    // The zone row and box of the selected match at the birth time (nothing selected: nothing).
    std::optional<ZoneChoice> chosenZone() const;

private:
    void showZoneOfSelection();

    PlaceQuery query;
    std::vector<GazetteerPlace> places;
    QLabel* lblHeading = nullptr;
    QTreeWidget* lstPlaces = nullptr;
    QLabel* lblZone = nullptr;
    QPushButton* cmdUse = nullptr;
    QPushButton* cmdWeb = nullptr;
    QPushButton* cmdCancel = nullptr;
};

} // namespace tarameru
