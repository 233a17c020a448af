#pragma once

#include <cstdint>

namespace Testing {

/// Counts the heap allocations that this thread has made since the counter was made.
class AllocationCounter {
public:
    AllocationCounter();

    std::int64_t Count() const;

private:
    std::int64_t mStart;
};

}  // namespace Testing
