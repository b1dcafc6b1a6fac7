#pragma once
// The place search behind the form's "Click for Latitude & Longitude" button, in two parts:
// the map search on the web for the search text ("Pune Maharashtra India Latitude Longitude"),
// and the reading of a place's clocks at the birth moment from the system's time zone database,
// which the offline search (PlaceSearchDialog) uses to choose the zone and the daylight-saving box.
#include "core/base/CalendarTime.h"
#include "core/input/Gazetteer.h"

#include <QString>
#include <QUrl>

#include <string_view>

namespace tarameru {

class Platform;

// The map search address for a search text. The text travels as one percent-encoded query value,
// so blanks, "&", "#", "?" and non-ASCII letters cannot change the address.
QUrl placeSearchUrl(const QString& searchText);

// Opens the map search through the platform's browser seam; reports nothing.
void searchPlace(Platform& platform, const QString& searchText);

// How the local date and time `local` fell on the clocks of the IANA zone `ianaZone`, from the
// system's time zone database (QTimeZone, history included): the offset from UT, the standard
// offset and whether daylight saving was in force, and whether the clocks skipped that time
// (put forward over it) or showed it twice (put back over it). UnknownZone when the database
// lacks the zone or the date does not exist. Transitions are taken to be more than a day apart.
LocalClock readLocalClock(std::string_view ianaZone, const CivilTime& local);

} // namespace tarameru
