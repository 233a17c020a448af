// Runs one target under libFuzzer; tools/fuzz is the way to start it.
//
//     fuzzer --target=NAME [LIBFUZZER OPTION...] [CORPUS FOLDER... | INPUT FILE...]
//     fuzzer --list | --dictionary
#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include <fmt/format.h>

#include "tests/Fuzzing/SceneMutator.h"
#include "tests/Fuzzing/Targets.h"

namespace {

// libFuzzer's hooks take no context.
const Fuzzing::Target* chosenTarget = nullptr;

}  // namespace

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

/// libFuzzer itself ignores the options that begin with two hyphens.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    const std::string_view option = *argc > 1 ? (*argv)[1] : "";
    for (const Fuzzing::Target& target : Fuzzing::Targets) {
        if (option == fmt::format("--target={}", target.Name)) chosenTarget = &target;
        if (option == "--list") fmt::print("{} {}\n", target.Name, target.Cases);
    }
    if (option == "--dictionary") fmt::print("{}", Fuzzing::SceneMutator().Dictionary());
    if (option == "--list" || option == "--dictionary") std::exit(EXIT_SUCCESS);
    if (chosenTarget) return 0;

    fmt::print(stderr, "Expected --target=NAME, --list or --dictionary as the first option\n");
    std::exit(EXIT_FAILURE);
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    chosenTarget->Run({reinterpret_cast<const char*>(data), size});
    return 0;
}

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned seed) {
    if (chosenTarget->Cases != "scene_file" || seed % 4 == 0) return LLVMFuzzerMutate(data, size, maxSize);

    static Fuzzing::SceneMutator mutator;
    std::string file(data, data + size);
    mutator.Mutate(file, seed);
    if (file.size() > maxSize) return LLVMFuzzerMutate(data, size, maxSize);
    std::ranges::copy(file, data);
    return file.size();
}
