// A temporary folder for a test's fixture files, removed with everything in it at the end.
#pragma once

#include <filesystem>
#include <string_view>

namespace win16::test {

class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    // Creates a file (and the folders on its way) holding the text; returns its path.
    std::filesystem::path file(std::string_view relative, std::string_view contents = "") const;
    // Creates a folder (and the folders on its way); returns its path.
    std::filesystem::path dir(std::string_view relative) const;

private:
    std::filesystem::path path_;
};

} // namespace win16::test
