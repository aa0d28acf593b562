#pragma once

#include <memory>
#include <span>
#include <vector>

#include "Tintora/document/clipboard/ClipObject.h"

namespace Tintora {

class RPageObjectOwner;

// On the desktop's clipboard it says that the real clip is on the program's own.
inline constexpr FourCC kOwnClipFlavor = "CNIF"_cc;
// A slide that was cut or copied in the picker. It belongs to no page, so it outlives them.
inline constexpr FourCC kSlideClip = "oPKR"_cc;

// The program's own clipboard, owned by the application. It keeps the newest clip of each kind.
class Clipboard {
public:
    void Add(std::unique_ptr<ClipObject> clip);
    ClipObject* FindKind(FourCC kind) const;
    // The newest that fits.
    ClipObject* FindAnyOf(std::span<const FourCC> kinds) const;

    void RemoveKind(FourCC kind);
    // Called when a page closes: only pieces of paintings and slides may outlive it.
    void RemoveNonBitmapClips();
    // Called before a page gives up the file that the clips of its objects may read from: each takes its bytes along
    // and belongs to no page from then on. A clip without bytes, or of a movie, is dropped.
    void DetachObjectClips(const RPageObjectOwner* owner);
    void Clear() { mClips.clear(); }

private:
    // Oldest first.
    std::vector<std::unique_ptr<ClipObject>> mClips;
};

// The application's one clipboard, made on first use. Null while no application holds one.
Clipboard* FindClipboard();
// The same, for code that runs only inside the application.
Clipboard& GetClipboard();

}  // namespace Tintora
