/*
 * Builds the font menu in two phases. First a helper's pass fills mImages and mBadFonts from
 * another thread; then TakeImages, which runs once, ends that phase by joining the thread,
 * dropping the bad fonts and updating the cache. From then on mFonts is fixed and AddNextItem
 * appends one item at a time until the menu is as long as the list. BuildStep moves this along in
 * idle time without blocking, while WaitForFonts and GetMenu force the rest at once.
 */
#include "Tintora/Sources/Text/fonts/FontMenuLoader.h"

#include <zlib.h>

#include "Gravix/Sources/OS/sysServices.h"
#include "Tintora/Sources/Interface/panels/PanelHost.h"
#include "Tintora/Sources/Text/fonts/FontImages.h"
#include "Tintora/Sources/Utility/SharedObjects.h"
#include "Tintora/application/settings/Settings.h"
#include "Tintora/tools/framework/RToolMgr.h"
#include "platform/base/BigEndian.h"
#include "platform/base/Immortal.h"
#include "platform/base/PropertyList.h"
#include "platform/files/FileSystem.h"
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

// Without a tool manager there is no stroke to disturb, so building may go on.
bool IsChildPainting() {
    const RToolMgr* const tools = PanelHost::FindToolManager();
    return tools && tools->IsStroking();
}

// The raw pixels are packed with zlib where that works.
void AddImageToCache(const Value& image, Value& cache) {
    const Bytes& raw = image[FontImageKey::kData].AsData();
    Value record = image;
    // The name becomes the record's key in the cache, so the record itself does not repeat it.
    record.Remove(FontImageKey::kName);
    record.Set(FontImageKey::kRawSize, raw.size());

    uLongf size = compressBound(raw.size());
    Bytes packed(size);
    const bool compressed = compress(reinterpret_cast<Bytef*>(packed.data()), &size,
                                     reinterpret_cast<const Bytef*>(raw.data()), raw.size()) == Z_OK;
    // The buffer was made for the worst case; compress() has put the true length into size, and
    // the rest is cut off.
    packed.resize(size);
    if (compressed) record.Set(FontImageKey::kData, std::move(packed));
    // Type 0 marks a record whose pixels stayed raw because compress() failed.
    record.Set(FontImageKey::kCompression, compressed ? kZlibCompression : 0);
    cache.Set(image[FontImageKey::kName].AsString(), std::move(record));
}

}  // namespace

FontMenuLoader::FontMenuLoader(std::filesystem::path tool, std::filesystem::path cacheFile)
    : RByTaskGlyphCacheTool(std::move(tool)), mCacheFile(std::move(cacheFile)), mMenu(kFontMenuID, "") {
    // This comes before a pass can start, since the consumer's thread looks up records directly in
    // mCacheDictionary.
    LoadCache();
}

// The helper's pass writes into what is about to go.
FontMenuLoader::~FontMenuLoader() {
    // The consumer belongs to the base class, which is destroyed after this class's members, so
    // without this call its thread could still write into destroyed containers.
    ReleaseConsumer();
}

void FontMenuLoader::SetActive(bool active) {
    mActive = active;
    // The helper lives in real time. On a test's clock it runs only when it is waited for, which keeps runs alike.
    if (active && !platform::IsTestClockInUse() && !mProvided) StartProviding();
}

void FontMenuLoader::LoadFontList() {
    mFonts = platform::ListFontFamilies();
}

void FontMenuLoader::TakeImages() {
    // After this wait the consumer's thread has ended, so its containers and flags can be read and
    // changed without a lock.
    WaitForImages();
    mProvided = true;
    LoadFontList();
    // The helper numbers the fonts by their place in the list as first built; a number outside it is ignored.
    std::ranges::sort(mBadFonts, std::greater());
    // The descending order keeps the smaller places valid while fonts are erased: with 2 and 5
    // bad, erasing 5 leaves font 2 where it was. A repeated 5 would also erase the healthy font
    // that had moved up from place 6.
    const auto [repeated, end] = std::ranges::unique(mBadFonts);
    mBadFonts.erase(repeated, end);
    for (const int index : mBadFonts) {
        if (index < 0 || index >= std::ssize(mFonts)) continue;
        MarkBadFontInCache(mFonts[index].name);
        mFonts.erase(mFonts.begin() + index);
    }
    // If the helper died before its final report, mAllFromCache is still true, so an incomplete
    // pass does not by itself replace the stored previews.
    mCacheChanged |= !mAllFromCache;
    WriteCache();
}

std::filesystem::path FontMenuLoader::MakeCacheURL() {
    return platform::CacheFolder() / "Fonts.Cache";
}

void FontMenuLoader::LoadCache() {
    Bytes content;
    // ReadWholeFile yields true on failure, hence the negation.
    const bool exists = !platform::ReadWholeFile(mCacheFile, content);
    if (exists) mCacheDictionary = platform::ParsePropertyList(content).value_or(Value());
    // A list that parses but has something other than a dictionary at its root counts as damaged
    // too.
    if (mCacheDictionary.IsDictionary()) return;
    if (exists) (void)platform::RemoveItem(mCacheFile);
    mCacheDictionary = Value::Dictionary();
    // An empty cache counts as changed, so a file gets written even if the helper has nothing new
    // to report.
    mCacheChanged = true;
}

