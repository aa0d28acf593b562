// A driver with three small animations, written byte by byte so that these tests do not lean on the content compiler.
#pragma once

#include <gmock/gmock.h>

#include "Gravix/graphics/bitmaps/dcBitmapBuilder.h"
#include "platform/base/BigEndian.h"
#include "tests/support/DriverRig.h"
#include "tests/support/Folders.h"

namespace Tintora {

class SpriteFixture : public testing::Test, public test::DriverRig {
protected:
    static constexpr Pixel kRed = 0xFF0000;
    static constexpr Pixel kGreen = 0x00FF00;
    static constexpr Pixel kBlue = 0x0000FF;

    // Cels are 10 x 10 with a clear first pixel: red, green, and half-clear white registered at (3, 4).
    static constexpr int kBlink = 100;   // red, green
    static constexpr int kStill = 101;   // red
    static constexpr int kBusy = 102;    // period 30, sound 150, notice 7, two cels; a second step
    static constexpr int kVeil = 103;    // white
    static constexpr int kBroken = 104;  // red, cel 9, green; then a command that runs past the end
    static constexpr int kBlueSet = 200;
    static constexpr int kGreenSet = 300;
    static constexpr Point kPlace{132, 114};  // (20, 30) of the design

    SpriteFixture() {
        const tFilePath path(mFolder / "sprites.gvx");
        EXPECT_EQ(resCreateArchiveFile(path), kNoError);
        mArchive.reset(resOpenArchive(path, false));
        AddFrameSet(100, {WithAlpha(kRed, 255), WithAlpha(kGreen, 255), 0x80FFFFFF});
        Add("REGS"_cc, 100, Words({0, 0, 0, 3}));
        Add("REGS"_cc, 101, Words({0, 0, 0, 4}));
        AddRecord(100, kBlink, {0x1001, 1, 0, 0, 0x0102, 0x1001, 2, 0, 0, 0x0102, 0});
        AddRecord(100, kStill, {0x1001, 1, 0, 0, 0x0102, 0});
        AddRecord(100, kBusy, {0x0404, 30,     0x0306, 50, 1, 0x0906, 0,  7,      0x7704, 0,
                               0x1002, 0xF001, 5,      0,  3, 20,     10, 0x0102, 0x0102, 0});
        AddRecord(100, kVeil, {0x1001, 3, 0, 0, 0x0102, 0});
        AddRecord(100, kBroken, {0x1003, 1, 0, 0, 9, 10, 0, 2, 20, 0, 0x1030, 1});
        AddFrameSet(kBlueSet, {WithAlpha(kBlue, 255)});
        AddRecord(kBlueSet, kBlueSet, {0x1001, 1, 100, 0, 0x0102, 0});
        AddFrameSet(kGreenSet, {WithAlpha(kGreen, 255)});
        AddRecord(kGreenSet, kGreenSet, {0x1001, 1, 200, 0, 0x0102, 0});
        vdLoadAnimation(kBlink);
    }

    static Bytes Words(std::initializer_list<int> words) {
        Bytes data;
        for (const int word : words) platform::BigEndianWriter(data).U16(word);
        return data;
    }

    static void Add(FourCC type, int id, const Bytes& data) {
        EXPECT_EQ(resWriteData(resAddResource(type, id), data), kNoError);
    }

    static void AddFrameSet(int id, const std::vector<Pixel>& colors) {
        constexpr std::size_t kCelSize = 8 + 10 * 10 * 4;
        Bytes data = Words({static_cast<int>(colors.size()), 0, 0, 0});
        platform::BigEndianWriter out(data);
        for (std::size_t i = 0; i < colors.size(); ++i) out.U32(8 + 4 * colors.size() + kCelSize * i);
        for (const Pixel color : colors) {
            out.Write(Words({10, 10, 40, 5}));
            for (int i = 0; i < 100; ++i) out.U32(i == 0 ? RgbOf(color) : color);
        }
        Add("tBMH"_cc, id, data);
    }

    static void AddRecord(int animation, int id, std::initializer_list<int> script) {
        Bytes data = Words({0, animation, 0, 0, 0, 0, 0, 0, 20, 30, 30, 40, 0});
        platform::BigEndianWriter(data).Write(Words(script));
        Add("tSCR"_cc, id, data);
    }

    static vObject& New(int sequence, std::uint32_t flags = 0, std::optional<Point> position = {}) {
        return *vdFindObject(vdNewObject(flags, sequence, position));
    }

    // Well inside a cel whose corner is there.
    Pixel CelAt(Point corner) const { return Shown(corner + Point{5, 5}); }

private:
    test::TemporaryFolder mFolder;
    OwnedArchive mArchive;
};

}  // namespace Tintora
