// note-memory, expect-flat-memory and expect-memory-trend: the heap that the game holds between runs, and checks that
// it stays put.

#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <span>

#include <pugixml.hpp>

#include "playtest/command.h"
#include "playtest/memory_trend.h"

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

// What the drawings' documents hold. The picture library keeps each from the picture's first use to the end of the
// app, so a run that shows a picture for the first time adds to them once, which is no leak.
std::atomic<size_t> drawingBytes = 0;

void* AllocateForDrawing(size_t size) {
    void* block = malloc(size);
    if (block) drawingBytes += malloc_usable_size(block);
    return block;
}

void FreeForDrawing(void* block) {
    if (block) drawingBytes -= malloc_usable_size(block);
    free(block);
}

// Before the game reads its first picture.
[[maybe_unused]] const bool kCountsDrawings =
    (pugi::set_memory_management_functions(AllocateForDrawing, FreeForDrawing), true);

struct Note {
    double heap;      // MB
    double drawings;  // MB of the heap
};

std::vector<Note>& Notes() {
    static std::vector<Note> notes;
    return notes;
}

std::string Figures(double Note::* figure) {
    std::string figures;
    for (const Note& note : Notes()) figures += fmt::format(" {:.3f}", note.*figure);
    return figures;
}

void NoteMemory(Stage&, Arguments&) {
    const Note note{LiveHeapBytes() / kMegabyte, static_cast<double>(drawingBytes) / kMegabyte};
    Notes().push_back(note);
    fmt::print("live heap {:.3f} MB, of which {:.3f} MB the drawings\n", note.heap, note.drawings);
}

// expect-flat-memory MB: the heap noted last is at most MB above the least noted after the first, which also holds
// what the game loads once and keeps.
void ExpectFlatMemory(Stage&, Arguments& arguments) {
    const double bound = arguments.Number();
    const std::vector<Note>& notes = Notes();
    if (notes.size() < 3) Fail("note-memory was used {} times; the check needs three", notes.size());
    const double least = std::ranges::min(std::span(notes).subspan(1), {}, &Note::heap).heap;
    if (notes.back().heap - least > bound)
        Fail("the heap grew by {:.1f} MB, more than {} MB; noted (MB):{}", notes.back().heap - least, bound,
             Figures(&Note::heap));
}

// expect-memory-trend MB [NOTES]: the heap less the drawings, in the notes after the first, rises by at most MB a note
// as the median of the rises over NOTES notes (1 unless given: a soak's round of kinds of run) has it. A leak too small
// to stand out in one note lifts every rise, while a one-off step, which a least-squares line over a few notes would
// read as a trend, does not decide.
void ExpectMemoryTrend(Stage&, Arguments& arguments) {
    const double bound = arguments.Number();
    const double span = arguments.NumberOr(1);
    if (span < 1 || span != static_cast<int>(span)) Fail("NOTES must be a whole number from 1, not {}", span);
    const std::vector<Note>& notes = Notes();
    if (notes.size() < static_cast<size_t>(span) + 3)
        Fail("note-memory was used {} times; the trend over {} notes needs {}", notes.size(), span, span + 3);
    std::vector<double> rest;
    for (const Note& note : std::span(notes).subspan(1)) rest.push_back(note.heap - note.drawings);
    const double rise = MedianRise(rest, static_cast<size_t>(span));
    fmt::print("the heap less the drawings rises by {:.4f} MB a note\n", rise);
    if (rise > bound) {
        Fail("the heap less the drawings rises by {:.4f} MB a note, more than {} MB; noted (MB):{}; drawings:{}", rise,
             bound, Figures(&Note::heap), Figures(&Note::drawings));
    }
}

const CommandRegistrar kCommands[] = {
    {"note-memory", NoteMemory}, {"expect-flat-memory", ExpectFlatMemory}, {"expect-memory-trend", ExpectMemoryTrend}};

}  // namespace
