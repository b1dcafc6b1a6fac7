#pragma once
// The update prompt at start-up and the one per-user setting it keeps: the date of the last
// prompt (or of the first run), under the section "Settings".
//
// Key and value are stored scrambled: every character's code is raised by 85 (so "abc", codes
// 97 98 99, is stored as the characters 182 183 184). The date is written as month/day/year
// without leading zeros ("3/7/2024"), the same text on every system.
#include <QDate>
#include <QString>

#include <optional>

class QWidget;

namespace tarameru {

class Platform;

inline constexpr int kScrambleOffset = 85;
inline constexpr int kUpdatePromptDays = 14;

// The section of the settings store and the key before scrambling.
QString updateSettingsSection();
QString updateSettingsKey();

QString scramble(const QString& text);
// The inverse of scramble. A character that scrambling cannot produce (code below 85) becomes
// U+FFFD, so the result is no date.
QString unscramble(const QString& text);

// "3/7/2024"; and back, accepting only that form.
QString shortDateText(QDate date);
std::optional<QDate> parseShortDate(const QString& text);

// The text of the prompt: two lines separated by a carriage return.
QString updatePromptText();

// What the user is told when the date cannot be stored: the settings file cannot be written.
QString settingsNotSavedText(const QString& file);

// Run once at start-up, before the input form is shown:
//  - no stored date (first run), or a stored value that is no date: store today, no prompt;
//  - stored date within 14 days of today, before or after: nothing;
//  - otherwise store today (whatever the answer will be), ask (Yes/No, information icon), and on
//    Yes open the download page.
// When today cannot be stored, one message naming the settings file says so, and there is no
// prompt: it would come back at every start.
void showUpdatePrompt(Platform& platform, QWidget* parent = nullptr);

} // namespace tarameru
