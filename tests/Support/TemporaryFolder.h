#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
struct Image;
}

namespace Testing {

/// A new, empty folder that is removed with all it holds.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& Path() const { return mPath; }
    std::filesystem::path operator/(const std::filesystem::path& name) const { return mPath / name; }

    /// Makes the folders on the way, and returns the file's whole path.
    std::filesystem::path Write(const std::filesystem::path& name, std::string_view content) const;
    /// Empty when there is no such file.
    std::string Read(const std::filesystem::path& name) const;
    /// Throws when the file is no PNG or JPG.
    Engine::Image ReadImage(const std::filesystem::path& name) const;

    /// The folders that were removed and have since been made again, as by a device that saved after its folder
    /// was gone. They are removed once more and no longer watched.
    static std::vector<std::filesystem::path> TakeReappeared();

private:
    std::filesystem::path mPath;
};

}  // namespace Testing
