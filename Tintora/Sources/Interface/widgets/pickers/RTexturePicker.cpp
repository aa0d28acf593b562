/*
 * Renders the paper textures as swatches, shows them in a pop-up and translates its messages into
 * texture messages for the owner. Show builds the swatches first, because the pop-up's drawing
 * callback reads them from the picker by index. The picker must therefore outlive the pop-up,
 * which it owns.
 */
#include "Tintora/Sources/Interface/widgets/pickers/RTexturePicker.h"

#include "Gravix/graphics/bitmaps/dcBitmap.h"
#include "Tintora/Sources/Interface/widgets/KeyTemplate.h"
#include "Tintora/Sources/Interface/widgets/pickers/RSwatchPopup.h"
#include "Tintora/Sources/Utility/ResourceLoading.h"
#include "Tintora/application/locator/ContentArchives.h"

namespace Tintora {
namespace {

constexpr char kTextureArchive[] = "TextureMaps";
constexpr int kTextureBaseID = 12300;
constexpr Size kCellSize{64, 66};
constexpr Size kSwatchSize{48, 46};
constexpr int kColumns = 7;
constexpr Pixel kPaper = 0xFFF0D9B0;
constexpr Pixel kGrain = 0xFF8A5A28;

// Blends each channel from paper at depth 0 to grain at 255. For red at 128 that is 240 + (138 -
// 240) * 128 / 255 = 189.
Pixel Shade(int depth) {
    const auto mix = [&](int (*channel)(Pixel)) {
        return channel(kPaper) + (channel(kGrain) - channel(kPaper)) * depth / 255;
    };
    return MakePixel(mix(RedOf), mix(GreenOf), mix(BlueOf));
}

}  // namespace

RTexturePicker::RTexturePicker(CListener* owner) : mOwner(owner) {}

RTexturePicker::~RTexturePicker() = default;

platform::Image RTexturePicker::MakeSwatch(int index, Size size) {
    platform::Image swatch(size, kPaper);
    if (index == 0) return swatch;

    const ContentArchive archive(kTextureArchive);
    const platform::Image texture = dcDecodeBitmap(LoadBitmapResource(kTextureBaseID + index));
    // A texture that gives no image shows as plain paper, and the remainders below never divide by
    // a width of zero.
    if (texture.IsEmpty()) return swatch;
    const PixelView grain = texture.View();
    for (int y = 0; y < size.height; ++y) {
        for (int x = 0; x < size.width; ++x) {
            // Repeats the texture like tiles when the swatch is larger: in one 32 wide, x = 47
            // reads column 15.
            const Pixel p = grain.At(x % grain.width, y % grain.height);
            // Green stands for brightness, so dark opaque pixels become grain: green 55 at full
            // alpha gives depth 200, while alpha 0 gives bare paper.
            swatch.View().At(x, y) = Shade((255 - GreenOf(p)) * AlphaOf(p) / 255);
        }
    }
    return swatch;
}

void RTexturePicker::Show(const Rect& anchor, int selectedIndex) {
    const ContentArchive archive(kTextureArchive);
    mShownWith = selectedIndex;
    mSwatches.clear();
    for (int index = 0; index < kTextureCount; ++index) mSwatches.push_back(MakeSwatch(index, kSwatchSize));

    const auto draw = [this](int index, const Rect& cell, bool chosen) {
        const KeyLook look = chosen ? KeyLook::kChosen : KeyLook::kNormal;
        DrawKeyShape(cell.Inset(2, 2), look);
        DrawPicture(mSwatches[index].View(), GetKeyFace(cell.Inset(2, 2), look));
    };
    mPopup = std::make_unique<RSwatchPopup>(
        this, anchor, RSwatchPopup::Grid{"Paper", kTextureCount, kColumns, kCellSize, draw}, selectedIndex);
}

void RTexturePicker::HandleMessage(const zfMessage& message, MessageWord) {
    // Closing without a choice reports the index from Show, so the owner can undo what
    // kTextureChanging made it display.
    const int index = message.shortParam == RSwatchPopup::kNoCell ? mShownWith : message.shortParam;
    if (message.code == SwatchMessage::kTouched) SendTo(mOwner, TextureMessage::kTextureChanging, 0, index);
    // The pop-up has unregistered by now and is not deleted here; it goes with the picker.
    if (message.code == SwatchMessage::kFinished) SendTo(mOwner, TextureMessage::kTextureChosen, 1, index);
}

}  // namespace Tintora
