// What went wrong in the history library, as a kind a caller can act on and the words to say it
// in: the result of an operation is its value or such a failure, never an out-parameter.
#pragma once

#include <QString>
#include <optional>
#include <utility>

class QSqlError;

namespace history {

enum class FailureKind {
    Busy,         // waiting on another (a lock held elsewhere, a timeout): try again later
    Unreachable,  // the database could not be opened or reached
    Damaged,      // the file or an entry of it cannot be read
    Address,      // the settings name no history that can be used
    Refused,      // what was asked cannot be done as it stands (a name taken, nothing changed)
    Rejected,     // the database rejected a row's own values (a constraint, a value, a size)
    Failed,       // the database said no for another reason
};

struct Failure {
    FailureKind kind = FailureKind::Failed;
    QString message;
};

// The failure a statement's error is: Busy for a lock or timeout, Rejected for a row's values
// the database will not take, Failed for anything else (read-only, full, permission, gone, an
// error nobody foresaw: nothing wrong with the rows, which wait to be sent again).
Failure failureOf(const QSqlError& error);
// The kind of failure a database's own error code says: PostgreSQL's five-character SQLSTATE or
// SQLite's (extended) result code as a number.
FailureKind kindOfCode(const QString& code);
FailureKind kindOf(const QSqlError& error);

// A value, or the failure that kept it from being made.
template <typename T>
class [[nodiscard]] Result {
  public:
    Result(T value) : value_(std::move(value)) {}              // NOLINT: a value is a result
    Result(Failure failure) : failure_(std::move(failure)) {}  // NOLINT: so is a failure
    explicit operator bool() const { return value_.has_value(); }
    T& operator*() { return *value_; }
    const T& operator*() const { return *value_; }
    T* operator->() { return &*value_; }
    const T* operator->() const { return &*value_; }
    T value_or(T fallback) const { return value_ ? *value_ : std::move(fallback); }
    // What failed; meaningful only when there is no value.
    const Failure& failure() const { return failure_; }
    const QString& message() const { return failure_.message; }

  private:
    std::optional<T> value_;
    Failure failure_;
};

// Done, or the failure that stopped it.
template <>
class [[nodiscard]] Result<void> {
  public:
    Result() = default;
    Result(Failure failure) : failed_(true), failure_(std::move(failure)) {}  // NOLINT
    explicit operator bool() const { return !failed_; }
    const Failure& failure() const { return failure_; }
    const QString& message() const { return failure_.message; }

  private:
    bool failed_ = false;
    Failure failure_;
};

}  // namespace history
