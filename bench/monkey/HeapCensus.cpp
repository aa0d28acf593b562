// A census of the heap that costs the program some 15 per cent of its speed at a sample every 128 KiB, preloaded into
// it (LD_PRELOAD) in place of heaptrack when the question is what the play holds at its rests at full speed
// (census_hour.py).
//
// Every block of 64 KiB or more is recorded, and of the smaller ones a sample by bytes: each thread counts down a
// distance drawn at random, of 256 KiB on average (CENSUS_MEAN_BYTES), and the block that crosses it is recorded, so
// that a block of s bytes is sampled with the chance 1 - exp(-s / mean) and stands for its bytes as the allocator
// counts them (with its header) over that chance. A record holds the block's size and a stack of up to 40 return
// addresses, and is forgotten as the block is freed; a filter by the block's address spares every other free the lock.
//
// With CENSUS_FOLDER set, each call of mallinfo2 (the monkey's sampler reads the heap's figures with it, at each
// sample at rest) appends to census-PID.txt of that folder a line "census SEQUENCE SECONDS UORDBLKS HBLKHD ESTIMATE
// RECORDS THREAD" (the monotonic clock, the allocator's own figures, the sum of the records scaled up, and the
// calling thread), then a line "NUMBER BYTES BLOCKS" for each stack with live records, scaled up, then "end". A
// stack's frames come before its first line, as "stack NUMBER" and a "MODULE+OFFSET" for each frame (the module's
// number and the offset from its load address), and a module's path before its first frame, as "module NUMBER PATH".
// A stack that no record has any more goes, and its number may stand for another stack written anew. The process id
// is read at each census, so that the fork that plays writes its own file and carries on with the records of what it
// inherited. A thread that calls mallinfo2 three times within a second is left out from then on (the monkey's
// timeline reads it at each line).

#include <dlfcn.h>
#include <errno.h>
#include <execinfo.h>
#include <fcntl.h>
#include <link.h>
#include <malloc.h>
#include <pthread.h>
#include <sys/mman.h>
#include <time.h>
#include <unistd.h>

#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

extern "C" {
void* __libc_malloc(std::size_t size);
void __libc_free(void* block);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* block, std::size_t size);
void* __libc_memalign(std::size_t alignment, std::size_t size);
}

