// Reads the text that heaptrack's interpreter writes as a program runs, on standard input, and keeps only what the
// floors of the program's heap need: the bytes live in each record of an allocation and, for each window of the
// program's clock, those at the moment of the window when the total live was least. Each such floor is written as it
// ends, folded by the first frame of our own code from the top of its stacks and the call it made into other code
// beneath it, so that an hour's play leaves a few megabytes instead of the gigabytes of the whole trace.
//
//     HeapFloors OUTPUT_FOLDER WINDOW_SECONDS OUR_BUILD_FOLDER < interpreted trace
//
// OUTPUT_FOLDER gets floor-NNN.txt for each window ("# window N at MS ms: BYTES bytes in BLOCKS blocks", then lines
// of "bytes blocks key") and seconds.txt, the least and most live of each second. A frame is ours when its library or
// program lies under OUR_BUILD_FOLDER and its source file is named relative to the build, as ours are and the
// system's headers are not.
//
// The interpreter's lines, all numbers in hexadecimal: "s LENGTH TEXT" a string, "i IP MODULE [FUNCTION FILE LINE]..."
// an instruction pointer with its inlined frames, the innermost first, "t IP PARENT" a stack, "a SIZE STACK" a record
// of an allocation, "+ RECORD" and "- RECORD" an allocation made and freed, "c MS" the clock. Strings, pointers and
// stacks count from 1, records from 0.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace {

std::uint64_t Hex(const char*& p) {
    while (*p == ' ') ++p;
    std::uint64_t value = 0;
    for (;; ++p) {
        const char c = *p;
        if (c >= '0' && c <= '9') {
            value = value * 16 + static_cast<std::uint64_t>(c - '0');
        } else if (c >= 'a' && c <= 'f') {
            value = value * 16 + static_cast<std::uint64_t>(c - 'a' + 10);
        } else {
            return value;
        }
    }
}

struct Frame {
    std::uint32_t function = 0;
    std::uint32_t file = 0;
    std::uint32_t line = 0;
};

struct Pointer {
    std::uint32_t module = 0;
    std::vector<Frame> frames;
};

class Floors {
public:
    Floors(std::string folder, double window, std::string ours)
        : mFolder(std::move(folder)), mWindowMs(window * 1000), mOurs(std::move(ours)) {
        mSeconds = std::fopen((mFolder + "/seconds.txt").c_str(), "w");
    }
    ~Floors() {
        WriteFloor();
        if (mSeconds) std::fclose(mSeconds);
    }
    bool Opened() const { return mSeconds != nullptr; }

    void Read(char* line, std::FILE* in) {
        const char* p = line + 2;
        switch (line[0]) {
            case '+':
                Change(static_cast<std::uint32_t>(Hex(p)), 1);
                break;
            case '-':
                Change(static_cast<std::uint32_t>(Hex(p)), -1);
                break;
            case 'a': {
                const std::uint64_t size = Hex(p);
                mRecords.push_back({size, static_cast<std::uint32_t>(Hex(p)), 0, 0, false});
                break;
            }
            case 'c':
                Tick(Hex(p));
                break;
            case 's':
                ReadString(p, in);
                break;
            case 'i': {
                Pointer pointer;
                Hex(p);
                pointer.module = static_cast<std::uint32_t>(Hex(p));
                while (*p == ' ') {
                    Frame frame;
                    frame.function = static_cast<std::uint32_t>(Hex(p));
                    frame.file = static_cast<std::uint32_t>(Hex(p));
                    frame.line = static_cast<std::uint32_t>(Hex(p));
                    pointer.frames.push_back(frame);
                }
                mPointers.push_back(std::move(pointer));
                break;
            }
            case 't': {
                const auto pointer = static_cast<std::uint32_t>(Hex(p));
                mStacks.push_back({pointer, static_cast<std::uint32_t>(Hex(p))});
                break;
            }
            default:
                break;
        }
    }

private:
    struct Record {
        std::uint64_t size;
        std::uint32_t stack;
        std::int32_t live;
        std::int32_t atFloor;
        bool changed;
    };
    struct Stack {
        std::uint32_t pointer;
        std::uint32_t parent;
    };

    void Change(std::uint32_t index, int by) {
        if (index >= mRecords.size()) return;
        Record& record = mRecords[index];
        record.live += by;
        mLive += by * static_cast<std::int64_t>(record.size);
        mBlocks += by;
        if (!record.changed) {
            record.changed = true;
            mChanged.push_back(index);
        }
    }

    void Tick(std::uint64_t ms) {
        const auto window = static_cast<int>(static_cast<double>(ms) / mWindowMs);
        if (window != mWindow) {
            WriteFloor();
            mWindow = window;
            mFloor = std::numeric_limits<std::int64_t>::max();
        }
        // Only the records changed since the last floor are copied, so a new floor costs what changed meanwhile.
        if (mLive < mFloor) {
            for (const std::uint32_t index : mChanged) {
                mRecords[index].atFloor = mRecords[index].live;
                mRecords[index].changed = false;
            }
            mChanged.clear();
            mFloor = mLive;
            mFloorBlocks = mBlocks;
            mFloorMs = ms;
        }
        const std::uint64_t second = ms / 1000;
        if (second != mSecond) {
            if (mSecondMost > 0)
                std::fprintf(mSeconds, "%llu %lld %lld\n", static_cast<unsigned long long>(mSecond),
                             static_cast<long long>(mSecondLeast), static_cast<long long>(mSecondMost));
            mSecond = second;
            mSecondLeast = std::numeric_limits<std::int64_t>::max();
            mSecondMost = 0;
        }
        mSecondLeast = std::min(mSecondLeast, mLive);
        mSecondMost = std::max(mSecondMost, mLive);
    }

