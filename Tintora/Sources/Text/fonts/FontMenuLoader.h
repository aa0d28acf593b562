#pragma once

#include <memory>
#include <optional>

#include "Tintora/Sources/Text/fonts/RFontImageLoading.h"
#include "platform/graphics/FontList.h"
#include "platform/graphics/Image.h"
#include "platform/system/Clock.h"
#include "platform/windows/Menu.h"

namespace Tintora {

using FontEntry = platform::FontFamily;

// Owns the list of fonts and the one font menu, whose item k shows font k's name in that font. A helper process draws
// the previews, since a damaged font can crash whoever draws it; such a font is left out from then on. The menu is
// built in idle time, and the queries wait for whatever is still missing.
class FontMenuLoader final : public RByTaskGlyphCacheTool {
public:
    enum class Pacing { kEveryCall, kEveryEleventhCall, kFiveASecond };

    FontMenuLoader(std::filesystem::path tool, std::filesystem::path cacheFile);
    // Where the user's font previews are kept between runs.
    static std::filesystem::path MakeCacheURL();
    ~FontMenuLoader() override;

    // Switching on starts the helper.
    void SetActive(bool active);
    void SetPacing(Pacing pacing) { mPacing = pacing; }
    // For idle time: never waits.
    void BuildStep();

    // In the byte order of the names. It does not change afterwards.
    const std::vector<FontEntry>& WaitForFonts();
    // Complete. A font whose preview is missing shows its plain name.
    platform::Menu& GetMenu();
    // Dictionaries with the keys of FontImages.h.
    const platform::Value::Array& GetFontImages();
    // Null when there is none.
    platform::Value CopyFontImage(int index);
    // An array of one image: of the user's default font, or of one of the program's own. Null when none is installed.
    platform::Value CopyDefaultFontImage();

    // Premultiplied. Empty when the size does not fit the data.
    static platform::Image CreateImageFromDictionary(const platform::Value& image);

private:
    platform::Value::Array& GetImageList() override { return mImages; }
    const platform::Value& GetCacheDictionary() override { return mCacheDictionary; }
    void MarkBadFont(int index) override { mBadFonts.push_back(index); }
    void ProvidingDone(bool allFromCache) override { mAllFromCache = allFromCache; }

    // The installed families, as the helper lists them.
    void LoadFontList();
    // Once the helper's pass is over: the fonts that it could draw, and the cache brought up to date.
    void TakeImages();
    // The cache file is a binary property list of records by family name. Losing it costs only time: a damaged one is
    // deleted and an empty cache starts.
    void LoadCache();
    // When anything has changed, stores the bad fonts and this run's images in place of all else.
    void WriteCache();
    void MarkBadFontInCache(const std::string& name);
    bool IsStepDue();
    void AddNextItem();
    bool IsMenuComplete() const { return mProvided && mMenu.items.size() == mFonts.size(); }

    std::filesystem::path mCacheFile;
    platform::Value mCacheDictionary;
    bool mCacheChanged = false;
    // Written by the helper's pass.
    platform::Value::Array mImages;
    std::vector<int> mBadFonts;
    // Stays so when the helper dies before it has said.
    bool mAllFromCache = true;

    bool mProvided = false;
    std::vector<FontEntry> mFonts;
    platform::Menu mMenu;

    bool mActive = false;
    Pacing mPacing = Pacing::kEveryEleventhCall;
    int mSkippedCalls = 0;
    std::optional<platform::Duration> mLastStep;
};

// The program's loader, made on first use and released with the shared objects.
FontMenuLoader& GetFontMenuLoader();
bool HasFontMenuLoader();

}  // namespace Tintora
