#pragma once
// The C library's heap, kept small in a long session: start-up makes and drops a lot (strips
// of sprites on several threads, the sound bank's synthesis, textures that stand in while
// others are made) that would otherwise stay resident, split over a heap per thread.

namespace eng::sdl {

// Before any thread starts: threads share a few heaps rather than each keeping its own.
void settle_heap();
// Hands the heap's free pages back to the system; after a burst of work that freed much.
void give_back_free_memory();

}  // namespace eng::sdl
