#include "gui/app/UpdatePrompt.h"

#include "gui/common/Platform.h"
#include "gui/common/modHelp.h"

#include <QRegularExpression>

namespace tarameru {

namespace {

QString Shift(const QString& text, int offset)
{
    QString shifted;
    shifted.reserve(text.size());
    for (const QChar c : text) {
        const int code = c.unicode() + offset;
        shifted.append(code >= 0 && code <= 0xFFFF ? QChar(code) : QChar(QChar::ReplacementCharacter));
    }
    return shifted;
}

void StoreToday()
{
    Platform& platform = CurrentPlatform();
    platform.WriteSetting(UpdateSettingsSection(), Scramble(UpdateSettingsKey()),
                          Scramble(ShortDateText(platform.Today())));
}

} // namespace

QString UpdateSettingsSection()
{
    return QStringLiteral("Settings");
}

QString UpdateSettingsKey()
{
    return QStringLiteral("Duration");
}

QString Scramble(const QString& text)
{
    return Shift(text, kScrambleOffset);
}

QString Unscramble(const QString& text)
{
    return Shift(text, -kScrambleOffset);
}

QString ShortDateText(QDate date)
{
    return QString::number(date.month()) + QLatin1Char('/') + QString::number(date.day()) + QLatin1Char('/') +
           QString::number(date.year());
}

std::optional<QDate> ParseShortDate(const QString& text)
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

QString UpdatePromptText()
{
    return QStringLiteral("There maybe an update to this software available\rDo you want to check for an update?");
}

void ShowUpdatePrompt(QWidget* parent)
{
    Platform& platform = CurrentPlatform();
    const QVariant stored = platform.ReadSetting(UpdateSettingsSection(), Scramble(UpdateSettingsKey()));
    const std::optional<QDate> last = ParseShortDate(Unscramble(stored.toString()));
    if (!last) {
        // First run, or a value edited by hand: start counting from today.
        StoreToday();
        return;
    }
    const qint64 days = platform.Today().daysTo(*last);
    if (days >= -kUpdatePromptDays && days <= kUpdatePromptDays)
        return;
    const MessageAnswer answer =
        platform.ShowMessage(parent, UpdatePromptText(), MessageIcon::Information, MessageButtons::YesNo);
    StoreToday();
    if (answer == MessageAnswer::Yes)
        modHelp::OpenDownloadPage();
}

} // namespace tarameru
