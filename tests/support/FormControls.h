#pragma once
// The input form's controls found by their object names, and set as a test needs them.
#include <QComboBox>
#include <QLineEdit>
#include <QObject>
#include <QString>
#include <QWidget>

namespace tarameru::testing {

// The child control named `name`; a test cannot go on without it.
template <typename T = QWidget>
T* childNamed(const QObject& parent, const char* name)
{
    T* child = parent.findChild<T*>(QString::fromLatin1(name));
    if (!child)
        qFatal("no control named %s", name);
    return child;
}

inline void setBox(const QObject& form, const char* name, const QString& text)
{
    childNamed<QLineEdit>(form, name)->setText(text);
}

// Selects the entry `text` of a pick-only list; false when the list has no such entry.
inline bool pickEntry(const QObject& form, const char* list, const QString& text)
{
    auto* combo = childNamed<QComboBox>(form, list);
    const int index = combo->findText(text);
    if (index < 0)
        return false;
    combo->setCurrentIndex(index);
    return true;
}

} // namespace tarameru::testing
