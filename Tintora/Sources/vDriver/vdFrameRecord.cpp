/*
 * Reads and patches a sequence's big-endian bytes in place. The script is a chain of commands,
 * each with an op byte and a length byte; commandAt decodes one and works out where the next
 * begins, and the other walks build on it. Setters are const because they change the viewed bytes,
 * not the view.
 */
#include "Tintora/Sources/vDriver/vdFrameRecord.h"

#include "platform/base/BigEndian.h"

namespace Tintora {

using platform::BigEndianReader;
using platform::BigEndianWriter;

namespace {

std::size_t OperandOffset(const vdFrameRecord::Command& command, int index) {
    return command.offset + vdFrameRecord::kCommandHeadSize + index * sizeof(std::uint16_t);
}

std::size_t EntryOffset(const vdFrameRecord::Command& command, int index) {
    return command.offset + vdFrameRecord::kCommandHeadSize + index * vdFrameRecord::kEntrySize;
}

}  // namespace

int vdFrameRecord::animationId() const {
    return BigEndianReader(mData, kAnimationIdOffset).U16();
}

Rect vdFrameRecord::rect() const {
    return BigEndianReader(mData, kRectOffset).ReadRect();
}

void vdFrameRecord::setRect(const Rect& rect) const {
    BigEndianWriter(mData, kRectOffset).WriteRect(rect);
}

vdFrameRecord::Command vdFrameRecord::commandAt(std::size_t offset) const {
    BigEndianReader in(mData, offset);
    const auto op = static_cast<Op>(in.U8());
    const int length = in.U8();
    // The length byte normally counts the whole command with its head, so length 4 at offset 26
    // leads to 30. For kCels it counts entries instead: 3 entries at 26 lead to 26 + 2 + 3 * 6 =
    // 46.
    Command command{op, offset, offset + length, 0};
    if (op == Op::kCels) {
        command.entryCount = length;
        command.next = EntryOffset(command, length);
    }
    // A zero length must end the script, or a walk would stay at the same offset for ever.
    if (op == Op::kEnd || length == 0 || command.next > mData.size()) return {Op::kEnd, offset, offset, 0};
    return command;
}

void vdFrameRecord::forEachCommand(const std::function<void(const Command&)>& visit) const {
    for (Command command = commandAt(kScriptOffset); command.op != Op::kEnd; command = commandAt(command.next)) {
        visit(command);
    }
}

std::optional<vdFrameRecord::Command> vdFrameRecord::firstCelCommand() const {
    // Goes on past kEndStep, so the command found may belong to a later step.
    for (Command command = commandAt(kScriptOffset); command.op != Op::kEnd; command = commandAt(command.next)) {
        if (command.op == Op::kCels) return command;
    }
    return std::nullopt;
}

int vdFrameRecord::operand(const Command& command, int index) const {
    return BigEndianReader(mData, OperandOffset(command, index)).U16();
}

void vdFrameRecord::setOperand(const Command& command, int index, int value) const {
    BigEndianWriter(mData, OperandOffset(command, index)).U16(value);
}

vdFrameRecord::Entry vdFrameRecord::entry(const Command& cels, int index) const {
    BigEndianReader in(mData, EntryOffset(cels, index));
    // Braces evaluate from left to right, so the cel word is read before the point that follows
    // it.
    return {in.U16() & kCelMask, in.ReadPoint()};
}

void vdFrameRecord::setEntry(const Command& cels, int index, const Entry& entry) const {
    const std::size_t offset = EntryOffset(cels, index);
    // The four bits above the cel number are kept: writing cel 9 over 0x3005 stores 0x3009.
    const int topBits = BigEndianReader(mData, offset).U16() & ~kCelMask;
    BigEndianWriter out(mData, offset);
    out.U16(topBits | (entry.cel & kCelMask));
    out.WritePoint(entry.offset);
}

}  // namespace Tintora
