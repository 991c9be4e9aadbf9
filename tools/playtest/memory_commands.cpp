// note-memory and expect-flat-memory: the heap that the game holds between runs, and a check that it stays put.

#include <malloc.h>

#include <algorithm>

#include "playtest/command.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#include <sanitizer/allocator_interface.h>
#define GORVASK_SANITIZED_HEAP 1
#endif
#endif

namespace {

constexpr double kMegabyte = 1024.0 * 1024.0;

// Bytes allocated and not yet freed, as the allocator in use counts them.
double LiveHeapBytes() {
#ifdef GORVASK_SANITIZED_HEAP
    return static_cast<double>(__sanitizer_get_current_allocated_bytes());
#else
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd);
#endif
}

std::vector<double>& Notes() {
    static std::vector<double> notes;
    return notes;
}

void NoteMemory(Stage&, Arguments&) {
    Notes().push_back(LiveHeapBytes() / kMegabyte);
    fmt::print("live heap {:.1f} MB\n", Notes().back());
}

// expect-flat-memory MB: the heap noted last is at most MB above the least noted after the first, which also holds
// what the game loads once and keeps.
void ExpectFlatMemory(Stage&, Arguments& arguments) {
    const double bound = arguments.Number();
    const std::vector<double>& notes = Notes();
    if (notes.size() < 3) Fail("note-memory was used {} times; the check needs three", notes.size());
    const double least = *std::min_element(notes.begin() + 1, notes.end());
    std::string figures;
    for (const double note : notes) figures += fmt::format(" {:.1f}", note);
    if (notes.back() - least > bound)
        Fail("the heap grew by {:.1f} MB, more than {} MB; noted (MB):{}", notes.back() - least, bound, figures);
}

const CommandRegistrar kCommands[] = {{"note-memory", NoteMemory}, {"expect-flat-memory", ExpectFlatMemory}};

}  // namespace
