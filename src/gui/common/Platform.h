#pragma once
// The user-facing side effects of the windows, behind one small interface so that tests can
// observe them: modal message boxes, modal dialogs, opening a web address in the default
// browser, the clipboard, the per-user settings store and today's date.
//
// The program uses QtPlatform (below); tests install a fake with SetPlatform and read what the
// user would have seen, without any modal loop.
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
    virtual MessageAnswer ShowMessage(QWidget* parent, const QString& text, MessageIcon icon,
                                      MessageButtons buttons = MessageButtons::Ok) = 0;
    // Opens the address in the desktop's default browser; failures are ignored.
    virtual void OpenUrl(const QUrl& url) = 0;
    // Empties the system clipboard; failures are ignored.
    virtual void ClearClipboard() = 0;
    // The per-user settings store: section and key under the application's name.
    virtual QVariant ReadSetting(const QString& section, const QString& key) = 0;
    virtual void WriteSetting(const QString& section, const QString& key, const QVariant& value) = 0;
    virtual QDate Today() = 0;
    // Runs a modal dialog (the about box) and returns its result code. The desktop runs
    // QDialog::exec; a test records the dialog and returns at once.
    virtual int ExecDialog(QDialog& dialog);
};

// The platform in use. Defaults to QtPlatform; never null.
Platform& CurrentPlatform();
// Installs another platform (tests); pass nullptr to restore QtPlatform. Not owned.
void SetPlatform(Platform* platform);

// The real desktop: QMessageBox, QDesktopServices, QClipboard, QSettings, QDate::currentDate.
class QtPlatform final : public Platform {
public:
    MessageAnswer ShowMessage(QWidget* parent, const QString& text, MessageIcon icon,
                              MessageButtons buttons) override;
    void OpenUrl(const QUrl& url) override;
    void ClearClipboard() override;
    QVariant ReadSetting(const QString& section, const QString& key) override;
    void WriteSetting(const QString& section, const QString& key, const QVariant& value) override;
    QDate Today() override;
};

// The title of every message box: the executable's name as the application knows it.
QString ApplicationTitle();

} // namespace tarameru
