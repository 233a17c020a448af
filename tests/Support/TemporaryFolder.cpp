#include "tests/Support/TemporaryFolder.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/Core/Error.h"
#include "engine/Rendering/Image.h"

namespace Testing {

TemporaryFolder::TemporaryFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "corvand-test-XXXXXX";
    if (!mkdtemp(pattern.data())) throw Engine::Error("Cannot make a folder like " + pattern);
    mPath = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(mPath, ignored);
}

std::filesystem::path TemporaryFolder::Write(const std::filesystem::path& name, std::string_view content) const {
    const std::filesystem::path file = mPath / name;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << content;
    return file;
}

std::string TemporaryFolder::Read(const std::filesystem::path& name) const {
    std::ostringstream content;
    content << std::ifstream(mPath / name, std::ios::binary).rdbuf();
    return content.str();
}

Engine::Image TemporaryFolder::ReadImage(const std::filesystem::path& name) const {
    const std::string file = Read(name);
    return Engine::DecodeImage({reinterpret_cast<const std::uint8_t*>(file.data()), file.size()}).value();
}

}  // namespace Testing
