// One gradient of the 'grad' resource, which is such records end to end, big-endian: the kind and the number of stops
// (16 bits each), then for each stop its position (16 bits) and its red, green, blue and alpha bytes.
#pragma once

#include <bit>
#include <vector>

#include "Gravix/BasicTypes.h"
#include "platform/base/BigEndian.h"

namespace Tintora {

struct GradientRecord {
    static constexpr FourCC kResourceType = "grad"_cc;
    static constexpr int kResourceID = 21300;

    enum class Kind { kRadial, kDownwards, kAcross };
    struct Stop {
        int position = 0;  // 0 to 100.
        Pixel color = 0;
    };

    Kind kind = Kind::kRadial;
    std::vector<Stop> stops;

    // Up to the first that is cut short.
    static std::vector<GradientRecord> ReadAll(ByteSpan resource) {
        std::vector<GradientRecord> records;
        for (platform::BigEndianReader in(resource); in.Remaining() > 0;) {
            GradientRecord record{static_cast<Kind>(in.U16()), std::vector<Stop>(in.U16())};
            for (Stop& stop : record.stops) stop = {in.U16(), std::rotr(in.U32(), 8)};
            if (in.Ok()) records.push_back(std::move(record));
        }
        return records;
    }

    void AppendTo(Bytes& resource) const {
        platform::BigEndianWriter out(resource);
        out.U16(static_cast<int>(kind));
        out.U16(stops.size());
        for (const Stop& stop : stops) {
            out.U16(stop.position);
            out.U32(std::rotl(stop.color, 8));
        }
    }
};

}  // namespace Tintora
