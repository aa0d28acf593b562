/*
 * Runs the photo and music import panels as modal windows and turns what the child confirms into a
 * file path, a library flag and a set of options. Both imports load the panel bundles, check that
 * the source application and its library exist, seed the panel with saved choices, run it, then
 * check the answer before saving it. The photo import also writes the current page to a temporary
 * JPEG, whose lifetime is tied to that of the panel. A few named errors leave as exceptions, while
 * a cancel or another failure becomes false. The small queries at the end turn failures into a
 * fallback value in the same spirit.
 */
#include "Tintora/document/objects/LibraryImport.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "Gravix/additions/CAException.h"
#include "Tintora/Sources/vDriver/images/ImageBlocks.h"
#include "Tintora/application/AppMessage.h"
#include "Tintora/application/messaging/ApplicationListener.h"
#include "Tintora/application/settings/Settings.h"
#include "Tintora/document/CurrentDocuments.h"
#include "Tintora/document/objects/MediaFileHelpers.h"
#include "Tintora/document/pages/PageScreen.h"
#include "Tintora/document/pages/RPage.h"
#include "frameworks/QNDiAppsImport/iAppsImport.h"
#include "platform/files/Folders.h"
#include "platform/system/Bundle.h"
#include "platform/system/SystemVersion.h"

