#pragma once
// The heap held by the whole process, counted by the test program's own malloc (every library's
// allocations go through it), and the most held since a mark. Not counted under the sanitizers,
// whose allocator replaces malloc: available() is false there.
#include <cstdint>

namespace cvl::test::heap {

bool available();
// Bytes held now.
std::int64_t held();
// Starts a new peak from what is held now.
void mark();
// The most held since the last mark, less what was held at it.
std::int64_t peakSinceMark();

}  // namespace cvl::test::heap
