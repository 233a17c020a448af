/*
 * Gives a test a folder of its own that is deleted with the object, and remembers the deleted
 * paths for the whole process. TakeReappeared looks through those paths for folders that something
 * has written again, which shows up code that saves too late.
 */
#include "tests/Support/TemporaryFolder.h"

#include <cstdlib>
#include <fstream>
#include <mutex>
#include <sstream>

#include "engine/Core/Error.h"
#include "engine/Rendering/Image.h"

namespace Testing {
namespace {

// Guards the list below, which all threads share.
std::mutex removedFoldersLock;
std::vector<std::filesystem::path> removedFolders;  ///< Each name is unique, so a reappearance is ours.

}  // namespace

TemporaryFolder::TemporaryFolder() {
    // mkdtemp replaces the six X's in place, so the pattern holds the real path afterwards.
    std::string pattern = std::filesystem::temp_directory_path() / "corvand-test-XXXXXX";
    if (!mkdtemp(pattern.data())) throw Engine::Error("Cannot make a folder like " + pattern);
    mPath = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    // The overload with an error code does not throw on a failed removal, as a destructor must
    // not.
    std::error_code ignored;
    std::filesystem::remove_all(mPath, ignored);
    const std::scoped_lock lock(removedFoldersLock);
    removedFolders.push_back(mPath);
}

std::vector<std::filesystem::path> TemporaryFolder::TakeReappeared() {
    const std::scoped_lock lock(removedFoldersLock);
    std::vector<std::filesystem::path> reappeared;
    std::erase_if(removedFolders, [&](const std::filesystem::path& folder) {
        std::error_code ignored;
        if (!std::filesystem::exists(folder, ignored)) return false;
        // Removed again and dropped from the list, so a folder is reported once; the others stay
        // under watch.
        std::filesystem::remove_all(folder, ignored);
        reappeared.push_back(folder);
        return true;
    });
    return reappeared;
}

std::filesystem::path TemporaryFolder::Write(const std::filesystem::path& name, std::string_view content) const {
    const std::filesystem::path file = mPath / name;
    // The name may contain folders, as in "a/b.txt", which are made first.
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << content;
    return file;
}

std::string TemporaryFolder::Read(const std::filesystem::path& name) const {
    std::ostringstream content;
    // A missing file reads as an empty string, so callers can ask before it has been written.
    content << std::ifstream(mPath / name, std::ios::binary).rdbuf();
    return content.str();
}

Engine::Image TemporaryFolder::ReadImage(const std::filesystem::path& name) const {
    const std::string file = Read(name);
    return Engine::DecodeImage({reinterpret_cast<const std::uint8_t*>(file.data()), file.size()}).value();
}

}  // namespace Testing
