/*
 * Builds the map search address by appending the percent-encoded search text to a fixed query
 * prefix, and asks the current platform to open it.
 */
#include "input/widgets/PlaceSearch.h"

#include "app/Platform.h"

namespace tarameru {

namespace {
constexpr const char* kMapSearch = "https://www.openstreetmap.org/search?query=";
} // namespace

QUrl PlaceSearchUrl(const QString& searchText)
{
    const QByteArray encoded = QByteArray(kMapSearch) + QUrl::toPercentEncoding(searchText);
    return QUrl::fromEncoded(encoded, QUrl::StrictMode);
}

void SearchPlace(const QString& searchText)
{
    CurrentPlatform().OpenUrl(PlaceSearchUrl(searchText));
}

} // namespace tarameru
