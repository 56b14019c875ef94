#pragma once

#include <sys/mman.h>

#include <memory>
#include <span>

namespace engine {

/// Zeroed memory that stays common to this process and the children that it forks. Only what is written to costs
/// anything. Copies share the memory; it is empty when the system has refused it.
template <class T>
class SharedMemory {
public:
    explicit SharedMemory(size_t wanted) {
        const size_t bytes = wanted * sizeof(T);
        void* start = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
        if (start == MAP_FAILED) return;
        first.reset(static_cast<T*>(start), [bytes](T* mapped) { munmap(mapped, bytes); });
        count = wanted;
    }

    std::span<T> items() const { return {first.get(), count}; }

private:
    std::shared_ptr<T> first;
    size_t count = 0;
};

}  // namespace engine
