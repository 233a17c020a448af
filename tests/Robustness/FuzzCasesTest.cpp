#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

#include "engine/Scene/AssetStore.h"
#include "tests/Fuzzing/Targets.h"

namespace {

namespace fs = std::filesystem;

using FuzzCases = testing::TestWithParam<std::size_t>;

// The cases are the fuzzer's seeds and everything that it has found. Many of those fail only under the sanitizers.
TEST_P(FuzzCases, AreSurvived) {
    const Fuzzing::Target& target = Fuzzing::Targets[GetParam()];
    const fs::path folder = Engine::StandardAssetFolders("tests").front() / "Fuzzing/Cases" / target.Cases;
    ASSERT_FALSE(fs::is_empty(folder));
    for (const fs::path& path : fs::directory_iterator(folder)) {
        std::ifstream file(path, std::ios::binary);
        const std::string input(std::istreambuf_iterator<char>(file), {});
        EXPECT_NO_THROW(target.Run(input)) << path;
    }
}

INSTANTIATE_TEST_SUITE_P(, FuzzCases, testing::Range<std::size_t>(0, Fuzzing::Targets.size()),
                         [](const auto& test) { return std::string(Fuzzing::Targets[test.param].Name); });

}  // namespace
