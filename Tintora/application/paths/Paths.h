#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Gravix/BasicTypes.h"
#include "Gravix/Sources/OS/files/tFilePath.h"

namespace Tintora {

enum class LibraryKind { kBackgrounds, kSounds, kStamps, kStickers, kToons, kIdeaGenerator, kOther };

// A place that holds libraries. Those from kFirstSharedLocation up to GetLibraryLocationCount are for all users.
enum LibraryLocation : int {
    kContentDiscLocation = -2,
    kInternalLocation = -1,
    kAutomaticLocation = 0,  // The internal one when it holds any library, else the disc.
    kUserLocation = 1,
    kFirstSharedLocation = 2,
};

// Answers where things are, from the directory organization in "CRM3.cfg" and the folders that the user last chose.
// The application owns the one resolver. A place that cannot be resolved gives an invalid path.
class Paths {
public:
    enum class BundleItemID { kResources, kData, kGraphicsTransitions, kSoundTransitions, kSoundTransitionsFile };
    enum class NavigationID {
        kRootFolder,
        kUsers,
        kUser,
        kDocuments,
        kEaselDocuments,
        kPickerDocuments,
        kEaselOpenDocument,
        kEaselSaveDocument,
        kPickerOpenDocument,
        kPickerSaveDocument,
        kOpenZazoVerorir,
        kImportPicture,
        kExportPicture,
        kImportMovie,
        kExportMovie,
        kImportSound,
        kImportBackground,  // Shares its key with kImportPicture.
        kOtherDocuments,    // Shares its key with kDocuments.
        kUserDocuments,
        kUserTemplate,
        kUserSupport,
        kTemporaryFolder,
        kImportSong,
        kExportPlayerMovie,
    };

    explicit Paths(bool loginless);
    ~Paths();
    bool IsLoginless() const;

    tFilePath GetBundleItemPath(BundleItemID item);
    tFilePath GetNavigationPath(NavigationID location);
    // The last component of the location's path.
    std::optional<std::string> GetNavigationPathString(NavigationID location);
    // Remembers the user's choice. The first four locations cannot be chosen.
    bool SetNavigationPath(NavigationID location, const tFilePath& path);

    int GetLibraryLocationCount() const;
    tFilePath GetLibraryLocationPath(int location);
    tFilePath GetLibraryPath(LibraryKind kind, int location);
    tFilePath GetLibraryDefaultItemPath(LibraryKind kind, int location);
    // Whether the installation holds any library.
    bool AnyLibraryLocationExists();
    // Success when the five kinds of library are within reach; with `prompt`, asks for the disc until they are.
    [[nodiscard]] Status CheckContentLibraries(bool prompt, bool startUp = false);
    // What an alert names when a library has no path.
    const std::string& GetLastMissingLibrary() const;

    void Reload();
    // Forgets the last user's places and makes this one's folders.
    [[nodiscard]] Status RefreshForUser(const std::string& userName);
    void VolumeMounted(const std::string& path);

private:
    struct Scopes;
    std::unique_ptr<Scopes> mScopes;
};

// The application's one resolver, made on first use. Null while no application holds one.
Paths* FindPaths();
// The same, for code that runs only inside the application.
Paths& GetPaths();

}  // namespace Tintora
