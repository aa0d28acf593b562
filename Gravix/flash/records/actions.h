#pragma once

// Action lists, which frames and buttons carry.

#include <vector>

#include "Gravix/flash/streams/stream.h"

namespace swf {

// The file's codes: those from 0x80 on have a body.
enum class actionCode : std::uint8_t {
    kNextFrame = 0x04,
    kPreviousFrame = 0x05,
    kPlay = 0x06,
    kStop = 0x07,
    kStopSounds = 0x09,
    kGotoFrame = 0x81,
    kGetUrl = 0x83,
    kWaitForFrame = 0x8A,
    kSetTarget = 0x8B,
    kGotoLabel = 0x8C,
};

struct action {
    actionCode code = actionCode::kStop;
    Bytes body;

    // Frames count from 0 here.
    static action gotoFrame(int frame);
    static action setTarget(std::string_view path);
    static action getUrl(std::string_view url, std::string_view target);

    friend bool operator==(const action&, const action&) = default;
};
using actionList = std::vector<action>;

struct conditionActions {
    // What the pointer did to the button.
    static constexpr int kEntered = 0x01;
    static constexpr int kLeft = 0x02;
    static constexpr int kPressed = 0x04;
    static constexpr int kReleasedInside = 0x08;
    static constexpr int kDraggedOut = 0x10;
    static constexpr int kDraggedIn = 0x20;
    static constexpr int kReleasedOutside = 0x40;

    int condition = 0;
    actionList actions;
};

actionList readActions(stream& in);
void writeActions(stream& out, const actionList& actions);
std::vector<conditionActions> readConditionActions(stream& in);
void writeConditionActions(stream& out, const std::vector<conditionActions>& list);

}  // namespace swf
