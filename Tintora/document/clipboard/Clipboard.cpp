/*
 * Holds the clips in order of arrival and searches them from the newest end. Adding replaces the
 * clip of the same kind, and a page that goes away either has clips removed or has them cut loose
 * from its file.
 */
#include "Tintora/document/clipboard/Clipboard.h"

#include <algorithm>

#include "Tintora/Sources/Utility/ServiceHolder.h"
#include "Tintora/document/clipboard/PageClip.h"
#include "Tintora/document/objects/PageObjectTypes.h"

namespace Tintora {

void Clipboard::Add(std::unique_ptr<ClipObject> clip) {
    RemoveKind(clip->GetKind());
    mClips.push_back(std::move(clip));
}

ClipObject* Clipboard::FindKind(FourCC kind) const {
    return FindAnyOf({&kind, 1});
}

// The age of the clips decides, not the order of the kinds: with clips A, B, C and kinds {A, B}
// the answer is B.
ClipObject* Clipboard::FindAnyOf(std::span<const FourCC> kinds) const {
    const auto found = std::find_if(mClips.rbegin(), mClips.rend(), [&](const auto& clip) {
        return std::ranges::find(kinds, clip->GetKind()) != kinds.end();
    });
    return found == mClips.rend() ? nullptr : found->get();
}

void Clipboard::RemoveKind(FourCC kind) {
    std::erase_if(mClips, [&](const auto& clip) { return clip->GetKind() == kind; });
}

void Clipboard::RemoveNonBitmapClips() {
    std::erase_if(mClips,
                  [](const auto& clip) { return clip->GetKind() != kBitmapObject && clip->GetKind() != kSlideClip; });
}

void Clipboard::DetachObjectClips(const RPageObjectOwner* owner) {
    // The predicate also changes the clips it keeps. Clips of other owners, and those without an
    // object, stay untouched.
    std::erase_if(mClips, [owner](const auto& clip) {
        const auto* copy = dynamic_cast<const PageClip*>(clip.get());
        RPageObject* object = copy ? copy->GetObject() : nullptr;
        if (!object || object->GetOwner() != owner) return false;
        // A movie plays from its page's file, whatever bytes it holds, so its clip goes with that file.
        if (object->GetType() == kMovieObject) return true;
        if (!object->GetData()) {
            // The bytes must be copied while the object still has its file and owner, which are
            // cleared only afterwards.
            OwnedHandle data = object->CopyData();
            if (!data) return true;
            object->SetMedia(std::move(data));
        }
        object->SetFile(nullptr);
        object->SetOwner(nullptr);
        return false;
    });
}

Clipboard* FindClipboard() {
    return ServiceHolder<Clipboard>::Find();
}

Clipboard& GetClipboard() {
    return *FindClipboard();
}

}  // namespace Tintora
