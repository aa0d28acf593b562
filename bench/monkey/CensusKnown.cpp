// Allocates what the census of HeapCensus must find (census_test.py): small blocks from one function and large ones
// from another, some of each freed again, and small ones that live until the fork; the heap's figures read as the
// monkey's sampler reads them; then a fork that allocates more of its own and reads them once; and the program, those
// until the fork freed and as many allocated from elsewhere, once more.
//
//     CensusKnown SMALL_BLOCKS SMALL_BYTES LARGE_BLOCKS LARGE_BYTES

#include <malloc.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

// Each place is a function of its own (not folded into the others) that keeps its frame on the stack: the barrier after
// the call stops it from handing its frame to malloc.
struct Small {};
struct Large {};
struct InTheFork {};
struct UntilTheFork {};
struct AfterTheFork {};

template <typename Place>
__attribute__((noipa)) void* Known(std::size_t bytes) {
    void* block = std::malloc(bytes);
    asm volatile("" ::: "memory");
    return block;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 5) return 2;
    const std::size_t smallBlocks = std::stoul(argv[1]), smallBytes = std::stoul(argv[2]);
    const std::size_t largeBlocks = std::stoul(argv[3]), largeBytes = std::stoul(argv[4]);
    std::vector<void*> kept, freed;
    kept.reserve(2 * (smallBlocks + largeBlocks));
    freed.reserve(2 * (smallBlocks + largeBlocks));
    for (std::size_t i = 0; i < smallBlocks; ++i) {
        kept.push_back(Known<Small>(smallBytes));
        freed.push_back(Known<Small>(smallBytes));
    }
    for (std::size_t i = 0; i < largeBlocks; ++i) {
        kept.push_back(Known<Large>(largeBytes));
        freed.push_back(Known<Large>(largeBytes));
    }
    for (void* block : freed) std::free(block);
    freed.clear();
    for (std::size_t i = 0; i < smallBlocks; ++i) freed.push_back(Known<UntilTheFork>(smallBytes));
    mallinfo2();
    if (const pid_t child = fork(); child == 0) {
        for (std::size_t i = 0; i < smallBlocks; ++i) kept.push_back(Known<InTheFork>(smallBytes));
        mallinfo2();
        _exit(0);
    } else if (child > 0) {
        waitpid(child, nullptr, 0);
    }
    // Their stacks go, and the numbers that the census gave them stand for others.
    for (void* block : freed) std::free(block);
    for (std::size_t i = 0; i < smallBlocks; ++i) kept.push_back(Known<AfterTheFork>(smallBytes));
    mallinfo2();
    for (void* block : kept) std::free(block);
    return 0;
}
