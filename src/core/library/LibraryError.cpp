/*
 * Builds the one-line user message for a LibraryError: a fixed phrase chosen by the kind, placed
 * after the file's path, with the detail after a colon when there is one.
 */
#include "core/library/LibraryError.h"

namespace tarameru::library {

std::string LibraryError::message() const
{
    std::string reason;
    // There is no default case, so a kind outside the listed enumerators leaves the reason empty.
    switch (kind) {
    case LibraryErrorKind::NotAFile: reason = "is not a file"; break;
    case LibraryErrorKind::CannotCreate: reason = "cannot be created"; break;
    case LibraryErrorKind::Damaged: reason = "is damaged or is not a library file"; break;
    case LibraryErrorKind::Foreign: reason = "is a database of another program, not a library of births"; break;
    case LibraryErrorKind::NewerVersion:
        reason = "was written by a newer version of Tarameru and is left as it is";
        break;
    case LibraryErrorKind::ReadOnly: reason = "cannot be written"; break;
    case LibraryErrorKind::Locked: reason = "is in use by another program"; break;
    case LibraryErrorKind::InvalidBirth: reason = "cannot take a birth that fails a check"; break;
    case LibraryErrorKind::NotFound: reason = "has no such record"; break;
    case LibraryErrorKind::Failed: reason = "could not be read or written"; break;
    }
    std::string text = "the library " + file.string() + " " + reason;
    // For example, Locked with the detail "database is locked" gives "the library <path> is in use
    // by another program: database is locked". With no detail, the text ends at the phrase.
    if (!detail.empty())
        text += ": " + detail;
    return text;
}

} // namespace tarameru::library