void FontMenuLoader::MarkBadFontInCache(const std::string& name) {
    Value& record = mCacheDictionary.EditDictionary()[name];
    // A font already marked in an earlier run is no change, so it does not cause a rewrite on each
    // start.
    mCacheChanged |= !record.Contains(FontImageKey::kBadFont);
    record.Set(FontImageKey::kBadFont, 1);
}

void FontMenuLoader::WriteCache() {
    if (!mCacheChanged) return;
    // Records of fonts that have since been uninstalled disappear here as well, which keeps the
    // file from growing.
    std::erase_if(mCacheDictionary.EditDictionary(),
                  [](const auto& entry) { return !entry.second.Contains(FontImageKey::kBadFont); });
    for (const Value& image : mImages)
        if (image[FontImageKey::kData].IsData()) AddImageToCache(image, mCacheDictionary);
    const Bytes content = SerializePropertyList(mCacheDictionary, platform::PropertyListFormat::kBinary);
    // Both calls yield true on failure, so the file is not tried without its folder, and the flag
    // stays set unless both succeed.
    mCacheChanged = platform::MakeFolders(mCacheFile.parent_path()) || platform::WriteWholeFile(mCacheFile, content);
}

void FontMenuLoader::BuildStep() {
    if (!mActive || IsMenuComplete() || IsChildPainting()) return;
    sysIdleKeepPace();
    // IsStepDue counts the calls it gets, so it is asked last: calls made while inactive or during
    // a stroke do not bring the next step nearer.
    if (!IsStepDue()) return;
    // Each due call does one thing at most. While the pass still runs it does nothing, because
    // TakeImages would block.
    if (mProvided)
        AddNextItem();
    else if (IsProvidingOver())
        TakeImages();
}

bool FontMenuLoader::IsStepDue() {
    if (mPacing == Pacing::kEveryEleventhCall) {
        // Calls 1 to 10 find the counter at 0 to 9 and are skipped; call 11 finds 10, resets it
        // and does the step.
        if (mSkippedCalls++ < kCallsToSkip) return false;
        mSkippedCalls = 0;
    } else if (mPacing == Pacing::kFiveASecond) {
        // The first call only starts the clock, so the first step comes 200 ms later at the
        // earliest.
        if (!mLastStep) mLastStep = platform::Now();
        if (platform::Now() - *mLastStep < kStepTime) return false;
        mLastStep = platform::Now();
    }
    return true;
}

void FontMenuLoader::AddNextItem() {
    // The number of items is the place of the next font. The caller must have checked that the
    // menu is incomplete, or mFonts would be read past its end.
    const int index = static_cast<int>(mMenu.items.size());
    platform::MenuItem item{.text = mFonts[index].name};
    if (platform::Image picture = CreateImageFromDictionary(CopyFontImage(index)); !picture.IsEmpty())
        item.picture = std::make_shared<platform::Image>(std::move(picture));
    mMenu.items.push_back(std::move(item));
}

const std::vector<FontEntry>& FontMenuLoader::WaitForFonts() {
    // This works without SetActive: TakeImages starts the helper if need be, and idle building may
    // continue afterwards.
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
        // A family missing from mFonts, such as one found bad, gives end(). Its place equals the
        // list's size, for which CopyFontImage returns null, and the next wish is tried.
        const auto font = std::ranges::find(mFonts, platform::ResolveFontFamily(wish), &FontEntry::name);
        if (Value image = CopyFontImage(static_cast<int>(font - mFonts.begin())); !image.IsNull())
            return Value::Array{std::move(image)};
    }
    return {};
}

platform::Image FontMenuLoader::CreateImageFromDictionary(const Value& image) {
    const Bytes& data = image[FontImageKey::kData].AsData();
    // This check lets the loops below read four bytes for each pixel without testing for the end:
    // 100 by 20 pixels need exactly 8000 bytes. A size out of range counts as 0 bytes and never
    // matches data that is not empty.
    if (data.empty() || data.size() != FontImageByteCount(image)) return {};
    const Size size{image[FontImageKey::kWidth].AsInt(), image[FontImageKey::kHeight].AsInt()};
    platform::Image picture(size);
    // The bytes 11 22 33 FF are read as 0x112233FF, and turning that right by 8 bits gives
    // 0xFF112233, with alpha on top.
    platform::BigEndianReader in(data);
    for (int y = 0; y < size.height; ++y)
        for (int x = 0; x < size.width; ++x) picture.View().At(x, y) = std::rotr(in.U32(), 8);
    return picture;
}

FontMenuLoader& GetFontMenuLoader() {
    if (!SharedLoader()) {
        SharedLoader() = std::make_unique<FontMenuLoader>(platform::ProgramsFolder() / "GlyphCacheTool",
                                                          FontMenuLoader::MakeCacheURL());
        // The cleanup empties the pointer, so a later call would make a new loader and register
        // its cleanup again.
        RegisterSharedCleanup([] { SharedLoader().reset(); });
    }
    return *SharedLoader();
}

// Lets a caller ask without creating the loader, which would read the cache file.
bool HasFontMenuLoader() {
    return SharedLoader() != nullptr;
}

}  // namespace Tintora
