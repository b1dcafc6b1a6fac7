/*
 * Holds the English source texts of the form's check messages, the place search's notices and the
 * time zone list rows in arrays indexed by id or row, and translates them on request.
 * QT_TRANSLATE_NOOP only marks each literal for extraction under its context; the lookup happens
 * later in messageText, noticeText and zoneRowText, under a context string that must match the
 * macro's. The Sources functions hand out the untranslated arrays themselves. The position of each
 * text in its array must follow its enum value or list row, since every lookup is a plain index.
 */
#include "gui/input/InputTexts.h"

#include <QCoreApplication>

namespace tarameru {

namespace {

// This must spell the same context as the QT_TRANSLATE_NOOP calls in kMessages, because
// translate() finds a text by its context and source together.
constexpr const char* kMessageContext = "Message";
// By MessageId value; the texts keep the program's spacing and punctuation, double blanks included.
constexpr std::array<const char*, kMessageIdCount> kMessages{
    QT_TRANSLATE_NOOP("Message", "Please Enter only Letters"),
    QT_TRANSLATE_NOOP("Message", "Only Numbers Are Accepted"),
    QT_TRANSLATE_NOOP("Message", "Please Enter Name"),
    QT_TRANSLATE_NOOP("Message", "Please Enter Value Between 0 And 179 in the Degree of Longitude"),
    QT_TRANSLATE_NOOP("Message", "Please Enter Value Between 0 And 59 in the  Minute of Longitude"),
    QT_TRANSLATE_NOOP("Message", "Please Enter Value Between 0 And 89 in the Degree of Latitude"),
    QT_TRANSLATE_NOOP("Message", "Please Enter Value Between 0 And 59 in the  Minute of Latitude"),
    QT_TRANSLATE_NOOP("Message", "Please Enter Correct Date Or Month!"),
    QT_TRANSLATE_NOOP("Message", "Please Enter Correct Date Or Month !"),
    QT_TRANSLATE_NOOP("Message", "Please Enter City"),
    QT_TRANSLATE_NOOP("Message", "Please Enter State"),
    QT_TRANSLATE_NOOP("Message", "Please Enter Country"),
};

// This is the context of kNotices. Each %n placeholder is filled in order by noticeText from the
// notice's args.
constexpr const char* kNoticeContext = "Notice";
// By NoticeId value: the notices of the place search, with their %1, %2 … arguments.
constexpr std::array<const char*, kNoticeIdCount> kNotices{
    QT_TRANSLATE_NOOP("Notice", "The date of birth on the form, %1, does not exist, so the time zone and the \"Daylight Saving "
        "Time\" box stay as they are."),
    QT_TRANSLATE_NOOP("Notice", "The place list gives no time zone for this place, so the time zone and the \"Daylight Saving "
        "Time\" box stay as they are."),
    QT_TRANSLATE_NOOP("Notice", "The time zone of this place, %1, is not in this computer's time zone database, so the time zone "
        "and the \"Daylight Saving Time\" box stay as they are."),
    QT_TRANSLATE_NOOP("Notice", "No time zone of the list has the offset %1 from Universal Time that the clocks of %2 showed at %3 "
        "on %4, so the time zone and the \"Daylight Saving Time\" box stay as they are. Convert the time of "
        "birth to one of the listed zones and choose that zone."),
    QT_TRANSLATE_NOOP("Notice", "No time zone of the list has the offset %1 (%2 without daylight saving) from Universal Time that "
        "the clocks of %3 showed at %4 on %5, so the time zone and the \"Daylight Saving Time\" box stay as "
        "they are. Convert the time of birth to one of the listed zones and choose that zone."),
    QT_TRANSLATE_NOOP("Notice", "The time %1 on %2 did not exist in %3: the clocks were put forward over it, from %4 to %5. Check "
        "the time of birth. The \"Daylight Saving Time\" box stays as it is."),
    QT_TRANSLATE_NOOP("Notice", "The time %1 on %2 did not exist in %3: the clocks were put forward over it, from %4 to %5. Check "
        "the time of birth. The time zone and the \"Daylight Saving Time\" box stay as they are."),
    QT_TRANSLATE_NOOP("Notice", "The time %1 on %2 happened twice in %3: first at %4, then again at %5 after the clocks were put "
        "back, so it is ambiguous. The \"Daylight Saving Time\" box stays as it is: tick it for the first, "
        "clear it for the second."),
    QT_TRANSLATE_NOOP("Notice", "The time %1 on %2 happened twice in %3: first at %4, then again at %5 after the clocks were put "
        "back, so it is ambiguous. The \"Daylight Saving Time\" box stays as it is."),
    QT_TRANSLATE_NOOP("Notice", "The time %1 on %2 happened twice in %3: first at %4, then again at %5 after the clocks were put "
        "back, so it is ambiguous. The time zone and the \"Daylight Saving Time\" box stay as they are."),
};

// This is the context of kZoneRows. Each row holds a name, an abbreviation and a signed number,
// separated by commas, some with blanks after the comma. cmbTimeZone holds the rows in this order,
// so its current index, which BirthForm passes to Zone_Calculation, is a position in this array.
constexpr const char* kZoneContext = "TimeZone";
// By row of the zone list.
constexpr std::array<const char*, kTimeZoneCount> kZoneRows{
    QT_TRANSLATE_NOOP("TimeZone", "Alaska/Hawaii Daylight Time,AHDT,-9.0"),
    QT_TRANSLATE_NOOP("TimeZone", "Alaska/Hawaii Standard Time,AHST,-10.0"),
    QT_TRANSLATE_NOOP("TimeZone", "Alaska/Hawaii War Time,AHWT,-9.0"),
    QT_TRANSLATE_NOOP("TimeZone", "Atlantic Standard Time,AST,-4.0"),
    QT_TRANSLATE_NOOP("TimeZone", "Atlantic War Time,AWT,-3.0"),
    QT_TRANSLATE_NOOP("TimeZone", "Australian Central Daylight Time,ACDT,+10.5"),
    QT_TRANSLATE_NOOP("TimeZone", "Australian Central Standard Time,ACST,+9.5"),
    QT_TRANSLATE_NOOP("TimeZone", "Australian Eastern Daylight Time,AEDT,+11.0"),
    QT_TRANSLATE_NOOP("TimeZone", "Australian Eastern Standard Time,AEST,+10.0"),
    QT_TRANSLATE_NOOP("TimeZone", "Australian Western Daylight Time,AWDT,+9.0"),
    QT_TRANSLATE_NOOP("TimeZone", "Australian Western Standard Time,AWST,+8.0"),
    QT_TRANSLATE_NOOP("TimeZone", "Azores Time, AT, -2.0"),
    QT_TRANSLATE_NOOP("TimeZone", "Baghdad Time, BAT, +3.0"),
    QT_TRANSLATE_NOOP("TimeZone", "Bering Standard Time,BET,-11.0"),
    QT_TRANSLATE_NOOP("TimeZone", "Brazil Zone 2,BZT2,-3.0"),
    QT_TRANSLATE_NOOP("TimeZone", "British Double Summer Time,BDST,+2.0"),
    QT_TRANSLATE_NOOP("TimeZone", "British Summer Time,BST,+1.0"),
    QT_TRANSLATE_NOOP("TimeZone", "British War Time,BWT,+2.0"),
    QT_TRANSLATE_NOOP("TimeZone", "Central Daylight Time,CDT,-5.0"),
    QT_TRANSLATE_NOOP("TimeZone", "Central European Daylight,CED,+2.0"),
    QT_TRANSLATE_NOOP("TimeZone", "Central European Time,CET,+1.0"),
    QT_TRANSLATE_NOOP("TimeZone", "Central Standard Time,CST,-6.0"),
    QT_TRANSLATE_NOOP("TimeZone", "Central War Time,CWT,-5.0"),
    QT_TRANSLATE_NOOP("TimeZone", "China Coast Time,CCT,+8.0"),
    QT_TRANSLATE_NOOP("TimeZone", "Eastern Daylight Time,EDT,-4.0"),
    QT_TRANSLATE_NOOP("TimeZone", "Eastern European Daylight Time,EED,+3.0"),
    QT_TRANSLATE_NOOP("TimeZone", "Eastern European Time,EET,+2.0"),
    QT_TRANSLATE_NOOP("TimeZone", "Eastern Standard Time,EST,-5.0"),
    QT_TRANSLATE_NOOP("TimeZone", "Eastern War Time,EWT,-4.0"),
    QT_TRANSLATE_NOOP("TimeZone", "Greenwich Mean Time,GMT,0.0"),
    QT_TRANSLATE_NOOP("TimeZone", "Guam Standard Time,GST,+10.0"),
    QT_TRANSLATE_NOOP("TimeZone", "Hawaiian Daylight Time,HDT,-9.5"),
    QT_TRANSLATE_NOOP("TimeZone", "Hawaiian Standard Time,HST,-10.5"),
    QT_TRANSLATE_NOOP("TimeZone", "Hawaiian War Time,HWT,-9.5"),
    QT_TRANSLATE_NOOP("TimeZone", "Indian Time, IST, +5.3"),
    QT_TRANSLATE_NOOP("TimeZone", "Int'l Date Line East,IDLE,+12.0"),
    QT_TRANSLATE_NOOP("TimeZone", "Int'l Date Line West,IDLW,-12.0"),
    QT_TRANSLATE_NOOP("TimeZone", "Iran Time, IT, +3.5"),
    QT_TRANSLATE_NOOP("TimeZone", "Japan Standard Time,JST,+9.0"),
    QT_TRANSLATE_NOOP("TimeZone", "Java Time, JT, +7.5"),
    QT_TRANSLATE_NOOP("TimeZone", "Middle European Daylight Time,MED,+2.0"),
    QT_TRANSLATE_NOOP("TimeZone", "Middle European Time,MET,+1.0"),
    QT_TRANSLATE_NOOP("TimeZone", "Moluccas Time, MT, +8.5"),
    QT_TRANSLATE_NOOP("TimeZone", "Mountain Daylight Time,MDT,-6.0"),
    QT_TRANSLATE_NOOP("TimeZone", "Mountain Standard Time,MST,-7.0"),
    QT_TRANSLATE_NOOP("TimeZone", "Mountain War Time,MWT,-6.0"),
    QT_TRANSLATE_NOOP("TimeZone", "New Zealand Std Summer Time,NZST,+13.0"),
    QT_TRANSLATE_NOOP("TimeZone", "New Zealand Std Time,NZT,+12.0"),
    QT_TRANSLATE_NOOP("TimeZone", "New Zealand Summer Time,NZS,+12.5"),
    QT_TRANSLATE_NOOP("TimeZone", "New Zealand Time,NZ,+11.5"),
    QT_TRANSLATE_NOOP("TimeZone", "Newfoundland Standard Time,NST,-3.5"),
    QT_TRANSLATE_NOOP("TimeZone", "Nome Time, NT, -11.0"),
    QT_TRANSLATE_NOOP("TimeZone", "North Sumatra Time,NST,+6.5"),
    QT_TRANSLATE_NOOP("TimeZone", "Pacific Daylight Time,PDT,-7.0"),
    QT_TRANSLATE_NOOP("TimeZone", "Pacific Standard Time,PST,-8.0"),
    QT_TRANSLATE_NOOP("TimeZone", "Pacific War Time,PWT,-7.0"),
    QT_TRANSLATE_NOOP("TimeZone", "South Australia Daylight Time,SAD,+10.5"),
    QT_TRANSLATE_NOOP("TimeZone", "South Australia Daylight Time,SDT,+10.5"),
    QT_TRANSLATE_NOOP("TimeZone", "South Australia Standard Time,SAST,+9.5"),
    QT_TRANSLATE_NOOP("TimeZone", "South Australia Standard Time,SAT,+9.5"),
    QT_TRANSLATE_NOOP("TimeZone", "South Sumatra Time,SST,+7.0"),
    QT_TRANSLATE_NOOP("TimeZone", "Universal Time, UT, 0.0"),
    QT_TRANSLATE_NOOP("TimeZone", "USSR Zone 10,UZ10,+11.0"),
    QT_TRANSLATE_NOOP("TimeZone", "USSR Zone 3,USZ3,+4.0"),
    QT_TRANSLATE_NOOP("TimeZone", "USSR Zone 4,USZ4,+5.0"),
    QT_TRANSLATE_NOOP("TimeZone", "USSR Zone 5,USZ5,+6.0"),
    QT_TRANSLATE_NOOP("TimeZone", "USSR Zone 6,USZ6,+7.0"),
    QT_TRANSLATE_NOOP("TimeZone", "West Africa Time,WAT,-1.0"),
    QT_TRANSLATE_NOOP("TimeZone", "Yukon Daylight Time,YDT,-8.0"),
    QT_TRANSLATE_NOOP("TimeZone", "Yukon Standard Time,YST,-9.0"),
    QT_TRANSLATE_NOOP("TimeZone", "Yukon War Time,YWT,-8.0"),
};

} // namespace

// Returns the array itself by reference, with the untranslated source literals.
const std::array<const char*, kMessageIdCount>& messageSources()
{
    return kMessages;
}

// Returns the untranslated row literals in list order, the same order in which fillLists fills the
// zone list.
const std::array<const char*, kTimeZoneCount>& zoneRowSources()
{
    return kZoneRows;
}

// An id outside the array, such as kMessageIdCount itself, gives an empty string instead of
// reading past the end.
QString messageText(MessageId id)
{
    const int index = static_cast<int>(id);
    if (index < 0 || index >= kMessageIdCount)
        return {};
    // When no translator has this text, QCoreApplication::translate returns the source literal, so
    // the English text always shows.
    return QCoreApplication::translate(kMessageContext, kMessages[static_cast<std::size_t>(index)]);
}

// Returns the untranslated notice literals, with their %n placeholders still unfilled.
const std::array<const char*, kNoticeIdCount>& noticeSources()
{
    return kNotices;
}

// An out-of-range id gives an empty string.
QString noticeText(const Notice& notice)
{
    const int index = static_cast<int>(notice.id);
    if (index < 0 || index >= kNoticeIdCount)
        return {};
    QString text = QCoreApplication::translate(kNoticeContext, kNotices[static_cast<std::size_t>(index)]);
    // QString::arg replaces the lowest-numbered placeholder still present. With five args and %1
    // to %5, the first arg fills %1 and the fifth fills %5. With fewer args, the remaining
    // placeholders stay in the text as they are.
    for (const std::string& arg : notice.args)
        text = text.arg(QString::fromStdString(arg));
    return text;
}

// A row outside 0 to kTimeZoneCount - 1 gives an empty string. fillLists asks only for rows inside
// that range.
QString zoneRowText(int row)
{
    if (row < 0 || row >= kTimeZoneCount)
        return {};
    return QCoreApplication::translate(kZoneContext, kZoneRows[static_cast<std::size_t>(row)]);
}

} // namespace tarameru
