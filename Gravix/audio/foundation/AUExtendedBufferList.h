#pragma once

#include <limits>

#include "Gravix/audio/foundation/AUBufferList.h"

// A buffer list that also gives views of part of its frames.
class AUExtendedBufferList : public AUBufferList {
public:
    static constexpr std::int64_t kToTheEnd = std::numeric_limits<std::uint32_t>::max();

    using AUBufferList::GetBufferList;
    // The frames from `start` on, `count` of them or all the rest. Throws a CAException -1 while unprepared or past
    // the end.
    platform::AudioSlice GetBufferList(std::int64_t start, std::int64_t count = kToTheEnd);
};
