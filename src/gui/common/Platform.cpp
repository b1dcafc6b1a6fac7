#include "gui/common/Platform.h"

#include "gui/common/ProgramInfo.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QDialog>
#include <QMessageBox>
#include <QPushButton>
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
    // Translated buttons come from the program's catalogue, as Qt has no catalogue of its own for
    // every language the windows speak; untranslated ones keep the texts of the desktop's style.
    const auto name = [&box](QMessageBox::StandardButton which, const char* text) {
        const QString translated = QCoreApplication::translate("MessageBox", text);
        if (translated != QLatin1String(text))
            box.button(which)->setText(translated);
    };
    if (buttons == MessageButtons::YesNo) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        name(QMessageBox::Yes, QT_TRANSLATE_NOOP("MessageBox", "&Yes"));
        name(QMessageBox::No, QT_TRANSLATE_NOOP("MessageBox", "&No"));
        return box.exec() == QMessageBox::Yes ? MessageAnswer::Yes : MessageAnswer::No;
    }
    box.setStandardButtons(QMessageBox::Ok);
    name(QMessageBox::Ok, QT_TRANSLATE_NOOP("MessageBox", "OK"));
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
