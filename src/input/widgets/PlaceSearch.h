#pragma once
// The place search behind the form's "Click for Latitude & Longitude" button: it takes the search
// text ("Pune Maharashtra India Latitude Longitude") and lets the user read the coordinates of the
// place. This one opens a map search for the text in the default browser.
#include <QString>
#include <QUrl>

namespace tarameru {

// The map search address for a search text. The text travels as one percent-encoded query value,
// so blanks, "&", "#", "?" and non-ASCII letters cannot change the address.
QUrl PlaceSearchUrl(const QString& searchText);

// Opens the map search through the platform's browser seam; reports nothing.
void SearchPlace(const QString& searchText);

} // namespace tarameru
