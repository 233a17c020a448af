#include "tests/Support/AllocationCounter.h"

#include <cstdlib>
#include <new>

namespace {

thread_local std::int64_t AllocationsSoFar = 0;

}  // namespace

#ifdef __SANITIZE_ADDRESS__
// The sanitizer keeps its own operator new, and tells us through this hook.
extern "C" void __sanitizer_malloc_hook(const volatile void*, std::size_t) {
    ++AllocationsSoFar;
}
#else
void* operator new(std::size_t size) {
    ++AllocationsSoFar;
    if (void* memory = std::malloc(size > 0 ? size : 1)) return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
#endif

namespace Testing {

AllocationCounter::AllocationCounter() : mStart(AllocationsSoFar) {}

std::int64_t AllocationCounter::Count() const {
    return AllocationsSoFar - mStart;
}

}  // namespace Testing
