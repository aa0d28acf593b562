/*
 * Hand-written command streams are decoded and compared byte for byte with the expected output.
 * The cases share a known 16-byte beginning, because many commands copy or adjust bytes already
 * written and need something to refer to. A table, where the coding uses one, goes in front of
 * that beginning. Guard bytes around the output show whether the decoder wrote past its end.
 */
#include "Tintora/Sources/vDriver/images/BitmapDecoder.h"

#include <gmock/gmock.h>

namespace Tintora {
namespace {

struct Case {
    Bytes commands;
    Bytes output;
};

// Runs each case after a start that writes 1, 2, ... 14, 10, 20.
void ExpectOutputs(BitmapCoding coding, const Bytes& preamble, const std::vector<Case>& cases) {
    // Sixteen bytes written by the single command 8, since literal counts are in pairs. The last
    // pair, 10 and 20, is what the difference commands start from.
    const Bytes start = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 10, 20};
    for (const auto& [commands, output] : cases) {
        Bytes stream = preamble;
        for (const Bytes& part : {Bytes{8}, start, commands, Bytes{0}})
            stream.insert(stream.end(), part.begin(), part.end());
        // One byte more than the stream fills. It must keep 0xEE, which shows that decoding ends
        // at the closing 0 and not when the buffer is full.
        Bytes decoded(start.size() + output.size() + 1, 0xEE);
        EXPECT_TRUE(DecodeBitmapData(stream, decoded, coding));
        EXPECT_EQ(Bytes(decoded.begin() + 16, decoded.end() - 1), output) << testing::PrintToString(commands);
        EXPECT_EQ(decoded.back(), 0xEE) << testing::PrintToString(commands);
    }
}

// Entries 100, 101, ... in the first half and 200, 201, ... in the second.
Bytes TableCommand(std::uint8_t kind) {
    Bytes command = {1, kind};
    for (int i = 0; i < 32; ++i) command.push_back(i < 16 ? 100 + i : 184 + i);
    return command;
}

TEST(BitmapDecoder, MainCommandsCopyAndRepeat) {
    ExpectOutputs(BitmapCoding::kDifferences, {},
                  {{{0x01, 7, 8}, {7, 8}},
                   {{0x42}, {10, 20, 10, 20}},
                   {{0x82}, {13, 14, 10, 20, 13, 14, 10, 20}},
                   {{0xA2, 8}, {1, 2, 3, 4, 1, 2, 3, 4}},
                   {{0xC0}, {}}});
}

// The first byte, 0xC0 plus a count, says how many short commands follow. Differences wrap at 256:
// 0xCB subtracts 11 from 10 and gives 255. Copies may overlap their own output: the last case goes
// 4 bytes back for 8 bytes, so 13, 14, 10, 20 comes out twice.
TEST(BitmapDecoder, ShortCommandsWorkFromTheBytesBefore) {
    ExpectOutputs(BitmapCoding::kDifferences, {},
                  {{{0xC1, 0x02}, {13, 14}},
                   {{0xC2, 0x14, 0x10, 9}, {10, 14, 10, 9}},
                   {{0xC2, 0x21, 0x8F}, {10, 21, 25, 21}},
                   {{0xC2, 0x33, 0xCB}, {10, 17, 255, 17}},
                   {{0xC2, 0x43, 0x40, 9}, {14, 20, 9, 20}},
                   {{0xC3, 0x50, 8, 9, 0x53, 7, 0x5C, 6}, {8, 9, 20, 7, 6, 9}},
                   {{0xC4, 0x61, 1, 0x72, 2, 0x93, 3, 0xD4, 4}, {1, 21, 2, 19, 5, 3, 1, 4}},
                   {{0xC4, 0xA0, 0x12, 0xB1, 0x12, 0xE2, 0x34, 0xF3, 0x56}, {11, 22, 12, 20, 9, 24, 4, 18}},
                   {{0xC1, 0xA4, 15, 99}, {2, 3, 4, 99}},
                   {{0xC1, 0xBC, 16}, {1, 2, 3, 4, 5, 6, 7, 8}},
                   {{0xC1, 0xF8, 16, 99}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 99}},
                   {{0xC1, 0xFC, 5 << 2, 4}, {13, 14, 10, 20, 13, 14, 10, 20}}});
}

TEST(BitmapDecoder, TablesGiveValuesOrDifferences) {
    // With kind 0 an entry replaces the byte: 0x21 keeps 10 and writes entry 1, which is 101.
    ExpectOutputs(BitmapCoding::kTable, TableCommand(0),
                  {{{0xC2, 0x21, 0xCF}, {10, 101, 215, 101}},
                   {{0xC3, 0xB0, 0x12, 0xE0, 0x34, 0xF0, 0x56}, {101, 202, 203, 104, 205, 206}},
                   {{0xC1, 0xED, 0x12, 0x34}, {101, 102, 103, 104}},
                   {{0xC1, 0xF9, 0x12, 0x34}, {201, 102, 103, 204}},
                   {{0xC1, 0xEE, 1 << 2, 16}, {1, 2, 3, 4}}});
    // With kind 1 an entry is added to the byte one pair earlier, modulo 256. In the second case
    // 10 + 101 = 111 and 20 + 102 = 122, then 111 + 103 = 214 and 122 + 204 = 326, which wraps to
    // 70.
    ExpectOutputs(BitmapCoding::kTable, TableCommand(1),
                  {{{0xC1, 0x71, 5}, {5, 221}}, {{0xC1, 0xF1, 0x12, 0x34}, {111, 122, 214, 70}}});
}

TEST(BitmapDecoder, StaysInsideItsBuffers) {
    Bytes buffer(6, 0xEE);
    const MutableByteSpan middle = MutableByteSpan(buffer).subspan(1, 4);
    // 0x7F asks for far more repeats than fit. The output is full after one, and that counts as
    // success even though no closing 0 was read.
    EXPECT_TRUE(DecodeBitmapData(Bytes{1, 7, 8, 0x7F, 0x7F}, middle, BitmapCoding::kDifferences));
    EXPECT_EQ(buffer, (Bytes{0xEE, 7, 8, 7, 8, 0xEE}));
    // Two pairs are promised but only one is in the stream, so input that runs out is a failure,
    // unlike output that fills up.
    EXPECT_FALSE(DecodeBitmapData(Bytes{2, 7, 8}, middle, BitmapCoding::kDifferences));
    EXPECT_FALSE(DecodeBitmapData(Bytes{1, 7, 8, 0xC1, 0xA8, 3, 0}, middle, BitmapCoding::kDifferences));
}

}  // namespace
}  // namespace Tintora
