/*
 * Stores an action list as bytes and reads it back: a code, then a 16-bit length and a body if the
 * code has the 0x80 bit, until a zero code. The makers at the top fill such a body through a
 * memory stream. Button entries put a size and a condition before a list of the same form.
 */
#include "Gravix/flash/records/actions.h"

#include "Gravix/flash/streams/mstream.h"

namespace swf {
namespace {

constexpr unsigned kHasBody = 0x80;

}  // namespace

action action::gotoFrame(int frame) {
    mstream body;
    body.writeU16(frame);
    return {actionCode::kGotoFrame, body.detachBuffer()};
}

action action::setTarget(std::string_view path) {
    mstream body;
    body.writeString(path);
    return {actionCode::kSetTarget, body.detachBuffer()};
}

action action::getUrl(std::string_view url, std::string_view target) {
    mstream body;
    body.writeString(url);
    body.writeString(target);
    return {actionCode::kGetUrl, body.detachBuffer()};
}

actionList readActions(stream& in) {
    actionList actions;
    while (const std::uint8_t code = in.readU8())
        actions.push_back({static_cast<actionCode>(code), code & kHasBody ? in.readBytes(in.readU16()) : Bytes()});
    return actions;
}

void writeActions(stream& out, const actionList& actions) {
    for (const action& one : actions) {
        const auto code = static_cast<unsigned>(one.code);
        out.writeU8(code);
        if (!(code & kHasBody)) continue;
        out.writeU16(one.body.size());
        out.writeBytes(one.body);
    }
    out.writeU8(0);
}

std::vector<conditionActions> readConditionActions(stream& in) {
    std::vector<conditionActions> list;
    for (bool more = true; more;) {
        // The size serves only to tell whether another entry follows, so at least one entry is
        // read.
        more = in.readU16() != 0;
        list.push_back({in.readU16(), readActions(in)});
    }
    return list;
}

void writeConditionActions(stream& out, const std::vector<conditionActions>& list) {
    for (const conditionActions& entry : list) {
        mstream rest;
        rest.writeU16(entry.condition);
        writeActions(rest, entry.actions);
        // The size counts its own two bytes. A lone stop action takes 2 for the condition, 1 for
        // the code and 1 for the end, so 6 is written, or 0 if the entry is the last.
        out.writeU16(&entry == &list.back() ? 0 : rest.getLength() + 2);
        out.writeBytes(rest.getBuffer());
    }
}

}  // namespace swf
