#pragma once
// The core's input texts that the windows show, translated: the messages of the birth data checks
// and the notices of the place search (core/input/Messages.h), and the rows of the time zone list (core/input/TimeZones.h).
//
// lupdate only sees texts written in the windows' sources, so each English text is written here a
// second time, as the source text of its translation (contexts "Message", "Notice" and "TimeZone"); a test
// keeps these copies equal to the core's texts, so the two cannot drift apart.
#include "core/input/Messages.h"
#include "core/input/TimeZones.h"

#include <QString>

#include <array>

namespace tarameru {

// The English source texts: by MessageId value, and by zone row.
const std::array<const char*, kMessageIdCount>& messageSources();
const std::array<const char*, kTimeZoneCount>& zoneRowSources();
const std::array<const char*, kNoticeIdCount>& noticeSources();

// Translated.
QString messageText(MessageId id);
QString zoneRowText(int row);
// The notice's template translated, its %1, %2 … filled with the arguments in order.
QString noticeText(const Notice& notice);

} // namespace tarameru
