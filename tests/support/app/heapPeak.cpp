#include "support/app/heapPeak.h"

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)

namespace cvl::test::heap {
bool available() { return false; }
std::int64_t held() { return 0; }
void mark() {}
std::int64_t peakSinceMark() { return 0; }
}  // namespace cvl::test::heap

#else

#include <malloc.h>

#include <atomic>
#include <cerrno>
#include <cstddef>

extern "C" {
void* __libc_malloc(std::size_t);
void* __libc_calloc(std::size_t, std::size_t);
void* __libc_realloc(void*, std::size_t);
void* __libc_memalign(std::size_t, std::size_t);
void __libc_free(void*);
}

namespace {

std::atomic<std::int64_t> current{0};
std::atomic<std::int64_t> highest{0};
std::atomic<std::int64_t> base{0};

void grow(std::int64_t bytes) {
    const std::int64_t now = current.fetch_add(bytes, std::memory_order_relaxed) + bytes;
    std::int64_t seen = highest.load(std::memory_order_relaxed);
    while (now > seen && !highest.compare_exchange_weak(seen, now, std::memory_order_relaxed)) {
    }
}

void* counted(void* p) {
    if (p) grow(std::int64_t(malloc_usable_size(p)));
    return p;
}

}  // namespace

extern "C" {

void* malloc(std::size_t n) { return counted(__libc_malloc(n)); }
void* calloc(std::size_t n, std::size_t size) { return counted(__libc_calloc(n, size)); }
void free(void* p) {
    if (!p) return;
    current.fetch_sub(std::int64_t(malloc_usable_size(p)), std::memory_order_relaxed);
    __libc_free(p);
}
void* realloc(void* p, std::size_t n) {
    const std::int64_t old = p ? std::int64_t(malloc_usable_size(p)) : 0;
    void* q = __libc_realloc(p, n);
    if (q) {
        grow(std::int64_t(malloc_usable_size(q)) - old);
    } else if (p && n == 0) {
        current.fetch_sub(old, std::memory_order_relaxed);  // freed
    }
    return q;
}
void* memalign(std::size_t alignment, std::size_t n) { return counted(__libc_memalign(alignment, n)); }
void* aligned_alloc(std::size_t alignment, std::size_t n) { return counted(__libc_memalign(alignment, n)); }
void* valloc(std::size_t n) { return counted(__libc_memalign(4096, n)); }
void* pvalloc(std::size_t n) { return counted(__libc_memalign(4096, (n + 4095) & ~std::size_t(4095))); }
int posix_memalign(void** out, std::size_t alignment, std::size_t n) {
    if (alignment < sizeof(void*) || (alignment & (alignment - 1)) != 0) return EINVAL;
    void* p = counted(__libc_memalign(alignment, n));
    if (!p) return ENOMEM;
    *out = p;
    return 0;
}

}  // extern "C"

namespace cvl::test::heap {

bool available() { return true; }
std::int64_t held() { return current.load(); }
void mark() {
    const std::int64_t now = current.load();
    base = now;
    highest = now;
}
std::int64_t peakSinceMark() { return highest.load() - base.load(); }

}  // namespace cvl::test::heap

#endif