    void ReadString(const char* p, std::FILE* in) {
        const std::uint64_t length = Hex(p);
        if (*p == ' ') ++p;
        std::string text(p);
        // A string may hold line breaks of its own.
        while (text.size() < length + 1) {
            char more[4096];
            if (!std::fgets(more, sizeof more, in)) break;
            text += more;
        }
        text.resize(std::min<std::size_t>(text.size(), length));
        mStrings.push_back(std::move(text));
    }

    const std::string& String(std::uint32_t index) const {
        static const std::string kNone;
        return index >= 1 && index <= mStrings.size() ? mStrings[index - 1] : kNone;
    }

    bool IsOurs(const Pointer& pointer, const Frame& frame) const {
        const std::string& file = String(frame.file);
        return !file.empty() && file[0] != '/' && String(pointer.module).starts_with(mOurs);
    }

    std::string Name(const Frame& frame) const {
        return String(frame.function).substr(0, 160) + " (" + String(frame.file) + ":" + std::to_string(frame.line) +
               ")";
    }

    // Our first frame from the top of the stack, and the frame beneath it in the code that it called.
    const std::string& KeyOf(std::uint32_t stack) {
        if (const auto found = mKeys.find(stack); found != mKeys.end()) return found->second;
        std::string ours;
        std::string called = "(the allocator)";
        for (std::uint32_t at = stack; at >= 1 && at <= mStacks.size() && ours.empty(); at = mStacks[at - 1].parent) {
            const std::uint32_t index = mStacks[at - 1].pointer;
            if (index < 1 || index > mPointers.size()) break;
            const Pointer& pointer = mPointers[index - 1];
            for (const Frame& frame : pointer.frames) {
                if (IsOurs(pointer, frame)) {
                    ours = Name(frame);
                    break;
                }
                const std::string& module = String(pointer.module);
                called = (frame.function ? String(frame.function).substr(0, 100) : std::string("?")) + " [" +
                         module.substr(module.rfind('/') + 1) + "]";
            }
        }
        if (ours.empty()) ours = "(none of ours)";
        return mKeys[stack] = ours + "  <-  " + called;
    }

    void WriteFloor() {
        if (mWindow < 0 || mFloor == std::numeric_limits<std::int64_t>::max()) return;
        std::map<std::string_view, std::pair<std::int64_t, std::int64_t>> folded;
        for (const Record& record : mRecords) {
            if (record.atFloor == 0) continue;
            auto& [bytes, blocks] = folded[KeyOf(record.stack)];
            bytes += record.atFloor * static_cast<std::int64_t>(record.size);
            blocks += record.atFloor;
        }
        char name[64];
        std::snprintf(name, sizeof name, "/floor-%03d.txt", mWindow);
        std::FILE* file = std::fopen((mFolder + name).c_str(), "w");
        if (!file) return;
        std::fprintf(file, "# window %d at %llu ms: %lld bytes in %lld blocks\n", mWindow,
                     static_cast<unsigned long long>(mFloorMs), static_cast<long long>(mFloor),
                     static_cast<long long>(mFloorBlocks));
        for (const auto& [key, counts] : folded)
            std::fprintf(file, "%lld %lld %.*s\n", static_cast<long long>(counts.first),
                         static_cast<long long>(counts.second), static_cast<int>(key.size()), key.data());
        std::fclose(file);
        std::fflush(mSeconds);
    }

    std::string mFolder;
    double mWindowMs;
    std::string mOurs;
    std::FILE* mSeconds = nullptr;
    std::vector<std::string> mStrings;
    std::vector<Pointer> mPointers;
    std::vector<Stack> mStacks;
    std::vector<Record> mRecords;
    std::vector<std::uint32_t> mChanged;
    std::unordered_map<std::uint32_t, std::string> mKeys;
    std::int64_t mLive = 0;
    std::int64_t mBlocks = 0;
    int mWindow = -1;
    std::int64_t mFloor = std::numeric_limits<std::int64_t>::max();
    std::int64_t mFloorBlocks = 0;
    std::uint64_t mFloorMs = 0;
    std::uint64_t mSecond = 0;
    std::int64_t mSecondLeast = std::numeric_limits<std::int64_t>::max();
    std::int64_t mSecondMost = 0;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "Usage: HeapFloors OUTPUT_FOLDER WINDOW_SECONDS OUR_BUILD_FOLDER < interpreted trace\n");
        return 2;
    }
    Floors floors(argv[1], std::atof(argv[2]), argv[3]);
    if (!floors.Opened()) {
        std::fprintf(stderr, "HeapFloors: cannot write into %s\n", argv[1]);
        return 1;
    }
    static char line[1 << 16];
    while (std::fgets(line, sizeof line, stdin)) {
        floors.Read(line, stdin);
        // The rest of a line too long for the buffer (a long name) is passed over.
        const std::string_view read(line);
        if (!read.empty() && read.back() != '\n' && line[0] != 's')
            while (std::fgets(line, sizeof line, stdin) && std::string_view(line).back() != '\n') {
            }
    }
    return 0;
}
