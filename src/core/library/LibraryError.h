#pragma once
// What went wrong with the library of saved births, as a value: the caller shows the message and
// goes on without the library (or without the one operation that failed).
#include <filesystem>
#include <string>
#include <utility>
#include <variant>

namespace tarameru::library {

enum class LibraryErrorKind {
    NotAFile,       // the path names a folder or something else that is not a file
    CannotCreate,   // a new library file (or its folder) cannot be made
    Damaged,        // not an SQLite file, or a damaged one
    Foreign,        // an SQLite file of another program
    NewerVersion,   // written by a newer version of the program (schema version above ours)
    ReadOnly,       // the file or its folder cannot be written
    Locked,         // another program holds the library beyond the busy timeout
    InvalidBirth,   // a record that fails the checks of the birth form
    NotFound,       // no record with that id
    Failed,         // any other failure of the database (disk full, input/output error …)
};

struct LibraryError {
    LibraryErrorKind kind = LibraryErrorKind::Failed;
    std::filesystem::path file; // the library file
    std::string detail;         // the reason in words (SQLite's message, the failed check …)

    // One line for the user that names the file and the reason.
    std::string message() const;
};

// A value or the error that prevented it. T = void for operations that return nothing.
template <typename T>
class [[nodiscard]] Expected {
public:
    Expected(T value) : state_(std::in_place_index<0>, std::move(value)) {}
    Expected(LibraryError error) : state_(std::in_place_index<1>, std::move(error)) {}

    bool has_value() const { return state_.index() == 0; }
    explicit operator bool() const { return has_value(); }
    T& value() & { return std::get<0>(state_); }
    const T& value() const& { return std::get<0>(state_); }
    T value() && { return std::get<0>(std::move(state_)); }
    T& operator*() & { return value(); }
    const T& operator*() const& { return value(); }
    T* operator->() { return &value(); }
    const T* operator->() const { return &value(); }
    const LibraryError& error() const { return std::get<1>(state_); }

private:
    std::variant<T, LibraryError> state_;
};

template <>
class [[nodiscard]] Expected<void> {
public:
    Expected() = default;
    Expected(LibraryError error) : error_(std::move(error)), failed_(true) {}

    bool has_value() const { return !failed_; }
    explicit operator bool() const { return has_value(); }
    const LibraryError& error() const { return error_; }

private:
    LibraryError error_;
    bool failed_ = false;
};

} // namespace tarameru::library