namespace Tintora {

namespace {

constexpr char kPhotoPanel[] = "PhotoBrowserPanel";
// Used both to read the saved choices before the panel runs and to store them afterwards, so the
// two uses must keep the same key.
constexpr char kPhotoOptionsKey[] = "iPhotoImportPanelOptions";
constexpr char kMusicPanel[] = "MusicBrowserPanel";
constexpr char kMusicOptionsKey[] = "iTunesImportPanelOptions";

// Disposes of the panel and removes the page image whichever way the import ends.
struct PanelScope {
    iAppsImportPanelRef panel = nullptr;
    std::optional<std::filesystem::path> pageImage;
    ~PanelScope() {
        if (panel) (void)iAppsImportPanelDispose(panel);
        RemovePageImage();
    }
    // Safe to call twice: the reset empties the path, so the destructor does nothing after an
    // earlier removal. A failed removal is ignored, since a destructor must not throw.
    void RemovePageImage() {
        std::error_code ignored;
        if (pageImage) std::filesystem::remove(*pageImage, ignored);
        pageImage.reset();
    }
};

// Each child's panel starts from that child's last confirmed choices, or from the panel's own defaults.
bool Configure(iAppsImportPanelRef panel, const char* optionsKey) {
    // Each call answers 0 on success, and the chain stops at the first that does not.
    return iAppsImportPanelSetAllowsMultipleSelection(panel, false) == 0 &&
           iAppsImportPanelSetCanChooseDirectories(panel, false) == 0 &&
           iAppsImportPanelSetCanChooseFiles(panel, true) == 0 &&
           iAppsImportPanelSetOptions(panel, CopyUserSetting(optionsKey)) == 0;
}

// The panel runs as a modal window: the application holds its tools meanwhile.
int RunPanel(iAppsImportPanelRef panel, const std::optional<std::vector<std::string>>& types, PanelScope* scope) {
    TellApplication({.code = AppMessage::kModalBegan, .shortParam = 1});
    const int result = iAppsImportPanelRunModalForTypes(panel, types);
    // The image goes as soon as the panel closes, before the application hears that the modal
    // window ended. The music import has no image and passes null.
    if (scope) scope->RemovePageImage();
    TellApplication({AppMessage::kModalEnded});
    return result;
}

std::optional<tFilePath> FirstChosenFile(iAppsImportPanelRef panel) {
    const auto urls = iAppsImportPanelCopyURLs(panel);
    // A missing list, an empty list and an empty first entry all count as no choice. Multiple
    // selection is off, so the first entry is enough.
    if (!urls || urls->empty() || urls->front().empty()) return std::nullopt;
    return tFilePath(urls->front());
}

// `fallback` and the result of `ask` must have exactly the same type, because both deduce
// `Answer`: 0.0f fits a float query, a plain 0 would not compile.
template <typename Answer>
Answer Quietly(Answer fallback, Answer (*ask)()) {
    try {
        return LoadImportPanels() ? ask() : fallback;
    } catch (...) {
        return fallback;
    }
}

}  // namespace

bool LoadImportPanels() {
    // The static keeps the first answer, so a failed load is not tried again. Only a load that
    // throws leaves it unset for the next call.
    static const bool loaded = iAppsImportLoadImportPanelsFromURL(platform::Bundle::PlugInsFolder()) == 0;
    return loaded;
}

// The returned file belongs to the caller, which must remove it.
std::optional<std::filesystem::path> WritePageImageForImport() {
    RPage* page = GetCurrentPage();
    // The panel previews the photo over the painting, not over an older picture of the page.
    if (!page || page->GetData().RefreshPainting() != kNoError) return std::nullopt;
    const OwnedHandle capture = page->DrawImage();
    if (!capture) return std::nullopt;
    const ByteSpan jpeg = GetJPEGData(memBytes(capture));
    if (jpeg.empty()) return std::nullopt;

    const std::filesystem::path folder = platform::TemporaryItemsFolder();
    if (folder.empty()) return std::nullopt;
    std::string name = (folder / "page-XXXXXX.jpg").string();
    // mkstemps replaces the six X's inside `name` itself, so `name` afterwards holds the real
    // path. The 4 is the length of ".jpg", which stays as it is.
    const int file = mkstemps(name.data(), 4);  // created exclusively, for this user alone
    if (file < 0) return std::nullopt;
    std::size_t written = 0;
    // One write may take only part of the data. Of 10,000 bytes, if the first call takes 4,096,
    // the next starts at offset 4,096 with 5,904 left.
    while (written < jpeg.size()) {
        const ssize_t count = write(file, jpeg.data() + written, jpeg.size() - written);
        if (count <= 0) break;
        written += static_cast<std::size_t>(count);
    }
    const bool whole = written == jpeg.size() && fsync(file) == 0;
    // close comes first in the condition so that the descriptor is released even when the writing
    // failed. An incomplete file is removed rather than returned.
    if (close(file) != 0 || !whole) {
        std::error_code ignored;
        std::filesystem::remove(name, ignored);
        return std::nullopt;
    }
    return std::filesystem::path(name);
}

bool ImportFromIPhoto(tFilePath& file, std::int16_t& addToLibrary, std::int32_t& importAs, std::int32_t& importHow,
                      platform::Value* options) {
    try {
        if (!LoadImportPanels()) return false;
        if (!iAppsImportSourceApplicationPresents(kPhotoPanel)) throw CAException(kLibraryApplicationMissing);
        if (!iAppsImportPanelIsThereIPhotoRecentDatabases()) throw CAException(kPhotoLibraryMissing);

        PanelScope scope{iAppsImportPanelNew(kPhotoPanel)};
        // Handing the path straight to the scope means that every later return or throw removes
        // the file.
        scope.pageImage = WritePageImageForImport();
        if (!scope.pageImage) throw CAException(kPageImageNotWritten);
        if (!scope.panel || !Configure(scope.panel, kPhotoOptionsKey)) return false;

        // The options are read back from the panel so that the page image and easel size join
        // those already there instead of replacing them.
        platform::Value given = iAppsImportPanelOptions(scope.panel);
        given.Set("iPhotoImportPageImagePathKey", scope.pageImage->string());
        const Size easel = PageScreen::CanvasRect().GetSize();
        // Width comes first, then height, as raw floats: a 640 by 480 easel gives 640.0 and 480.0
        // in eight bytes.
        const float size[2] = {static_cast<float>(easel.width), static_cast<float>(easel.height)};
        platform::Bytes data(sizeof size);
        std::memcpy(data.data(), size, sizeof size);
        given.Set("iPhotoImportEaselSize", std::move(data));
        if (iAppsImportPanelSetOptions(scope.panel, given) != 0) return false;

        if (RunPanel(scope.panel, std::nullopt, &scope) != 1) return false;
        const auto chosen = FirstChosenFile(scope.panel);
        const platform::Value taken = iAppsImportPanelOptions(scope.panel);
        const platform::Value& library = taken["iPhotoImportOptionsAddToLibraryKey"];
        const platform::Value& as = taken["iPhotoImportOptionsImportAsKey"];
        const platform::Value& how = taken["iPhotoImportOptionsImportHowKey"];
        // Everything is checked before the first output is assigned, so a cancel or an incomplete
        // answer leaves the caller's arguments untouched.
        if (!chosen || !library.IsNumber() || !as.IsNumber() || !how.IsNumber()) return false;
        file = *chosen;
        importAs = as.AsInt();
        importHow = how.AsInt();
        // A picture meant for the page gives 0 even when the panel's library option is on.
        addToLibrary = static_cast<ImportAs>(importAs) == ImportAs::kOntoPage ? 0 : (library.AsBool() ? 1 : 0);
        if (options) *options = taken;
        SetUserSetting(taken, kPhotoOptionsKey);
        return true;
    } catch (const CAException& error) {
        // These three go on to the caller; the scope has already disposed of the panel and the
        // image by the time this runs.
        if (error.GetError() == kLibraryApplicationMissing || error.GetError() == kPhotoLibraryMissing ||
            error.GetError() == kPageImageNotWritten) {
            throw;
        }
        return false;
    } catch (...) {
        return false;
    }
}

bool ImportFromITunes(tFilePath& file, std::int16_t& addToLibrary, platform::Value* options) {
    try {
        if (!LoadImportPanels()) return false;
        if (!iAppsImportSourceApplicationPresents(kMusicPanel)) throw CAException(kLibraryApplicationMissing);
        if (!iAppsImportPanelIsThereITunesRecentDatabases()) throw CAException(kMusicLibraryMissing);

        PanelScope scope{iAppsImportPanelNew(kMusicPanel)};
        if (!scope.panel || !Configure(scope.panel, kMusicOptionsKey)) return false;
        // Only a result of 1 counts as confirmed, and saved choices stay as they were otherwise.
        if (RunPanel(scope.panel, GetSupportedAudioFileTypes(), nullptr) != 1) return false;

        const auto chosen = FirstChosenFile(scope.panel);
        const platform::Value taken = iAppsImportPanelOptions(scope.panel);
        const platform::Value& library = taken["iTunesImportOptionsAddToLibraryKey"];
        if (!chosen || !library.IsNumber()) return false;
        file = *chosen;
        addToLibrary = library.AsBool() ? 1 : 0;
        if (options) *options = taken;
        SetUserSetting(taken, kMusicOptionsKey);
        return true;
    } catch (const CAException& error) {
        if (error.GetError() == kLibraryApplicationMissing || error.GetError() == kMusicLibraryMissing) throw;
        return false;
    } catch (...) {
        return false;
    }
}

float GetITunesVersion() {
    return Quietly(0.0f, &iAppsImportPanelGetITunesApplicationVersion);
}

float GetIPhotoVersion() {
    return Quietly(0.0f, &iAppsImportPanelGetIPhotoApplicationVersion);
}

bool IsMusicLibraryApplicationPresent() {
    // The plus sign turns the lambda into a plain function pointer, without which `Answer` could
    // not be deduced from it.
    return Quietly(
        false, +[] { return iAppsImportSourceApplicationPresents(kMusicPanel); });
}

bool HasITunesLibrary() {
    return Quietly(false, &iAppsImportPanelIsThereITunesRecentDatabases);
}

bool HasWritableITunesLibrary() {
    return Quietly(false, &iAppsImportPanelIsThereITunesRecentDatabasesAccessWrite);
}

std::uint32_t GetQuickTimeVersion() {
    static std::uint32_t version = 0;
    // Zero doubles as "not yet known", so a zero answer is asked for again on the next call, while
    // any other is kept.
    if (version == 0) version = platform::MovieToolkitVersion();
    return version;
}

}  // namespace Tintora
