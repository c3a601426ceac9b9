// AddressSanitizer's run-time options for every test program, set for the tests that start the whole game: each forks
// a child that starts the game, which makes and frees hundreds of pictures of up to a few megabytes. ASAN_OPTIONS in
// the environment still overrides each of them (ASAN_OPTIONS=quarantine_size_mb=256 for the runtime's own quarantine).
//
// - quarantine_size_mb: freed memory held back, poisoned, so that a late use of it is found. The runtime's 256 MB
//   kept most of a child's freed pictures resident in fresh pages. With a smaller one a use after free is still found
//   while the block is among the last 16 megabytes freed, which holds for a use soon after the free (a
//   dangling pointer read in the same frame, a freed buffer handed on); a use of a block freed many pictures
//   earlier goes unseen, its memory given to another block by then.
// - malloc_context_size: frames kept of each allocation's and release's stack for a report's "allocated by" and
//   "freed by" (30 by default); the stack of the faulty access itself is whole.
// - clear_shadow_mmap_threshold: a large block's shadow is cleared by memset rather than mapped afresh, which flushed
//   the TLB and faulted its pages in again at the next picture.
// - allocator_release_to_os_interval_ms: freed pages stay with the process rather than going back to the system
//   and being faulted in again.
//
// The runtime finds the hook by name, so it must be exported despite the hidden default.
extern "C" __attribute__((visibility("default"))) const char* __asan_default_options()
{
    return "quarantine_size_mb=16:malloc_context_size=10:clear_shadow_mmap_threshold=1073741824:"
           "allocator_release_to_os_interval_ms=-1";
}
