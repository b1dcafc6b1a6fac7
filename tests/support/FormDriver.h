#pragma once
// Enters a birth into the real input form the way a user does — typing into the boxes, picking
// list entries with the arrow keys, clicking the options — for the end-to-end tests and the
// frame screenshot. A few fixed births, each as typed and as the chart computation takes it.
#include "core/base/Records.h"
#include "gui/input/BirthForm.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

namespace tarameru::testing {

struct TypedBirth {
    QString name, month, day, year, hour, minute, second;
    QString city, state, country, zone;
    bool dst;
    QString latDegrees, latMinutes;
    bool south;
    QString lonDegrees, lonMinutes;
    bool west;
    BirthData birth; // the same birth as the chart computation takes it
};

// 1 January 1990, 07:05:30 on Atlantic Standard Time, 33° 52' S 110° 0' W: the ascendant in
// Sagittarius, the Bhava Lagna in Scorpio (the day counted from the sunrise before); Mercury,
// Venus and Jupiter retrograde; Jupiter, Ketu, Mars and the Moon alone in their signs.
inline TypedBirth southernBirth()
{
    TypedBirth typed{QStringLiteral("ana example"), QStringLiteral("January"), QStringLiteral("1"),
                     QStringLiteral("1990"), QStringLiteral("7"), QStringLiteral("5"), QStringLiteral("30"),
                     QStringLiteral("Hanga Roa"), QStringLiteral("Valparaiso"), QStringLiteral("Chile"),
                     QStringLiteral("Atlantic Standard Time,AST,-4.0"), false, QStringLiteral("33"),
                     QStringLiteral("52"), true, QStringLiteral("110"), QStringLiteral("0"), true, {}};
    BirthData& b = typed.birth;
    b.name = "ANA EXAMPLE";
    b.month = 1, b.day = 1, b.year = 1990, b.hour = 7, b.minute = 5, b.second = 30;
    b.latDegrees = 33, b.latMinutes = 52, b.latSouth = true;
    b.lonDegrees = 110, b.lonMinutes = 0, b.lonEast = false;
    b.zoneHours = 4, b.zoneMinutes = 0, b.dst = false;
    b.city = "Hanga Roa", b.state = "Valparaiso", b.country = "Chile";
    return typed;
}

// 7 March 1975, 14:05:09 Indian time with daylight saving ticked, 28° 38' N 77° 12' E.
inline TypedBirth delhiBirth()
{
    TypedBirth typed{QStringLiteral("ASHA"), QStringLiteral("March"), QStringLiteral("7"), QStringLiteral("1975"),
                     QStringLiteral("14"), QStringLiteral("5"), QStringLiteral("9"), QStringLiteral("New Delhi"),
                     QStringLiteral("Delhi"), QStringLiteral("India"), QStringLiteral("Indian Time, IST, +5.3"), true,
                     QStringLiteral("28"), QStringLiteral("38"), false, QStringLiteral("77"), QStringLiteral("12"),
                     false, {}};
    BirthData& b = typed.birth;
    b.name = "ASHA";
    b.month = 3, b.day = 7, b.year = 1975, b.hour = 14, b.minute = 5, b.second = 9;
    b.latDegrees = 28, b.latMinutes = 38, b.latSouth = false;
    b.lonDegrees = 77, b.lonMinutes = 12, b.lonEast = true;
    b.zoneHours = -5, b.zoneMinutes = -30, b.dst = true;
    b.city = "New Delhi", b.state = "Delhi", b.country = "India";
    return typed;
}

// 21 June 1990 at noon, 70° N 25° E: the Sun stays above the horizon on all three days.
inline TypedBirth polarBirth()
{
    TypedBirth typed{QStringLiteral("NILS"), QStringLiteral("June"), QStringLiteral("21"), QStringLiteral("1990"),
                     QStringLiteral("12"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("Hammerfest"),
                     QStringLiteral("Finnmark"), QStringLiteral("Norway"),
                     QStringLiteral("Central European Time,CET,+1.0"), false, QStringLiteral("70"),
                     QStringLiteral("0"), false, QStringLiteral("25"), QStringLiteral("0"), false, {}};
    BirthData& b = typed.birth;
    b.name = "NILS";
    b.month = 6, b.day = 21, b.year = 1990, b.hour = 12;
    b.latDegrees = 70, b.lonDegrees = 25, b.lonEast = true;
    b.zoneHours = -1;
    b.city = "Hammerfest", b.state = "Finnmark", b.country = "Norway";
    return typed;
}

// Sydney, 1 January 1980, 07:05 on Australian Eastern Standard Time with daylight saving ticked,
// 33° 52' S 151° 12' E: the birth of the README's pictures.
inline TypedBirth sydneyBirth()
{
    TypedBirth typed{QStringLiteral("Ann Example"), QStringLiteral("January"), QStringLiteral("1"),
                     QStringLiteral("1980"), QStringLiteral("7"), QStringLiteral("5"), QStringLiteral("0"),
                     QStringLiteral("Sydney"), QStringLiteral("New South Wales"), QStringLiteral("Australia"),
                     QStringLiteral("Australian Eastern Standard Time,AEST,+10.0"), true, QStringLiteral("33"),
                     QStringLiteral("52"), true, QStringLiteral("151"), QStringLiteral("12"), false, {}};
    BirthData& b = typed.birth;
    b.name = "ANN EXAMPLE";
    b.month = 1, b.day = 1, b.year = 1980, b.hour = 7, b.minute = 5;
    b.latDegrees = 33, b.latMinutes = 52, b.latSouth = true;
    b.lonDegrees = 151, b.lonMinutes = 12, b.lonEast = true;
    b.zoneHours = -10, b.dst = true;
    b.city = "Sydney", b.state = "New South Wales", b.country = "Australia";
    return typed;
}

// Replaces a box's text by typing: select all, backspace, then the characters one by one.
inline void typeInto(QLineEdit* box, const QString& text)
{
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClicks(box, text);
}

// Picks a list entry from the keyboard: Home, then the down arrow until the entry shows.
// Returns whether the list shows the entry.
inline bool pick(QComboBox* list, const QString& entry)
{
    const int row = list->findText(entry);
    if (row < 0)
        return false;
    QTest::keyClick(list, Qt::Key_Home);
    for (int step = 0; step < row; ++step)
        QTest::keyClick(list, Qt::Key_Down);
    return list->currentText() == entry;
}

// Clicks a check box or option button until it shows `checked`; returns whether it does.
inline bool clickUntilChecked(QAbstractButton* button, bool checked)
{
    if (button->isChecked() != checked)
        QTest::mouseClick(button, Qt::LeftButton);
    return button->isChecked() == checked;
}

// Enters the whole birth in the form's tab order. Returns the name of the first control that did
// not take its value, or an empty text when every one did (or when a control is missing).
inline QString typeBirth(const BirthForm& form, const TypedBirth& typed)
{
    auto box = [&](const char* name) { return form.findChild<QLineEdit*>(QString::fromLatin1(name)); };
    auto list = [&](const char* name) { return form.findChild<QComboBox*>(QString::fromLatin1(name)); };
    auto option = [&](const char* name) { return form.findChild<QAbstractButton*>(QString::fromLatin1(name)); };

    typeInto(box("txtName"), typed.name);
    const std::pair<const char*, QString> picks[] = {
        {"cboMonth", typed.month}, {"cboDate", typed.day}, {"cboYear", typed.year},
        {"cboHH", typed.hour},     {"cboMM", typed.minute}, {"cboSS", typed.second},
    };
    for (const auto& [name, entry] : picks) {
        if (!pick(list(name), entry))
            return QString::fromLatin1(name);
    }
    typeInto(box("txtMCity"), typed.city);
    typeInto(box("txtMState"), typed.state);
    typeInto(box("txtMCountry"), typed.country);
    if (!clickUntilChecked(option("chkDST"), typed.dst))
        return QStringLiteral("chkDST");
    if (!pick(list("cmbTimeZone"), typed.zone))
        return QStringLiteral("cmbTimeZone");
    typeInto(box("txtLatD"), typed.latDegrees);
    typeInto(box("txtLatM"), typed.latMinutes);
    if (!clickUntilChecked(option(typed.south ? "optLat_1" : "optLat_0"), true))
        return QStringLiteral("optLat");
    typeInto(box("txtLonD"), typed.lonDegrees);
    typeInto(box("txtLonM"), typed.lonMinutes);
    if (!clickUntilChecked(option(typed.west ? "optLong_1" : "optLong_0"), true))
        return QStringLiteral("optLong");
    return {};
}

} // namespace tarameru::testing