namespace {

constexpr std::size_t kLarge = 64 << 10;
constexpr int kDepth = 40;
// Room for the frames of the census itself above the caller of the allocator, which are left out.
constexpr int kOwnFrames = 4;
constexpr std::size_t kRecords = 1 << 18;
// Stacks are kept while a record has them: by number, from 1 (0 stands for those that found no room), and found by
// their hash in an index twice as large.
constexpr std::size_t kStacks = 1 << 16;
constexpr std::size_t kIndex = 2 * kStacks;
constexpr std::size_t kModules = 1024;
constexpr int kFilterBits = 22;

struct Record {
    std::uintptr_t block;  // 0 when the slot is empty
    std::uint32_t stack;
    float bytes;  // scaled up
    float blocks;
};

struct Stack {
    std::uint64_t hash;
    std::uint32_t depth;
    std::uint32_t live;  // records that have it
    void* frames[kDepth];
};

pthread_mutex_t gLock = PTHREAD_MUTEX_INITIALIZER;
Record* gRecords;
Stack* gStacks;
std::size_t gRecordsLive;
std::uint32_t* gStackIndex;  // 0 where empty
std::size_t gStacksIndexed;
std::uint32_t* gFreeStacks;
std::size_t gFreeStackCount;
std::uint32_t gNextStack = 1;
// How many records sit at each hash of a block's address: a free whose count is 0 was never sampled.
std::atomic<std::uint8_t>* gFilter;
double gMean = 256 << 10;
struct mallinfo2 (*gMallinfo2)();
const char* gFolder;
// Where the census's own code lies.
std::uintptr_t gOwnStart;
std::uintptr_t gOwnEnd;
std::atomic<bool> gReady = false;

// What this process has written: a fork starts its own files.
pid_t gWriter;
int gCensusFile = -1;
std::uint32_t* gStackWritten;  // by stack, the writer that wrote it, 0 once the number is free again
std::uintptr_t gModuleBase[kModules];
pid_t gModuleWritten[kModules];
std::size_t gModulesKnown;
std::uint64_t gSequence;
// Per stack, what a census adds up.
double* gSumBytes;
double* gSumBlocks;

thread_local bool tInside __attribute__((tls_model("initial-exec")));
thread_local bool tDrawn __attribute__((tls_model("initial-exec")));
thread_local std::int64_t tUntil __attribute__((tls_model("initial-exec")));
thread_local std::uint64_t tRandom __attribute__((tls_model("initial-exec")));
// The times of a thread's last two calls of mallinfo2, and whether it has called three times within a second.
thread_local double tCalled[2] __attribute__((tls_model("initial-exec")));
thread_local bool tBusy __attribute__((tls_model("initial-exec")));

template <typename T>
T* Mapped(std::size_t count) {
    void* memory = mmap(nullptr, count * sizeof(T), PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    return memory == MAP_FAILED ? nullptr : static_cast<T*>(memory);
}

std::uint64_t Mixed(std::uint64_t value) {
    value ^= value >> 33;
    value *= 0xff51afd7ed558ccdULL;
    value ^= value >> 33;
    value *= 0xc4ceb9fe1a85ec53ULL;
    value ^= value >> 33;
    return value;
}

std::size_t FilterSlot(std::uintptr_t block) {
    return Mixed(block) >> (64 - kFilterBits);
}

std::int64_t Distance() {
    if (tRandom == 0)
        tRandom = Mixed(reinterpret_cast<std::uintptr_t>(&tRandom) ^ static_cast<std::uint64_t>(gettid()));
    tRandom ^= tRandom << 13;
    tRandom ^= tRandom >> 7;
    tRandom ^= tRandom << 17;
    const double uniform = (static_cast<double>(tRandom >> 11) + 0.5) / 9007199254740992.0;
    return static_cast<std::int64_t>(-std::log(uniform) * gMean) + 1;
}

std::uint32_t StackOf(void* const* frames, int depth) {
    std::uint64_t hash = 0x9e3779b97f4a7c15ULL ^ static_cast<std::uint64_t>(depth);
    for (int i = 0; i < depth; ++i) hash = Mixed(hash ^ reinterpret_cast<std::uintptr_t>(frames[i]));
    std::size_t slot = hash & (kIndex - 1);
    for (; gStackIndex[slot] != 0; slot = (slot + 1) & (kIndex - 1)) {
        const Stack& stack = gStacks[gStackIndex[slot]];
        if (stack.hash == hash && stack.depth == static_cast<std::uint32_t>(depth) &&
            std::memcmp(stack.frames, frames, sizeof(void*) * static_cast<std::size_t>(depth)) == 0)
            return gStackIndex[slot];
    }
    std::uint32_t number = 0;
    if (gFreeStackCount > 0) {
        number = gFreeStacks[--gFreeStackCount];
    } else if (gNextStack < kStacks) {
        number = gNextStack++;
    } else {
        return 0;
    }
    Stack& stack = gStacks[number];
    stack.hash = hash;
    stack.depth = static_cast<std::uint32_t>(depth);
    stack.live = 0;
    std::memcpy(stack.frames, frames, sizeof(void*) * static_cast<std::size_t>(depth));
    gStackIndex[slot] = number;
    ++gStacksIndexed;
    return number;
}

// Called as a record lets go of its stack: a stack that no record has goes, and its number is free again.
void Release(std::uint32_t number) {
    if (number == 0 || --gStacks[number].live > 0) return;
    std::size_t slot = gStacks[number].hash & (kIndex - 1);
    while (gStackIndex[slot] != number) slot = (slot + 1) & (kIndex - 1);
    // Linear probing's deletion, as for the records.
    std::size_t hole = slot;
    for (std::size_t next = (hole + 1) & (kIndex - 1); gStackIndex[next] != 0; next = (next + 1) & (kIndex - 1)) {
        const std::size_t home = gStacks[gStackIndex[next]].hash & (kIndex - 1);
        const bool between = hole <= next ? (hole < home && home <= next) : (hole < home || home <= next);
        if (!between) {
            gStackIndex[hole] = gStackIndex[next];
            hole = next;
        }
    }
    gStackIndex[hole] = 0;
    --gStacksIndexed;
    gStackWritten[number] = 0;
    gFreeStacks[gFreeStackCount++] = number;
}

__attribute__((noinline)) void Note(void* block, double chance) {
    tInside = true;
    void* frames[kDepth + kOwnFrames];
    const int depth = backtrace(frames, kDepth + kOwnFrames);
    int own = 0;
    while (own < depth && reinterpret_cast<std::uintptr_t>(frames[own]) >= gOwnStart &&
           reinterpret_cast<std::uintptr_t>(frames[own]) < gOwnEnd)
        ++own;
    const int kept = depth - own > kDepth ? kDepth : depth - own;
    const std::uintptr_t address = reinterpret_cast<std::uintptr_t>(block);
    pthread_mutex_lock(&gLock);
    if (gRecordsLive * 10 < kRecords * 7) {
        const std::uint32_t stack = StackOf(frames + own, kept);
        ++gStacks[stack].live;
        std::size_t slot = Mixed(address) & (kRecords - 1);
        while (gRecords[slot].block != 0 && gRecords[slot].block != address) slot = (slot + 1) & (kRecords - 1);
        if (gRecords[slot].block == 0) {
            ++gRecordsLive;
            gFilter[FilterSlot(address)].fetch_add(1, std::memory_order_relaxed);
        } else {
            Release(gRecords[slot].stack);
        }
        // The allocator counts what it hands out with its header, as mallinfo2 does.
        const double bytes = static_cast<double>(malloc_usable_size(block) + sizeof(std::size_t));
        gRecords[slot] = {address, stack, static_cast<float>(bytes / chance), static_cast<float>(1.0 / chance)};
    }
    pthread_mutex_unlock(&gLock);
    tInside = false;
}

__attribute__((noinline)) void Noted(void* block, std::size_t size) {
    if (!block || tInside || !gReady.load(std::memory_order_relaxed)) return;
    if (size >= kLarge) {
        Note(block, 1.0);
        return;
    }
    if (!tDrawn) {
        tDrawn = true;
        tUntil = Distance();
    }
    tUntil -= static_cast<std::int64_t>(size);
    if (tUntil > 0) return;
    while (tUntil <= 0) tUntil += Distance();
    Note(block, -std::expm1(-static_cast<double>(size) / gMean));
}

void Forget(void* block) {
    const std::uintptr_t address = reinterpret_cast<std::uintptr_t>(block);
    if (!block || !gFilter || gFilter[FilterSlot(address)].load(std::memory_order_relaxed) == 0) return;
    pthread_mutex_lock(&gLock);
    std::size_t slot = Mixed(address) & (kRecords - 1);
    while (gRecords[slot].block != 0 && gRecords[slot].block != address) slot = (slot + 1) & (kRecords - 1);
    if (gRecords[slot].block == address) {
        gFilter[FilterSlot(address)].fetch_sub(1, std::memory_order_relaxed);
        --gRecordsLive;
        Release(gRecords[slot].stack);
        // Linear probing's deletion: pull back each record that the empty slot would hide from its home.
        std::size_t hole = slot;
        for (std::size_t next = (hole + 1) & (kRecords - 1); gRecords[next].block != 0;
             next = (next + 1) & (kRecords - 1)) {
            const std::size_t home = Mixed(gRecords[next].block) & (kRecords - 1);
            const bool between = hole <= next ? (hole < home && home <= next) : (hole < home || home <= next);
            if (!between) {
                gRecords[hole] = gRecords[next];
                hole = next;
            }
        }
        gRecords[hole].block = 0;
    }
    pthread_mutex_unlock(&gLock);
}

class Text {
public:
    explicit Text(int file) : mFile(file) {}
    ~Text() { Flush(); }
    void Add(const char* format, auto... values) {
        if (mUsed + 512 > sizeof(mBuffer)) Flush();
        const int written = std::snprintf(mBuffer + mUsed, sizeof(mBuffer) - mUsed, format, values...);
        if (written > 0) mUsed += static_cast<std::size_t>(written);
    }
    void Flush() {
        for (std::size_t done = 0; done < mUsed;) {
            const ssize_t wrote = write(mFile, mBuffer + done, mUsed - done);
            if (wrote <= 0) break;
            done += static_cast<std::size_t>(wrote);
        }
        mUsed = 0;
    }

private:
    int mFile;
    std::size_t mUsed = 0;
    char mBuffer[16 << 10];
};

int Opened(const char* name, pid_t pid) {
    char path[4096];
    std::snprintf(path, sizeof(path), "%s/%s-%d.txt", gFolder, name, static_cast<int>(pid));
    return open(path, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
}

std::size_t ModuleOf(std::uintptr_t base, const char* path, Text& census) {
    std::size_t module = 0;
    while (module < gModulesKnown && gModuleBase[module] != base) ++module;
    if (module == gModulesKnown) {
        if (gModulesKnown == kModules) return kModules;
        gModuleBase[gModulesKnown++] = base;
    }
    if (gModuleWritten[module] != gWriter) {
        gModuleWritten[module] = gWriter;
        census.Add("module %zu %s\n", module, path ? path : "?");
    }
    return module;
}

// Called with the lock held and tInside set.
void WriteCensus(const struct mallinfo2& figures, double seconds) {
    const pid_t pid = getpid();
    if (pid != gWriter) {
        if (gCensusFile >= 0) close(gCensusFile);
        gWriter = pid;
        gCensusFile = Opened("census", pid);
        gSequence = 0;
    }
    if (gCensusFile < 0) return;
    double estimate = 0;
    for (std::size_t slot = 0; slot < kRecords; ++slot) {
        const Record& record = gRecords[slot];
        if (record.block == 0) continue;
        gSumBytes[record.stack] += record.bytes;
        gSumBlocks[record.stack] += record.blocks;
        estimate += record.bytes;
    }
    Text census(gCensusFile);
    census.Add("census %llu %.3f %zu %zu %.0f %zu %d\n", static_cast<unsigned long long>(gSequence++), seconds,
               figures.uordblks, figures.hblkhd, estimate, gRecordsLive, static_cast<int>(gettid()));
    for (std::size_t slot = 0; slot < kStacks; ++slot) {
        if (gSumBlocks[slot] == 0) continue;
        if (gStackWritten[slot] != static_cast<std::uint32_t>(gWriter)) {
            gStackWritten[slot] = static_cast<std::uint32_t>(gWriter);
            const Stack& stack = gStacks[slot];
            char line[kDepth * 24 + 32];
            int used = std::snprintf(line, sizeof(line), "stack %zu", slot);
            for (std::uint32_t i = 0; i < stack.depth; ++i) {
                Dl_info info{};
                std::uintptr_t base = 0;
                std::size_t module = kModules;
                if (dladdr(stack.frames[i], &info) && info.dli_fbase) {
                    base = reinterpret_cast<std::uintptr_t>(info.dli_fbase);
                    module = ModuleOf(base, info.dli_fname, census);
                }
                const std::uintptr_t address = reinterpret_cast<std::uintptr_t>(stack.frames[i]);
                used += std::snprintf(
                    line + used, sizeof(line) - static_cast<std::size_t>(used), " %zd+%lx",
                    module == kModules ? static_cast<std::ptrdiff_t>(-1) : static_cast<std::ptrdiff_t>(module),
                    static_cast<unsigned long>(address - base));
            }
            census.Add("%s\n", line);
        }
        census.Add("%zu %.0f %.1f\n", slot, gSumBytes[slot], gSumBlocks[slot]);
        gSumBytes[slot] = 0;
        gSumBlocks[slot] = 0;
    }
    census.Add("end\n");
}

void Prepare() {
    pthread_mutex_lock(&gLock);
}

void Resume() {
    pthread_mutex_unlock(&gLock);
}

int FindOwnCode(dl_phdr_info* info, std::size_t, void* base) {
    if (info->dlpi_addr != reinterpret_cast<std::uintptr_t>(base)) return 0;
    for (int i = 0; i < info->dlpi_phnum; ++i) {
        const ElfW(Phdr)& header = info->dlpi_phdr[i];
        if (header.p_type == PT_LOAD && (header.p_flags & PF_X)) {
            gOwnStart = info->dlpi_addr + header.p_vaddr;
            gOwnEnd = gOwnStart + header.p_memsz;
        }
    }
    return 1;
}

__attribute__((constructor)) void Start() {
    tInside = true;
    if (Dl_info own{}; dladdr(reinterpret_cast<void*>(&Start), &own)) dl_iterate_phdr(FindOwnCode, own.dli_fbase);
    gRecords = Mapped<Record>(kRecords);
    gStacks = Mapped<Stack>(kStacks);
    gStackIndex = Mapped<std::uint32_t>(kIndex);
    gFreeStacks = Mapped<std::uint32_t>(kStacks);
    gFilter = Mapped<std::atomic<std::uint8_t>>(std::size_t{1} << kFilterBits);
    gStackWritten = Mapped<std::uint32_t>(kStacks);
    gSumBytes = Mapped<double>(kStacks);
    gSumBlocks = Mapped<double>(kStacks);
    gMallinfo2 = reinterpret_cast<struct mallinfo2 (*)()>(dlsym(RTLD_NEXT, "mallinfo2"));
    if (const char* mean = std::getenv("CENSUS_MEAN_BYTES"); mean && std::atof(mean) > 0) gMean = std::atof(mean);
    gFolder = std::getenv("CENSUS_FOLDER");
    // Its first call loads the unwinder, which allocates.
    void* frames[4];
    backtrace(frames, 4);
    pthread_atfork(Prepare, Resume, Resume);
    tInside = false;
    if (gRecords && gStacks && gStackIndex && gFreeStacks && gFilter && gStackWritten && gSumBytes && gSumBlocks &&
        gMallinfo2 && gOwnEnd)
        gReady = true;
}

}  // namespace

extern "C" {

__attribute__((visibility("default"))) void* malloc(std::size_t size) {
    void* block = __libc_malloc(size);
    Noted(block, size);
    return block;
}

__attribute__((visibility("default"))) void free(void* block) {
    Forget(block);
    __libc_free(block);
}

__attribute__((visibility("default"))) void* calloc(std::size_t count, std::size_t size) {
    void* block = __libc_calloc(count, size);
    Noted(block, count * size);
    return block;
}

__attribute__((visibility("default"))) void* realloc(void* old, std::size_t size) {
    Forget(old);
    void* block = __libc_realloc(old, size);
    Noted(block, size);
    return block;
}

__attribute__((visibility("default"))) void* reallocarray(void* old, std::size_t count, std::size_t size) {
    std::size_t bytes = 0;
    if (__builtin_mul_overflow(count, size, &bytes)) {
        errno = ENOMEM;
        return nullptr;
    }
    Forget(old);
    void* block = __libc_realloc(old, bytes);
    Noted(block, bytes);
    return block;
}

__attribute__((visibility("default"))) void* memalign(std::size_t alignment, std::size_t size) {
    void* block = __libc_memalign(alignment, size);
    Noted(block, size);
    return block;
}

__attribute__((visibility("default"))) void* aligned_alloc(std::size_t alignment, std::size_t size) {
    void* block = __libc_memalign(alignment, size);
    Noted(block, size);
    return block;
}

__attribute__((visibility("default"))) int posix_memalign(void** result, std::size_t alignment, std::size_t size) {
    if (alignment % sizeof(void*) != 0 || (alignment & (alignment - 1)) != 0) return EINVAL;
    void* block = __libc_memalign(alignment, size);
    if (!block) return ENOMEM;
    Noted(block, size);
    *result = block;
    return 0;
}

__attribute__((visibility("default"))) void* valloc(std::size_t size) {
    void* block = __libc_memalign(static_cast<std::size_t>(sysconf(_SC_PAGESIZE)), size);
    Noted(block, size);
    return block;
}

__attribute__((visibility("default"))) void* pvalloc(std::size_t size) {
    const std::size_t page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    void* block = __libc_memalign(page, (size + page - 1) / page * page);
    Noted(block, size);
    return block;
}

__attribute__((visibility("default"))) struct mallinfo2 mallinfo2() {
    const bool wasInside = tInside;
    tInside = true;
    pthread_mutex_lock(&gLock);
    const struct mallinfo2 figures = gMallinfo2 ? gMallinfo2() : (struct mallinfo2){};
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    const double seconds = static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
    // A thread that reads the figures often (the monkey's timeline, at each of its lines) is left out: the census is
    // for the sampler's moments.
    if (tCalled[0] > 0 && seconds - tCalled[0] < 1.0) tBusy = true;
    tCalled[0] = tCalled[1];
    tCalled[1] = seconds;
    if (gFolder && gReady && !wasInside && !tBusy) WriteCensus(figures, seconds);
    pthread_mutex_unlock(&gLock);
    tInside = wasInside;
    return figures;
}
}
