#include "Tintora/Sources/Text/fonts/FontMenuLoader.h"

#include "Gravix/Sources/OS/sysServices.h"
#include "Tintora/Sources/Text/fonts/FontImages.h"
#include "Tintora/Sources/Utility/SharedObjects.h"
#include "Tintora/application/RApplication.h"
#include "Tintora/application/settings/Settings.h"
#include "Tintora/tools/framework/RToolMgr.h"
#include "platform/base/BigEndian.h"
#include "platform/base/Immortal.h"
#include "platform/files/Folders.h"
#include "platform/graphics/Font.h"

namespace Tintora {
namespace {

using platform::Value;

constexpr int kFontMenuID = 1001;
constexpr int kCallsToSkip = 10;
constexpr std::chrono::milliseconds kStepTime{200};

std::unique_ptr<FontMenuLoader>& SharedLoader() {
    return platform::Immortal<std::unique_ptr<FontMenuLoader>>();
}

bool IsChildPainting() {
    const RToolMgr* const tools = FindApp() ? App().GetToolManager() : nullptr;
    return tools && tools->IsStroking();
}

}  // namespace

FontMenuLoader::FontMenuLoader(std::filesystem::path tool, std::filesystem::path cacheFile)
    : RByTaskGlyphCacheTool(std::move(tool)), mCache(std::move(cacheFile)), mMenu(kFontMenuID, "") {}

// The helper's pass writes into what is about to go.
FontMenuLoader::~FontMenuLoader() {
    ReleaseConsumer();
}

void FontMenuLoader::SetActive(bool active) {
    mActive = active;
    // The helper lives in real time. On a test's clock it runs only when it is waited for, which keeps runs alike.
    if (active && !platform::IsTestClockInUse() && !mProvided) StartProviding();
}

void FontMenuLoader::TakeImages() {
    WaitForImages();
    mProvided = true;
    const std::vector<FontEntry> installed = platform::ListFontFamilies();
    for (int index = 0; index < std::ssize(installed); ++index) {
        if (std::ranges::count(mBadFonts, index) > 0)
            mCache.MarkBadFont(installed[index].name);
        else
            mFonts.push_back(installed[index]);
    }
    if (!mAllFromCache) mCache.MarkChanged();
    mCache.Write(mImages);
}

void FontMenuLoader::BuildStep() {
    if (!mActive || IsMenuComplete() || IsChildPainting()) return;
    sysIdleKeepPace();
    if (!IsStepDue()) return;
    if (mProvided)
        AddNextItem();
    else if (IsProvidingOver())
        TakeImages();
}

bool FontMenuLoader::IsStepDue() {
    if (mPacing == Pacing::kEveryEleventhCall) {
        if (mSkippedCalls++ < kCallsToSkip) return false;
        mSkippedCalls = 0;
    } else if (mPacing == Pacing::kFiveASecond) {
        if (!mLastStep) mLastStep = platform::Now();
        if (platform::Now() - *mLastStep < kStepTime) return false;
        mLastStep = platform::Now();
    }
    return true;
}

void FontMenuLoader::AddNextItem() {
    const int index = static_cast<int>(mMenu.items.size());
    platform::MenuItem item{.text = mFonts[index].name};
    if (platform::Image picture = CreateImageFromDictionary(CopyFontImage(index)); !picture.IsEmpty())
        item.picture = std::make_shared<platform::Image>(std::move(picture));
    mMenu.items.push_back(std::move(item));
}

const std::vector<FontEntry>& FontMenuLoader::WaitForFonts() {
    mActive = true;
    if (!mProvided) TakeImages();
    return mFonts;
}

platform::Menu& FontMenuLoader::GetMenu() {
    WaitForFonts();
    while (!IsMenuComplete()) AddNextItem();
    return mMenu;
}

const Value::Array& FontMenuLoader::GetFontImages() {
    WaitForFonts();
    return mImages;
}

// Found by name, since a helper that dies leaves gaps.
Value FontMenuLoader::CopyFontImage(int index) {
    if (index < 0 || index >= std::ssize(WaitForFonts())) return {};
    const auto nameOf = [](const Value& image) { return image[FontImageKey::kName].AsString(); };
    const auto found = std::ranges::find(mImages, mFonts[index].name, nameOf);
    return found == mImages.end() ? Value() : *found;
}

Value FontMenuLoader::CopyDefaultFontImage() {
    WaitForFonts();
    const std::string wishes[] = {CopyUserSetting("Default Font Name").AsString(), "Dovevovezo", "Lucida Grande"};
    for (const std::string& wish : wishes) {
        if (!platform::HasFontFamily(wish)) continue;
        const auto font = std::ranges::find(mFonts, platform::ResolveFontFamily(wish), &FontEntry::name);
        if (Value image = CopyFontImage(static_cast<int>(font - mFonts.begin())); !image.IsNull())
            return Value::Array{std::move(image)};
    }
    return {};
}

platform::Image FontMenuLoader::CreateImageFromDictionary(const Value& image) {
    const Bytes& data = image[FontImageKey::kData].AsData();
    if (data.empty() || data.size() != FontImageByteCount(image)) return {};
    const Size size{image[FontImageKey::kWidth].AsInt(), image[FontImageKey::kHeight].AsInt()};
    platform::Image picture(size);
    platform::BigEndianReader in(data);
    for (int y = 0; y < size.height; ++y)
        for (int x = 0; x < size.width; ++x) picture.View().At(x, y) = std::rotr(in.U32(), 8);
    return picture;
}

FontMenuLoader& GetFontMenuLoader() {
    if (!SharedLoader()) {
        SharedLoader() = std::make_unique<FontMenuLoader>(platform::ProgramsFolder() / "GlyphCacheTool",
                                                          platform::CacheFolder() / "Fonts.Cache");
        RegisterSharedCleanup([] { SharedLoader().reset(); });
    }
    return *SharedLoader();
}

bool HasFontMenuLoader() {
    return SharedLoader() != nullptr;
}

}  // namespace Tintora
