#pragma once
// Counts heap allocations of a test or benchmark executable, to show that a steady frame allocates
// nothing. Include in exactly one source file of the executable:
// it replaces the global allocation functions (the no-throw ones too, which the library's temporary
// buffers use, so that a sanitizer build pairs every allocation with its release).
#include <cstddef>
#include <cstdlib>
#include <new>

namespace engine::testing {
inline std::size_t allocationCount = 0;
}  // namespace engine::testing

void* operator new(std::size_t size) {
    ++engine::testing::allocationCount;
    if (void* memory = std::malloc(size ? size : 1)) return memory;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    ++engine::testing::allocationCount;
    return std::malloc(size ? size : 1);
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept { return operator new(size, tag); }
// These frees pair with the mallocs above; the compiler cannot see that across the replacement.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete(void* memory, const std::nothrow_t&) noexcept { std::free(memory); }
void operator delete[](void* memory, const std::nothrow_t&) noexcept { std::free(memory); }
#pragma GCC diagnostic pop
