#pragma once

#include <optional>

#include "Gravix/BasicTypes.h"
#include "platform/graphics/Image.h"

namespace Tintora {

// The square of pixels that the stamp editor works on, with its one level of undo.
class StampDraft {
public:
    enum class ModifiedState { kUntouched = -1, kReverted = 0, kModified = 1 };

    // As high as the stamp is wide. With `blank`, only its size is taken.
    StampDraft(ByteSpan stamp, bool blank);

    int GetSide() const { return GetPixels().width; }
    PixelView GetPixels() const { return mState.pixels.View(); }
    Bytes ToBitmap() const;
    // Whether there is anything to hand back.
    bool IsChanged() const { return mState.changed; }
    ModifiedState GetModifiedState() const { return mState.modified; }

    // Comes before each action below; what follows it is undone as one.
    void SaveUndo();
    // And redo, by turns.
    void Undo();

    // Points outside the square are ignored.
    void SetPixel(Point at, Pixel colour);
    void Fill(Point start, Pixel colour);
    // Wherever the colour at that point occurs.
    void ReplaceColour(Point sample, Pixel colour);
    // Clockwise.
    void Rotate();
    void Mirror();
    void Clear();
    void Revert(ByteSpan original);

private:
    struct State {
        platform::Image pixels;
        ModifiedState modified = ModifiedState::kUntouched;
        bool changed = false;
    };

    PixelView Modify();
    void Draw(ByteSpan stamp);

    State mState;
    std::optional<State> mUndo;
};

}  // namespace Tintora
