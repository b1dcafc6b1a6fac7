#pragma once
// The platform of every widget test: records the message boxes, dialogs, web addresses and
// clipboard clears the user would have seen, keeps the settings in memory and has a fixed
// "today". Yes/No boxes take their answers from `answers` in order; once that is used up they
// are answered `otherAnswer`. Dialogs are handed to `onDialog`, or rejected.
//
// A test makes one and passes it to the windows it builds (they keep a reference: the fake
// outlives them).
#include "gui/common/Platform.h"

#include <QDialog>
#include <QList>
#include <QMap>
#include <QPointer>
#include <QStringList>
#include <QUrl>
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
    QList<MessageAnswer> answers; // the scripted answers to Yes/No boxes, first one first
    MessageAnswer otherAnswer = MessageAnswer::No;
    // Called for each message box as it is shown, before it returns (what is on screen then).
    std::function<void(const Message&)> onMessage;

    QList<QUrl> urls;
    int clipboardClears = 0;
    QMap<QString, QVariant> settings; // "section/key" → value
    int settingWrites = 0;
    bool settingsReadOnly = false; // writes fail and change nothing
    QString settingsPath = QStringLiteral("/home/user/.config/Tarameru/Tarameru.conf");
    QDate fixedToday{2024, 3, 15};

    QStringList dialogs; // objectName of every modal dialog run
    std::function<int(QDialog&)> onDialog;

    // The texts of the message boxes shown, in order.
    QStringList messageTexts() const
    {
        QStringList texts;
        for (const Message& message : messages)
            texts.append(message.text);
        return texts;
    }

    MessageAnswer showMessage(QWidget* parent, const QString& text, MessageIcon icon,
                              MessageButtons buttons) override
    {
        messages.append(Message{text, icon, buttons, parent});
        if (onMessage)
            onMessage(messages.back());
        if (buttons == MessageButtons::Ok)
            return MessageAnswer::Ok;
        return answers.isEmpty() ? otherAnswer : answers.takeFirst();
    }
    void openUrl(const QUrl& url) override { urls.append(url); }
    void clearClipboard() override { ++clipboardClears; }
    QVariant readSetting(const QString& section, const QString& key) override
    {
        return settings.value(section + QLatin1Char('/') + key);
    }
    bool writeSetting(const QString& section, const QString& key, const QVariant& value) override
    {
        ++settingWrites;
        if (settingsReadOnly)
            return false;
        settings.insert(section + QLatin1Char('/') + key, value);
        return true;
    }
    QString settingsFile() override { return settingsPath; }
    QDate today() override { return fixedToday; }
    int execDialog(QDialog& dialog) override
    {
        dialogs.append(dialog.objectName());
        return onDialog ? onDialog(dialog) : int(QDialog::Rejected);
    }

    // Forgets everything recorded and scripted.
    void reset() { *this = FakePlatform{}; }
};

} // namespace tarameru::testing
