#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

// A linear gain over time, made of straight ranges that are added in order. Unity while it has none.
class CAVolumeCurve {
public:
    void ResetRange() { mRanges.clear(); }
    void AddRange(std::int64_t from, std::int64_t to, float startGain, float endGain) {
        mRanges.push_back({from, to, startGain, endGain});
    }

    // The gain at that time. Outside the ranges the nearest one's end holds.
    float ConvertRawToDB(std::int64_t time) const {
        for (const Range& range : mRanges) {
            if (time >= range.to) continue;
            if (time <= range.from) return range.startGain;
            const float part = static_cast<float>(time - range.from) / static_cast<float>(range.to - range.from);
            return range.startGain + (range.endGain - range.startGain) * part;
        }
        return mRanges.empty() ? 1 : mRanges.back().endGain;
    }

private:
    struct Range {
        std::int64_t from = 0;
        std::int64_t to = 0;
        float startGain = 1;
        float endGain = 1;
    };

    std::vector<Range> mRanges;
};
