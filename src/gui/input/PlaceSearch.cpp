#include "gui/input/PlaceSearch.h"

#include "gui/common/Platform.h"

#include <QByteArray>
#include <QDateTime>
#include <QTimeZone>

#include <algorithm>
#include <vector>

namespace tarameru {

namespace {
constexpr const char* kMapSearch = "https://www.openstreetmap.org/search?query=";
} // namespace

QUrl placeSearchUrl(const QString& searchText)
{
    const QByteArray encoded = QByteArray(kMapSearch) + QUrl::toPercentEncoding(searchText);
    return QUrl::fromEncoded(encoded, QUrl::StrictMode);
}

void searchPlace(Platform& platform, const QString& searchText)
{
    platform.openUrl(placeSearchUrl(searchText));
}

LocalClock readLocalClock(std::string_view ianaZone, const CivilTime& local)
{
    LocalClock clock; // UnknownZone
    if (ianaZone.empty() || !IsValidDate(local.year, local.month, local.day))
        return clock;
    const QTimeZone zone(QByteArray(ianaZone.data(), static_cast<qsizetype>(ianaZone.size())));
    if (!zone.isValid())
        return clock;

    // The wall-clock reading counted in seconds as if it were UT. An instant u (UT) shows the
    // reading when u + offset(u) = wall, so every offset the zone had near that time is tried:
    // none that fits means the clocks skipped the reading, two mean they showed it twice.
    const qint64 wall =
        QDateTime(QDate(local.year, local.month, local.day), QTime(local.hour, local.minute, local.second),
                  QTimeZone::utc())
            .toSecsSinceEpoch();
    const auto readingAt = [&zone](qint64 utc) {
        const QDateTime at = QDateTime::fromSecsSinceEpoch(utc, QTimeZone::utc());
        return ClockReading{zone.offsetFromUtc(at), zone.standardTimeOffset(at), zone.isDaylightTime(at)};
    };
    // A day either side of the reading lies outside any offset (at most 14 hours) of it.
    constexpr qint64 kDay = 86400;
    const ClockReading before = readingAt(wall - kDay);
    const ClockReading after = readingAt(wall + kDay);

    std::vector<qint64> instants;
    for (const int offset : {before.offsetSecondsEast, readingAt(wall).offsetSecondsEast, after.offsetSecondsEast}) {
        const qint64 utc = wall - offset;
        if (readingAt(utc).offsetSecondsEast == offset && std::find(instants.begin(), instants.end(), utc) == instants.end())
            instants.push_back(utc);
    }
    std::sort(instants.begin(), instants.end());

    if (instants.empty()) {
        clock.kind = LocalClock::Kind::Skipped;
        clock.first = before;
        clock.second = after;
    } else if (instants.size() == 1) {
        clock.kind = LocalClock::Kind::Single;
        clock.first = readingAt(instants.front());
    } else {
        clock.kind = LocalClock::Kind::Repeated;
        clock.first = readingAt(instants.front());
        clock.second = readingAt(instants.back());
    }
    return clock;
}

} // namespace tarameru
