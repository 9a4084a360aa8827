#pragma once
// Outcome of a storage step: a value, or an error that says what went wrong.
// Storage failures are ordinary (a missing file, a full disk, a damaged save), so they
// travel as values and the caller decides what to keep.
#include <string>
#include <utility>
#include <variant>

namespace platform {

enum class StorageErrorCode {
    InvalidName,  // a file name that could leave the store's directory
    NotFound,     // no such file or key
    Corrupt,      // the bytes are there but do not decode
    Io,           // the operating system refused (permissions, disk full, ...)
    Crypto,       // the cipher library failed
};

struct StorageError {
    StorageErrorCode code;
    std::string message;
};

template <typename T>
class [[nodiscard]] StorageResult {
public:
    StorageResult(T value) : _state(std::move(value)) {}
    StorageResult(StorageError error) : _state(std::move(error)) {}

    bool Ok() const { return std::holds_alternative<T>(_state); }
    explicit operator bool() const { return Ok(); }

    // Only valid when Ok().
    const T& Value() const& { return std::get<T>(_state); }
    T& Value() & { return std::get<T>(_state); }
    T&& Value() && { return std::get<T>(std::move(_state)); }

    // Only valid when !Ok().
    const StorageError& Error() const { return std::get<StorageError>(_state); }

private:
    std::variant<T, StorageError> _state;
};

template <>
class [[nodiscard]] StorageResult<void> {
public:
    StorageResult() = default;
    StorageResult(StorageError error) : _error(std::move(error)), _ok(false) {}

    bool Ok() const { return _ok; }
    explicit operator bool() const { return _ok; }
    const StorageError& Error() const { return _error; }

private:
    StorageError _error{StorageErrorCode::Io, {}};
    bool _ok = true;
};

using StorageStatus = StorageResult<void>;

}  // namespace platform
