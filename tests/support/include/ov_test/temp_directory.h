/*
 * Ties a uniquely named directory under the system's temporary path to the lifetime of one object.
 */
#pragma once
// A fresh, empty directory for one test, removed with everything in it afterwards.
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>

namespace ov_test {

class TempDirectory {
public:
    TempDirectory() {
        std::string pattern = (std::filesystem::temp_directory_path() / "ov-test-XXXXXX").string();
        // mkdtemp writes the final name over the X's in place, so it needs a writable buffer and
        // `pattern` holds the real path afterwards.
        if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed for " + pattern);
        _path = pattern;
    }
    ~TempDirectory() {
        std::error_code ignored;
        // The error_code overload reports failure without throwing a filesystem error out of the
        // destructor.
        std::filesystem::remove_all(_path, ignored);
    }
    // A copy would remove the same directory a second time, while the other object may still use
    // it.
    TempDirectory(const TempDirectory&) = delete;
    TempDirectory& operator=(const TempDirectory&) = delete;

    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

}  // namespace ov_test
