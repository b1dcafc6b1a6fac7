#include "gui/app/UpdatePrompt.h"

#include "gui/common/Platform.h"
#include "gui/common/WebPages.h"

#include <QCoreApplication>
#include <QDir>
#include <QRegularExpression>

namespace tarameru {

namespace {

QString shiftCodes(const QString& text, int offset)
{
    QString shifted;
    shifted.reserve(text.size());
    for (const QChar c : text) {
        const int code = c.unicode() + offset;
        shifted.append(code >= 0 && code <= 0xFFFF ? QChar(code) : QChar(QChar::ReplacementCharacter));
    }
    return shifted;
}

// Stores today's date; when it cannot be stored, says so (naming the settings file) and gives false.
bool storeToday(Platform& platform, QWidget* parent)
{
    if (platform.writeSetting(updateSettingsSection(), scramble(updateSettingsKey()),
                              scramble(shortDateText(platform.today()))))
        return true;
    platform.showMessage(parent, settingsNotSavedText(platform.settingsFile()), MessageIcon::Information);
    return false;
}

} // namespace

QString updateSettingsSection()
{
    return QStringLiteral("Settings");
}

QString updateSettingsKey()
{
    return QStringLiteral("Duration");
}

QString scramble(const QString& text)
{
    return shiftCodes(text, kScrambleOffset);
}

QString unscramble(const QString& text)
{
    return shiftCodes(text, -kScrambleOffset);
}

QString shortDateText(QDate date)
{
    return QString::number(date.month()) + QLatin1Char('/') + QString::number(date.day()) + QLatin1Char('/') +
           QString::number(date.year());
}

std::optional<QDate> parseShortDate(const QString& text)
{
    static const QRegularExpression pattern(QStringLiteral("^([0-9]{1,2})/([0-9]{1,2})/([0-9]{4})$"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    const QDate date(match.captured(3).toInt(), match.captured(1).toInt(), match.captured(2).toInt());
    if (!date.isValid())
        return std::nullopt;
    return date;
}

QString settingsNotSavedText(const QString& file)
{
    return QCoreApplication::translate("UpdatePrompt",
                                       "The settings cannot be saved to %1, so the update reminder stays off "
                                       "until that file can be written.")
        .arg(QDir::toNativeSeparators(file));
}

QString updatePromptText()
{
    // The box breaks the line at the carriage return; each line is translated on its own.
    return QCoreApplication::translate("UpdatePrompt", "There maybe an update to this software available") +
           QLatin1Char('\r') + QCoreApplication::translate("UpdatePrompt", "Do you want to check for an update?");
}

void showUpdatePrompt(Platform& platform, QWidget* parent)
{
    const QVariant stored = platform.readSetting(updateSettingsSection(), scramble(updateSettingsKey()));
    const std::optional<QDate> last = parseShortDate(unscramble(stored.toString()));
    if (!last) {
        // First run, or a value edited by hand: start counting from today.
        storeToday(platform, parent);
        return;
    }
    const qint64 days = platform.today().daysTo(*last);
    if (days >= -kUpdatePromptDays && days <= kUpdatePromptDays)
        return;
    // Today is stored whatever the answer. When it cannot be, the prompt would come back at every
    // start: the user is told why instead of being asked.
    if (!storeToday(platform, parent))
        return;
    const MessageAnswer answer =
        platform.showMessage(parent, updatePromptText(), MessageIcon::Information, MessageButtons::YesNo);
    if (answer == MessageAnswer::Yes)
        openWebPage(platform, WebPage::Download);
}

} // namespace tarameru
