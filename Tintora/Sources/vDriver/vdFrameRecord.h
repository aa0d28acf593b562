// A view of one 'tSCR' resource: where a sequence is placed, and its script. The animation store owns the bytes; they
// stay writable, so that balloons and effects can be aimed by patching them.
#pragma once

#include <functional>
#include <optional>

#include "Gravix/BasicTypes.h"

namespace Tintora {

class vdFrameRecord {
public:
    static constexpr FourCC kResourceType = "tSCR"_cc;
    static constexpr std::size_t kAnimationIdOffset = 2;
    static constexpr std::size_t kRectOffset = 16;
    static constexpr std::size_t kScriptOffset = 26;
    static constexpr std::size_t kCommandHeadSize = 2;
    static constexpr std::size_t kEntrySize = 6;
    static constexpr int kCelMask = 0x0FFF;
    static constexpr int kMaxParts = 48;

    enum class Op : std::uint8_t {
        kEnd = 0x00,
        kEndStep = 0x01,
        kSound = 0x03,
        kPeriod = 0x04,
        kNotify = 0x09,
        kWaitForSounds = 0x0B,
        kTag = 0x0F,
        kCels = 0x10,
    };

    struct Command {
        Op op = Op::kEnd;
        std::size_t offset = 0;
        std::size_t next = 0;
        int entryCount = 0;  // of kCels
    };

    struct Entry {
        int cel = 0;
        Point offset;
    };

    explicit vdFrameRecord(MutableByteSpan data) : mData(data) {}

    int animationId() const;
    Rect rect() const;
    void setRect(const Rect& rect) const;

    // A command that is empty or does not fit in the record reads as kEnd.
    Command commandAt(std::size_t offset) const;
    void forEachCommand(const std::function<void(const Command&)>& visit) const;
    std::optional<Command> firstCelCommand() const;

    // The command's unsigned operand words, from 0. A sound's first is its id less animationId().
    int operand(const Command& command, int index) const;
    void setOperand(const Command& command, int index, int value) const;
    Entry entry(const Command& cels, int index) const;
    void setEntry(const Command& cels, int index, const Entry& entry) const;

private:
    MutableByteSpan mData;
};

}  // namespace Tintora
