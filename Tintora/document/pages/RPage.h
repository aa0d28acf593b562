#pragma once

#include <memory>

#include "Tintora/document/files/FileException.h"
#include "Tintora/document/pages/RPageData.h"
#include "Tintora/document/projects/SlideEntry.h"

namespace Tintora {

class RDocument;

// A page as the easel, a project or an export holds it: its place in a project, if it has one, and a share in the
// content of its file.
class RPage final : public RPageObjectOwner {
public:
    // Thrown by a checked save when someone else has changed the file. Nothing was written.
    class PageModifiedOutside : public FileException {
    public:
        explicit PageModifiedOutside(tFilePath file) : FileException(kFileAccessRefused, std::move(file)) {}
    };

    static constexpr int kGreyPageNumber = -1;

    // Reads nothing yet: see RPageData::LoadAll.
    explicit RPage(const tFilePath& path, RDocument* document = nullptr, int number = 0,
                   const SlideEntry& slide = SlideEntry::Defaults(), bool pristine = false, bool clean = true);
    RPage(const RPage&) = delete;
    RPage& operator=(const RPage&) = delete;
    ~RPage() override;

    // A blank page with a name that is free in `folder`; its file comes with the first save. Null on failure.
    static std::unique_ptr<RPage> CreateUntitled(const tFilePath& folder);

    // Another one, with other objects, after a save under a new path.
    RPageData& GetData() const { return *mData; }
    const tFilePath& GetPath() const { return mData->GetPath(); }
    RTinFile* GetFile() override { return mData->GetFile(); }
    bool IsPage() const override { return true; }
    bool IsTemplate() const { return mTemplate; }
    void SetTemplate(bool isTemplate) { mTemplate = isTemplate; }
    bool IsModified() const { return mData->IsModified(); }
    bool SetModified(bool modified) { return mData->SetModified(modified); }

    // Under a new path, the page moves to the new file and its objects are loaded from there, `onScreen` or not.
    // Other pages on the old file stay there.
    [[nodiscard]] Status Save(const tFilePath& path, bool onScreen, bool checkOutside);
    [[nodiscard]] Status SaveInPlace(bool checkOutside);
    // False only for the page's own file, when someone else has changed it.
    bool IsFileUnchanged(const tFilePath& path) const;
    // The whole page as a lossless image block, drawn away from the screen; null on failure.
    OwnedHandle DrawImage();

    RDocument* GetDocument() const { return mDocument; }
    void SetDocument(RDocument* document) { mDocument = document; }
    int GetNumber() const { return mNumber; }
    bool IsGreyPage() const { return mNumber == kGreyPageNumber; }
    // With `renameEntry`, its line in the project file follows, undoably.
    void SetNumber(int number, bool renameEntry);
    // Writes its path and slide settings into its project.
    [[nodiscard]] Status CommitToDocument();

    const SlideEntry& GetSlideEntry() const { return mSlide; }
    void ResetSlideEntry() { mSlide.SetDefaults(); }
    int GetTransition() const { return mSlide.mTransition; }
    void SetTransition(int transition) { mSlide.mTransition = static_cast<std::uint16_t>(transition); }
    int GetTransitionSound() const { return mSlide.mSoundTransition; }
    void SetTransitionSound(int sound) { mSlide.mSoundTransition = static_cast<std::uint16_t>(sound); }
    void GetSlideTiming(float& interval, SlideEntry::TimingMode& mode) const {
        interval = mSlide.mInterval;
        mode = mSlide.mTimingMode;
    }
    void SetSlideTiming(float interval, SlideEntry::TimingMode mode);
    void SetSlideSwitches(bool playSound, bool readText) {
        mSlide.mPlaySound = playSound;
        mSlide.mReadText = readText;
    }

private:
    [[nodiscard]] Status SaveUnderNewPath(const tFilePath& path, bool onScreen);

    std::shared_ptr<RPageData> mData;
    RDocument* mDocument = nullptr;
    int mNumber = 0;
    SlideEntry mSlide;
    bool mTemplate = false;
};

}  // namespace Tintora
