#pragma once

#include "Gravix/graphics/ports/dcPort.h"
#include "Gravix/graphics/transfer/dcPixelBuffer.h"

// A port over off-screen pixels, its own or its creator's.
class dcMemoryPort final : public dcPort {
public:
    // Null for a size or depth that cannot be had, or for `pixels` that are given but too few or misaligned.
    static std::unique_ptr<dcMemoryPort> create(Size size, int depth, MutableByteSpan pixels);

    dcPixelMap getPixMap() override { return mPixels; }
    bool isOffScreen() const override { return true; }

private:
    dcMemoryPort(Size size, int depth, MutableByteSpan pixels);

    dcColor recorded(const dcColor& color) const override;
    [[nodiscard]] Status drawRows(const dcPixelMap& part, const dcBitmap& bitmap, Point from, dcMode mode,
                                  unsigned flags) override;

    dcPixelBuffer mOwnPixels;
    dcPixelMap mPixels;
};
