#pragma once

#include <functional>
#include <list>
#include <memory>
#include <string>

#include "Tintora/Sources/Utility/ServiceHolder.h"
#include "Tintora/application/paths/Paths.h"
#include "Tintora/application/settings/Settings.h"
#include "Tintora/document/UserPortfolio.h"
#include "Tintora/document/projects/PortfolioEntry.h"

namespace Tintora {

class RDocument;
class RLibrary;
class RPage;

// The current user and what belongs to them: their projects, the open one among them, and the places of their
// libraries and new pictures. The application holds the one portfolio, and a log-in switches it to another user.
class RPortfolio final : public UserPortfolio {
public:
    RPortfolio();
    ~RPortfolio() override;

    // Drops the last user's entries and project. A name that CheckUserName refuses, or whose folders cannot be made,
    // changes nothing.
    [[nodiscard]] Status SetUser(const std::string& userName);
    // The same, but keeps the entries and the project.
    [[nodiscard]] Status SetUserName(const std::string& userName);
    void ClearUser();
    const std::string& GetUserName() const override { return mUser.Get().name; }
    const std::string& GetUserKey() const { return mUser.Get().key; }

    RDocument* GetProject() const { return mProject.get(); }
    RDocument* SetProject(std::unique_ptr<RDocument> project) override;
    [[nodiscard]] Status OpenProject(const PortfolioEntry& entry);
    int GetMaxProjectSize() const override { return mMaxProjectSize; }
    std::string GetUntitledProjectName() const;
    tFilePath GetProjectPath(const std::string& name) const;
    tFilePath GetEaselDocumentsPath() const override;
    void AddProjectFile(const tFilePath& path) override;
    // A blank, untitled picture in a folder that the user may write to; null when none could be made.
    std::unique_ptr<RPage> NewPage();

    // The newest first. An entry keeps its address until it is removed.
    const std::list<PortfolioEntry>& GetEntries() const { return mEntries; }
    void AddEntry(const PortfolioEntry& entry);
    bool FindEntry(const PortfolioEntry& entry) const;
    bool HasEntry(const tFilePath& path) const;
    // Only that very object is removed, not an equal one.
    bool RemoveEntry(const PortfolioEntry* entry);
    void ReloadEntries();
    // 1 when there is no such file. The entry itself stays.
    [[nodiscard]] Status DeleteDocumentFile(const PortfolioEntry& entry);
    // Takes a file that was deleted, or that has gone, off the recent files and the saved slide shows.
    void ForgetDocumentFile(const PortfolioEntry& entry);
    void RememberSavedSlideShow(const tFilePath& path);
    void ForgetSavedSlideShow(const PortfolioEntry& entry);

    tFilePath GetUserLibraryFile(FourCC objectType) const override;
    RLibrary OpenUserLibrary(FourCC objectType) const override;
    tFilePath GetLibraryPathForType(FourCC objectType) const override;
    [[nodiscard]] Status CheckLibraryVolume(FourCC objectType, tFilePath& path) override;

private:
    [[nodiscard]] Status ApplyUserName(const std::string& userName);
    void LoadSavedSlideShows();
    void ScanProjectsFolder();

    int mMaxProjectSize = 0;
    ServiceHolder<CurrentUser> mUser;
    std::list<PortfolioEntry> mEntries;
    tFilePath mProjectsFolder;
    std::unique_ptr<RDocument> mProject;
};

// The application's portfolio, made on first use. Null while no application holds one.
RPortfolio* FindPortfolio();
// The same, for code that runs only inside the application.
RPortfolio& GetPortfolio();

// What follows when the child gives up on the content disc. The application installs it as the program loads, so that
// the easel ends in its own way; without it the program quits.
void SetContentDiscRefusal(std::function<void()> refuse);

}  // namespace Tintora
