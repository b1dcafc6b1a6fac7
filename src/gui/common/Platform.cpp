#include "gui/common/Platform.h"

#include "gui/common/ProgramInfo.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QDialog>
#include <QMessageBox>
#include <QSettings>

namespace tarameru {

int QtPlatform::execDialog(QDialog& dialog)
{
    return dialog.exec();
}

MessageAnswer QtPlatform::showMessage(QWidget* parent, const QString& text, MessageIcon icon, MessageButtons buttons)
{
    QMessageBox box(parent);
    box.setWindowTitle(applicationTitle());
    // A lone carriage return separates lines in the message texts; the box breaks lines at "\n".
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    box.setText(shown);
    switch (icon) {
    case MessageIcon::Error: box.setIcon(QMessageBox::Critical); break;
    case MessageIcon::Information: box.setIcon(QMessageBox::Information); break;
    case MessageIcon::Question: box.setIcon(QMessageBox::Question); break;
    }
    if (buttons == MessageButtons::YesNo) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        return box.exec() == QMessageBox::Yes ? MessageAnswer::Yes : MessageAnswer::No;
    }
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
    return MessageAnswer::Ok;
}

void QtPlatform::openUrl(const QUrl& url)
{
    QDesktopServices::openUrl(url);
}

void QtPlatform::clearClipboard()
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard)
        return;
    clipboard->clear(QClipboard::Clipboard);
    // On X11 a text selection is also offered for middle-click pasting: empty that one too.
    if (clipboard->supportsSelection())
        clipboard->clear(QClipboard::Selection);
}

QVariant QtPlatform::readSetting(const QString& section, const QString& key)
{
    QSettings settings(QCoreApplication::applicationName(), QCoreApplication::applicationName());
    return settings.value(section + QLatin1Char('/') + key);
}

bool QtPlatform::writeSetting(const QString& section, const QString& key, const QVariant& value)
{
    QSettings settings(QCoreApplication::applicationName(), QCoreApplication::applicationName());
    // QSettings drops a value it cannot write silently; sync() writes now and sets the status.
    if (!settings.isWritable())
        return false;
    settings.setValue(section + QLatin1Char('/') + key, value);
    settings.sync();
    return settings.status() == QSettings::NoError;
}

QString QtPlatform::settingsFile()
{
    return QSettings(QCoreApplication::applicationName(), QCoreApplication::applicationName()).fileName();
}

QDate QtPlatform::today()
{
    return QDate::currentDate();
}

} // namespace tarameru
