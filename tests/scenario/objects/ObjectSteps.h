// What the scenarios of page objects have in common.
#pragma once

#include "Gravix/flash/tags/buttonTags.h"
#include "Tintora/Sources/vDriver/flash/RFlashMovie.h"
#include "Tintora/document/objects/RVectorGraphicPageObject.h"
#include "Tintora/easel/REasel.h"
#include "Tintora/easel/frames/RFrameMaker.h"
#include "tests/Gravix/flash/Movies.h"
#include "tests/scenario/easel/EaselSteps.h"

namespace test {

inline constexpr Pixel kRed = 0xFF0000;
inline constexpr Pixel kBlue = 0x0000FF;
inline constexpr Pixel kGreen = 0x00FF00;

// Blue, 100 pixels square, with a red top left quarter. With more frames the red moves 5 pixels right in each.
inline Bytes FlashFile(int frames = 1) {
    swf::fixtures::Movie movie;
    movie.data->frameRect = {0, 0, 2000, 2000};
    movie.square(1, swf::fixtures::kBlue, 2000).square(2, swf::fixtures::kRed, 1000).place(1, 1);
    for (int frame = 0; frame < frames; ++frame) movie.place(2, 2, {.tx = frame * 100}).show();
    return swf::fixtures::fileOf(*movie.end());
}

// Like FlashFile(10), with a green button in the bottom right corner that takes the animation back to its start.
inline Bytes FlashFileWithButton() {
    using namespace swf;
    auto button = std::make_unique<tagDefineButton>(tagCode::kDefineButton2);
    button->records = {{buttonRecord::kUp | buttonRecord::kHitTest, 3, 1}};
    button->actions = {{conditionActions::kReleasedInside, {action::gotoFrame(0), {actionCode::kStop, {}}}}};
    fixtures::Movie movie;
    movie.data->frameRect = {0, 0, 2000, 2000};
    movie.square(1, fixtures::kBlue, 2000).square(2, fixtures::kRed, 1000).square(3, {0, 255, 0}, 400);
    movie.define(4, std::move(button)).place(1, 1).place(4, 3, {.tx = 1500, .ty = 1500});
    for (int frame = 0; frame < 10; ++frame) movie.place(2, 2, {.tx = frame * 100}).show();
    return fixtures::fileOf(*movie.end());
}

// Like an item of a library, it belongs to no page.
inline std::unique_ptr<Tintora::RPageObject> Item(FourCC type, ByteSpan data) {
    auto item = Tintora::RPageObject::Create(1, type, {}, 0, nullptr, nullptr);
    item->SetData(data);
    return item;
}

inline void Place(int x, int y, int frames = 1) {
    Do([=] {
        Tintora::FindEaselCanvas()->InsertObject(*Item(Tintora::kFlashObject, FlashFile(frames)), OnCanvas(x, y));
    });
}

inline void ShowFrames() {
    Do([] { Tintora::FindFrameMaker()->CreateObjectFrames(); });
}

inline Tintora::RVectorGraphicPageObject& Sticker(int index = 0) {
    return dynamic_cast<Tintora::RVectorGraphicPageObject&>(
        *Page().GetData().GetExistingObjects(Tintora::kFlashObject).at(index));
}

// Measured from the canvas's corner, in drawing order.
inline std::vector<Rect> StickerRects() {
    std::vector<Rect> rects;
    for (const auto* object : Page().GetData().GetExistingObjects(Tintora::kFlashObject))
        rects.push_back(object->GetRect().Offset(-OnCanvas(0, 0)));
    return rects;
}

inline Rect Square(int x, int y, int side = 100) {
    return Rect::At({x, y}, {side, side});
}

inline Pixel ColorAt(int x, int y) {
    return PixelAt(OnCanvas(x, y));
}

}  // namespace test
