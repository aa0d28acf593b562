#pragma once

#include <memory>
#include <vector>

#include "Tintora/application/messaging/CListener.h"
#include "Tintora/application/messaging/RSender.h"
#include "platform/graphics/Image.h"

namespace Tintora {

class RSwatchPopup;

// Queued for the picker's owner, with the texture's index as short parameter. The parameter is 1 when the picker has
// finished and should be deleted.
enum class TextureMessage { kTextureChanging = 3456, kTextureChosen = 3457 };

// The pop-up in which the child chooses the paper that brushes paint on. Index 0 is smooth paper; index n is
// 'tBMP' 12300 + n of "TextureMaps". Closing it without a choice reports the index it was shown with.
class RTexturePicker : public CListener, public RSender {
public:
    static constexpr int kTextureCount = 21;

    explicit RTexturePicker(CListener* owner);
    ~RTexturePicker() override;

    // Opens beside `anchor`, the key that asked for it.
    void Show(const Rect& anchor, int selectedIndex);

    // A sample of the paper, for DrawPicture.
    static platform::Image MakeSwatch(int index, Size size);

    void HandleMessage(const zfMessage& message, MessageWord extra) override;

private:
    CListener* mOwner = nullptr;
    int mShownWith = 0;
    std::vector<platform::Image> mSwatches;
    std::unique_ptr<RSwatchPopup> mPopup;
};

}  // namespace Tintora
