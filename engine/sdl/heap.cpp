#include "engine/sdl/heap.hpp"

#include <cstdlib>  // says whether the C library is glibc

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace eng::sdl {

void settle_heap() {
#if defined(__GLIBC__)
  // Two heaps: the main thread's and one for the workers, which rarely allocate at once.
  mallopt(M_ARENA_MAX, 2);
#endif
}

void give_back_free_memory() {
#if defined(__GLIBC__)
  malloc_trim(0);
#endif
}

}  // namespace eng::sdl
