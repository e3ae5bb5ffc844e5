#pragma once
// Counts heap allocations of a test or benchmark executable, to show that a steady frame allocates
// nothing. Include in exactly one source file of the executable.
//
// Every allocation of the malloc family counts: malloc, calloc, realloc, the aligned forms, and so
// `new` too (the library's `new` allocates through malloc), whether the caller is our code, the
// standard library or Bullet. A plain build replaces the malloc family of the executable (the
// shared libraries' calls reach it as well) and forwards each call to the C library's own
// allocator. An AddressSanitizer build keeps the sanitizer's allocator, which must see every
// allocation, and counts through the allocation hook the sanitizer offers instead.
#include <atomic>
#include <cerrno>
#include <cstddef>
#include <cstdlib>

namespace engine::testing {
inline std::atomic<std::size_t> allocationCount{0};
}  // namespace engine::testing

namespace engine::testing::detail {
inline void CountAllocation() { allocationCount.fetch_add(1, std::memory_order_relaxed); }
}  // namespace engine::testing::detail

#if defined(__SANITIZE_ADDRESS__)

extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*onAllocate)(const volatile void*, std::size_t),
                                                         void (*onRelease)(const volatile void*));

namespace engine::testing::detail {
inline void OnSanitizerAllocate(const volatile void*, std::size_t) { CountAllocation(); }
inline void OnSanitizerRelease(const volatile void*) {}
// Installed before main, ahead of any test.
inline const bool allocationHookInstalled =
    __sanitizer_install_malloc_and_free_hooks(OnSanitizerAllocate, OnSanitizerRelease) != 0;
}  // namespace engine::testing::detail

#else

// The C library's allocator under its own names, which a replacement of malloc forwards to.
extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* memory, std::size_t size);
void* __libc_memalign(std::size_t alignment, std::size_t size);
void* __libc_valloc(std::size_t size);
void* __libc_pvalloc(std::size_t size);
void __libc_free(void* memory);
}

extern "C" {

void* malloc(std::size_t size) noexcept {
    engine::testing::detail::CountAllocation();
    return __libc_malloc(size);
}

void* calloc(std::size_t count, std::size_t size) noexcept {
    engine::testing::detail::CountAllocation();
    return __libc_calloc(count, size);
}

// Growing or moving a block may allocate; releasing one through realloc(memory, 0) does not count.
void* realloc(void* memory, std::size_t size) noexcept {
    if (size != 0 || !memory) engine::testing::detail::CountAllocation();
    return __libc_realloc(memory, size);
}

void free(void* memory) noexcept { __libc_free(memory); }

void* memalign(std::size_t alignment, std::size_t size) noexcept {
    engine::testing::detail::CountAllocation();
    return __libc_memalign(alignment, size);
}

void* aligned_alloc(std::size_t alignment, std::size_t size) noexcept { return memalign(alignment, size); }

int posix_memalign(void** out, std::size_t alignment, std::size_t size) noexcept {
    if (alignment % sizeof(void*) != 0 || (alignment & (alignment - 1)) != 0) return EINVAL;
    void* memory = memalign(alignment, size);
    if (!memory) return ENOMEM;
    *out = memory;
    return 0;
}

void* valloc(std::size_t size) noexcept {
    engine::testing::detail::CountAllocation();
    return __libc_valloc(size);
}

void* pvalloc(std::size_t size) noexcept {
    engine::testing::detail::CountAllocation();
    return __libc_pvalloc(size);
}

}  // extern "C"

#endif
