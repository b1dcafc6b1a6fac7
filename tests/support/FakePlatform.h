#pragma once
// A platform for widget tests: records the message boxes, dialogs and web addresses the user
// would have seen, keeps settings in memory and has a fixed "today". Answers Yes/No boxes with
// `answer`. Install it for one test with ScopedPlatform.
#include "gui/common/Platform.h"

#include <QDialog>
#include <QList>
#include <QMap>
#include <QPointer>
#include <QWidget>

#include <functional>

namespace tarameru::testing {

class FakePlatform final : public Platform {
public:
    struct Message {
        QString text;
        MessageIcon icon;
        MessageButtons buttons;
        QPointer<QWidget> parent;
    };

    QList<Message> messages;
    MessageAnswer answer = MessageAnswer::No;
    // Called for each message box as it is shown, before it returns (what is on screen then).
    std::function<void(const Message&)> onMessage;

    QList<QUrl> urls;
    int clipboardClears = 0;
    QMap<QString, QVariant> settings; // "section/key" → value
    int settingWrites = 0;
    QDate today{2024, 3, 15};

    QStringList dialogs; // objectName of every modal dialog run
    std::function<int(QDialog&)> onDialog;

    MessageAnswer ShowMessage(QWidget* parent, const QString& text, MessageIcon icon,
                              MessageButtons buttons) override
    {
        messages.append(Message{text, icon, buttons, parent});
        if (onMessage)
            onMessage(messages.back());
        return buttons == MessageButtons::YesNo ? answer : MessageAnswer::Ok;
    }
    void OpenUrl(const QUrl& url) override { urls.append(url); }
    void ClearClipboard() override { ++clipboardClears; }
    QVariant ReadSetting(const QString& section, const QString& key) override
    {
        return settings.value(section + QLatin1Char('/') + key);
    }
    void WriteSetting(const QString& section, const QString& key, const QVariant& value) override
    {
        ++settingWrites;
        settings.insert(section + QLatin1Char('/') + key, value);
    }
    QDate Today() override { return today; }
    int ExecDialog(QDialog& dialog) override
    {
        dialogs.append(dialog.objectName());
        return onDialog ? onDialog(dialog) : int(QDialog::Rejected);
    }
};

// Installs a platform for the lifetime of the object.
class ScopedPlatform {
public:
    explicit ScopedPlatform(Platform& platform) { SetPlatform(&platform); }
    ~ScopedPlatform() { SetPlatform(nullptr); }
    ScopedPlatform(const ScopedPlatform&) = delete;
    ScopedPlatform& operator=(const ScopedPlatform&) = delete;
};

} // namespace tarameru::testing
