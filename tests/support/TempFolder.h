#pragma once

#include <filesystem>
#include <string>

namespace vorta::testing {

// A new, empty folder of its own under the temporary folder, named from `prefix` and made unique by the
// system (tests of several runs may work side by side); removed with its contents when the object goes.
class TempFolder {
public:
    explicit TempFolder(const std::string& prefix = "vorta-test");
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::filesystem::path& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

} // namespace vorta::testing
