#pragma once
// The user-facing side effects of the windows, behind one small interface so that tests can
// observe them: modal message boxes, modal dialogs, opening a web address in the default
// browser, the clipboard, the per-user settings store and today's date.
//
// The application object is handed one Platform when it is made and passes it on, by reference,
// to every window it builds and from there to the controls that need it; the platform outlives
// them all. The program passes QtPlatform (below); tests pass a fake and read what the user would
// have seen, without any modal loop.
#include <QDate>
#include <QString>
#include <QUrl>
#include <QVariant>

class QDialog;
class QWidget;

namespace tarameru {

enum class MessageIcon { Error, Information, Question };
enum class MessageButtons { Ok, YesNo };
enum class MessageAnswer { Ok, Yes, No };

class Platform {
public:
    virtual ~Platform() = default;
    // A modal box with the application's title. `parent` is the window the box belongs to.
    virtual MessageAnswer showMessage(QWidget* parent, const QString& text, MessageIcon icon,
                                      MessageButtons buttons = MessageButtons::Ok) = 0;
    // Opens the address in the desktop's default browser; failures are ignored.
    virtual void openUrl(const QUrl& url) = 0;
    // Empties the system clipboard; failures are ignored.
    virtual void clearClipboard() = 0;
    // The per-user settings store: section and key under the application's name. writeSetting
    // gives false when the value could not be saved (a read-only settings file or folder, a full
    // disk); settingsFile() is where the store lies, for the message that says so.
    virtual QVariant readSetting(const QString& section, const QString& key) = 0;
    virtual bool writeSetting(const QString& section, const QString& key, const QVariant& value) = 0;
    virtual QString settingsFile() = 0;
    virtual QDate today() = 0;
    // Runs a modal dialog (the about box, the place search) and returns its result code. The
    // desktop runs QDialog::exec; a test records the dialog and returns at once.
    virtual int execDialog(QDialog& dialog) = 0;
};

// The real desktop: QMessageBox, QDesktopServices, QClipboard, QSettings, QDate::currentDate,
// QDialog::exec.
class QtPlatform final : public Platform {
public:
    MessageAnswer showMessage(QWidget* parent, const QString& text, MessageIcon icon,
                              MessageButtons buttons) override;
    void openUrl(const QUrl& url) override;
    void clearClipboard() override;
    QVariant readSetting(const QString& section, const QString& key) override;
    bool writeSetting(const QString& section, const QString& key, const QVariant& value) override;
    QString settingsFile() override;
    QDate today() override;
    int execDialog(QDialog& dialog) override;
};

} // namespace tarameru
