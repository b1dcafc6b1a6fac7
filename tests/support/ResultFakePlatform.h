#pragma once
// A platform that records what the windows asked of the desktop instead of doing it, and
// installs itself for the lifetime of the object.
#include "gui/common/Platform.h"

#include <QList>
#include <QString>
#include <QUrl>

namespace tarameru::test {

class FakePlatform final : public Platform {
public:
    FakePlatform() { SetPlatform(this); }
    ~FakePlatform() override { SetPlatform(nullptr); }
    FakePlatform(const FakePlatform&) = delete;
    FakePlatform& operator=(const FakePlatform&) = delete;

    MessageAnswer ShowMessage(QWidget*, const QString& text, MessageIcon, MessageButtons) override
    {
        messages.append(text);
        return MessageAnswer::Ok;
    }
    void OpenUrl(const QUrl& url) override { openedUrls.append(url); }
    void ClearClipboard() override { ++clipboardClears; }
    QVariant ReadSetting(const QString&, const QString&) override { return {}; }
    void WriteSetting(const QString&, const QString&, const QVariant&) override {}
    QDate Today() override { return QDate(2024, 1, 1); }

    QStringList messages;
    QList<QUrl> openedUrls;
    int clipboardClears = 0;
};

} // namespace tarameru::test
