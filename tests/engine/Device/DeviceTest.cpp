/*
 * Checks what a device does beyond drawing a window: which one is current, when preferences are
 * saved, which links are opened and what memory is reported. The tests use WindowlessDevice,
 * directly or through a Stage, and read its effects from files, captured warnings and its list of
 * opened links.
 */
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest-spi.h>

#include "engine/Core/Error.h"
#include "engine/Device/WindowlessDevice.h"
#include "tests/Support/LogCapture.h"
#include "tests/Support/Stage.h"
#include "tests/Support/TemporaryFolder.h"

namespace Engine {
namespace {

TEST(Device, TheNewestLivingOneIsCurrent) {
    auto older = std::make_unique<WindowlessDevice>();
    auto newer = std::make_unique<WindowlessDevice>();
    EXPECT_EQ(&Device::Current(), newer.get());
    // An older device that ends must leave the newer one current.
    older.reset();
    EXPECT_EQ(&Device::Current(), newer.get());
    newer.reset();
    EXPECT_THROW(Device::Current(), Error);
}

TEST(Device, SavesThePreferencesWhenItEnds) {
    const Testing::TemporaryFolder folder;
    // The temporary device ends with this statement, and that saves; the next line can then read
    // the file.
    WindowlessDevice(folder.Path()).Preferences().SetInt("level", 3);
    EXPECT_EQ(PreferenceStore(folder / "preferences.db").GetInt("level"), 3);
}

TEST(Device, AStageFailsItsTestWhenItsDeviceSavesIntoAFolderThatIsGone) {
    // Static because EXPECT_NONFATAL_FAILURE runs its statement in a separate function, which
    // cannot reach ordinary local variables.
    static std::filesystem::path removed;
    EXPECT_NONFATAL_FAILURE(
        {
            std::optional<Testing::TemporaryFolder> folder(std::in_place);
            removed = folder->Path();
            Testing::Stage stage("samples", removed);
            stage.Device().Preferences().SetInt("level", 3);
            folder.reset();
        },
        "written again after it was removed");
    EXPECT_FALSE(std::filesystem::exists(removed));
}

TEST(Device, OpensWebAddressesOnly) {
    Testing::LogCapture log;
    WindowlessDevice device;
    // Refused are an empty address, one without a host, other schemes, and addresses with a space
    // or a line break in them. Each of the eight gives one warning.
    for (const char* address : {"", "https://", "file:///etc/passwd", "--help", "javascript:alert(1)",
                                "httpsx://a.example", "https://a.example --flag", "https://a.example\n"}) {
        EXPECT_FALSE(device.OpenLink(address)) << address;
    }
    EXPECT_EQ(log.Warnings.size(), 8u);
    EXPECT_TRUE(device.OpenLink("https://a.example/?q=1&r=2"));
    // The scheme counts in capitals too, and the address is passed on as it was written.
    EXPECT_TRUE(device.OpenLink("HTTP://b.example"));
    EXPECT_THAT(device.OpenedLinks(), testing::ElementsAre("https://a.example/?q=1&r=2", "HTTP://b.example"));
}

TEST(Device, AWindowlessOneReportsItsOwnHeapOnlyWhenAsked) {
    WindowlessDevice device;
    device.SetMemory({.SystemMegabytes = 4096, .AllocatedBytes = 5, .ReservedBytes = 6});
    // Until the device is told to report its own heap, it gives back the figures set above.
    EXPECT_EQ(device.Memory().AllocatedBytes, 5);
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "The sanitizer's allocator keeps books that the C library does not see";
#endif
    device.SetReportsOwnHeap(true);
    // 64 MiB, large enough to stand out from whatever else is allocated between two readings.
    constexpr std::int64_t BlockBytes = 64 << 20;
    const MemoryFigures before = device.Memory();
    std::vector<char> block(BlockBytes, 1);
    const MemoryFigures holding = device.Memory();
    block = std::vector<char>();  // Frees it, where clearing would keep its capacity.
    const MemoryFigures after = device.Memory();

    EXPECT_GE(holding.AllocatedBytes - before.AllocatedBytes, BlockBytes);
    EXPECT_GE(holding.ReservedBytes, holding.AllocatedBytes);
    EXPECT_GE(holding.AllocatedBytes - after.AllocatedBytes, BlockBytes) << "each reading is taken afresh";
    // The system's memory still comes from SetMemory; the heap's figures alone are measured.
    EXPECT_EQ(holding.SystemMegabytes, 4096);
}

}  // namespace
}  // namespace Engine
