#pragma once

#include "Tintora/Sources/Interface/widgets/strips/RBitmapScroller.h"

namespace Tintora {

// A strip of pictures that reports the second press of a double click as kItemDoubleClicked, and can be walked with
// the left and right arrow keys.
class RDblClckBitmapScroller : public RBitmapScroller {
public:
    using RBitmapScroller::RBitmapScroller;

    // Off at first, since a selected object on the page wants those keys too.
    void EnableArrowKeys(bool enable);
    bool WasChosenWithKeys() const { return mChosenWithKeys; }

    bool TextInput(std::u16string_view text) override;

protected:
    void ItemPressed(int index, int clickCount, Point where) override;

private:
    bool mChosenWithKeys = false;
};

}  // namespace Tintora
