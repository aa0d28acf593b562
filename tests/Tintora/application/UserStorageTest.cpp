/*
 * Checks what the program keeps for each user: settings, folders, recent files, projects and panel
 * choices. The tests run a whole RApplication in a private home folder, and most of them log users
 * in and out to see what is kept, what is reset and what must not leak from one user to another.
 * StartUserSession is the hinge, for it makes the user's folders, loads the settings and points
 * the navigation paths at the new user. Some of this state belongs to the process and not to the
 * application object, so the fixture resets it between tests.
 */
#include <gmock/gmock.h>

#include <cstring>

#include "Tintora/Sources/Interface/panels/RCutMovePanel.h"
#include "Tintora/Sources/Interface/panels/REraserPanel.h"
#include "Tintora/Sources/Interface/panels/RFillPanel.h"
#include "Tintora/Sources/Interface/panels/RMixerPanel.h"
#include "Tintora/Sources/Interface/panels/RPanelPrefs.h"
#include "Tintora/Sources/Interface/panels/RPencilPanel.h"
#include "Tintora/Sources/Interface/panels/ResetToolPanelPrefs.h"
#include "Tintora/Sources/Interface/panels/paint/RRealMediaToolPanel.h"
#include "Tintora/Sources/Interface/panels/stamps/RStampPanel.h"
#include "Tintora/Sources/Interface/panels/text/RAlphaPanel.h"
#include "Tintora/Sources/Utility/SharedObjects.h"
#include "Tintora/application/RApplication.h"
#include "Tintora/application/paths/SystemTokens.h"
#include "Tintora/application/portfolio/OpenRecentMenu.h"
#include "Tintora/application/portfolio/RPortfolio.h"
#include "Tintora/application/portfolio/Users.h"
#include "Tintora/application/settings/GlobalUserSettings.h"
#include "Tintora/application/settings/RUserFile.h"
#include "Tintora/application/settings/Settings.h"
#include "Tintora/document/pages/RPage.h"
#include "platform/files/Folders.h"
#include "platform/files/Preferences.h"
#include "tests/support/Folders.h"

namespace Tintora {
namespace {

namespace fs = std::filesystem;
using Location = Paths::NavigationID;
using testing::ElementsAre;
using testing::IsEmpty;

class UserStorage : public testing::Test {
protected:
    UserStorage() {
        // The shared preferences and the recent files outlive a single test, so what the one
        // before left behind is dropped here.
        platform::Preferences::CloseShared();
        GetRecentFiles() = {};
    }
    // As the program does when it shuts down: the font menu's helper thread is joined.
    ~UserStorage() override { ReleaseSharedObjects(); }
    void LogIn(const std::string& name) { ASSERT_EQ(app.StartUserSession(name), kNoError); }
    fs::path Where(Location location) { return app.GetPaths().GetNavigationPath(location).native(); }
    // An absolute path on the right replaces the one on the left in std::filesystem, so callers
    // may pass a path below `users` as well as one relative to the home folder.
    tFilePath MakeFile(const fs::path& path) {
        test::WriteFile(home / path, "x");
        return tFilePath(home / path);
    }

    // The order of these members matters: the private home must be in place before the documents
    // folder is looked up and before the application starts.
    test::PrivateHome home;
    const fs::path users = platform::DocumentsFolder() / "Crayonia";
    RApplication app;
};

TEST_F(UserStorage, ANameCannotLeadOutOfTheUsersFolderOrOntoAPreference) {
    using enum UserNameProblem;
    // As path components, ".." and "/tmp" would lead out of the users' folder and "." would be
    // that folder itself. 300 letters are more than the 255 bytes that common Linux file systems
    // allow for a name. The last two are names that the preferences use themselves.
    const std::pair<std::string, UserNameProblem> cases[] = {
        {"", kEmpty},
        {"  ", kEmpty},
        {".", kNotAFolderName},
        {"..", kNotAFolderName},
        {"../Tom", kNotAFolderName},
        {"/tmp", kNotAFolderName},
        {std::string(300, 'a'), kNotAFolderName},
        {"Loginless", kReserved},
        {"LastLoginUser", kReserved},
    };
    LogIn("Mia J.");
    for (const auto& [name, problem] : cases) {
        EXPECT_EQ(CheckUserName(name), problem) << name;
        EXPECT_NE(app.StartUserSession(name), kNoError) << name;
    }
    // After all the refusals no folder or entry has been added, and the session of "Mia J." goes
    // on undisturbed.
    EXPECT_THAT(ListUsers(), ElementsAre("Mia J."));
    EXPECT_EQ(Where(Location::kUser), users / "Mia J.");
}

TEST_F(UserStorage, AUserWhoseFoldersCannotBeMadeDoesNotReplaceTheLast) {
    LogIn("Mia");
    // A plain file takes the name that Tom's folder would need, so the folder cannot be created.
    MakeFile(users / "Tom");
    EXPECT_NE(app.StartUserSession("Tom"), kNoError);
    // Settings key and folders are checked separately, since a log-in that fails half-way could
    // have switched one and not the other.
    EXPECT_EQ(CopyUserSettingsKey(), "Mia");
    EXPECT_EQ(Where(Location::kEaselDocuments), users / "Mia/My Pictures");
}

TEST_F(UserStorage, EachUserStartsFromTheFactorySettingsAndKeepsTheirOwn) {
    // Nobody is logged in yet, so this value has no owner and must not turn up anywhere.
    SetUserSetting("Nobody's", kDefaultFontNameKey);
    EXPECT_TRUE(CopyUserSetting(kDefaultFontNameKey).IsNull());
    LogIn("Mia");
    SetUserSetting("Comic Neue", kDefaultFontNameKey);
    // An empty value removes the setting. Further down it is still gone after Mia's second log-in,
    // so the factory settings are not laid over her own again.
    SetUserSetting({}, kDefaultFontSizeKey);
    app.GetGlobalUserSettings()->toolSounds = false;
    // The object stays with the user who was logged in when it was made: written to during Tom's
    // session, it still changes Mia's file.
    RUserFile mias;
    LogIn("Tom");
    EXPECT_EQ(mias.SetString("Pets", "Cat", "Tiger"), kNoError);
    EXPECT_TRUE(CopyUserSetting(kDefaultFontNameKey).IsNull());
    EXPECT_EQ(CopyUserSetting(kCheckSpellingKey).AsString(), "Yes");
    EXPECT_FALSE(RUserFile().GetString("Pets", "Cat"));
    EXPECT_TRUE(app.AreToolSoundsOn());
    LogIn("Mia");
    EXPECT_EQ(CopyUserSetting(kDefaultFontNameKey).AsString(), "Comic Neue");
    EXPECT_TRUE(CopyUserSetting(kDefaultFontSizeKey).IsNull());
    EXPECT_EQ(RUserFile().GetString("Pets", "Cat"), "Tiger");
    // Only the field in memory was changed, so this shows that the settings are saved when another
    // user logs in.
    EXPECT_FALSE(app.AreToolSoundsOn());
}

TEST_F(UserStorage, SectionsConvertAndClampTheirValues) {
    LogIn("Mia");
    // Puts a plain string where a section is expected; the first SetString below has to replace it
    // with a real section.
    SetUserSetting("not a section", "S");
    RUserFile file;
    EXPECT_EQ(file.SetString("S", "twelve", "12"), kNoError);
    EXPECT_EQ(file.SetSectionValue("S", "list", platform::Value::Array{}), kNoError);
    // The byte 0xFF cannot occur in UTF-8, so the text is refused and the earlier "12" stays. The
    // literal is split because "\xff2" would be read as one longer escape.
    EXPECT_EQ(file.SetString("S", "twelve",
                             "1\xff"
                             "2"),
              RUserFile::kNullValue);
    EXPECT_EQ(file.SetBool("S", "on", true), kNoError);
    EXPECT_EQ(file.GetBool("S", "on"), true);
    // The variable carries the default in and the result out. The limits apply to the default too,
    // so 9 becomes 5 although the key does not exist.
    int value = 9;
    EXPECT_EQ(file.GetLong("S", "missing", value, 1, 5), RUserFile::kMissingKey);
    EXPECT_EQ(value, 5);
    EXPECT_EQ(file.GetLong("S", "twelve", value, 0, 99), kNoError);
    EXPECT_EQ(value, 12);
    // No limits are passed here, and the stored 12 comes back as 1.
    EXPECT_EQ(file.GetShort("S", "twelve", value), kNoError);
    EXPECT_EQ(value, 1);
    EXPECT_EQ(file.GetShort("S", "list", value), RUserFile::kBadValue);
    // "12" is longer than the one character allowed, and the answer is nothing rather than a
    // shortened "1".
    EXPECT_FALSE(file.GetString("S", "twelve", 1));
}

TEST_F(UserStorage, AnOlderPreferencesFileIsImportedOnce) {
    test::WriteFile(home / ".config/Crayonia Preferences/Mia", "[GlobalUser]\nSmallKidsMode=TRUE\nABCString=MIA\n");
    LogIn("Mia");
    EXPECT_TRUE(app.IsSmallKidsMode());
    EXPECT_EQ(app.GetABCString(), "MIA");
    // Overwrites the imported value. If the old file were read again at Mia's next log-in, "MIA"
    // would come back.
    app.SetABCString("XYZ");
    LogIn("Tom");
    EXPECT_EQ(app.GetABCString(), "ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    LogIn("Mia");
    EXPECT_EQ(app.GetABCString(), "XYZ");
}

TEST_F(UserStorage, ADeletedUserStaysDeletedButKeepsTheirPictures) {
    LogIn("Mia");
    const tFilePath picture = MakeFile(users / "Mia/My Pictures/Sun.crn");
    GetRecentFiles().Add(picture);
    // Opened while Mia still exists and written to after her deletion. The write reports success
    // but must not bring her back into the list of users.
    RUserFile openPanel;
    DeleteUser("Mia");
    EXPECT_EQ(GetLastLoginUser(), "");
    LogIn("Tom");
    EXPECT_EQ(openPanel.SetBool("GlobalUser", "ToolSnds", true), kNoError);
    EXPECT_THAT(ListUsers(), ElementsAre("Tom"));
    // Deleting a user removes the settings and leaves the documents on disk.
    EXPECT_TRUE(picture.isFile());
}

TEST_F(UserStorage, TokensExpandToKeysAndSystemFolders) {
    test::WriteFile(home / "t.ini", "[A]\nPet=$(B.Kind)s\nSYS_ROOT_PATH=/top\nLoop=x$(Loop)\n[B]\nKind=cat\n");
    const tFilePath file(home / "t.ini");
    // The first case goes through two levels: Pet is $(B.Kind)s, Kind in section B is cat, and the
    // result is cats. A key in the section wins over the system token of the same name, an unknown
    // token becomes nothing, and a token without its closing bracket stays as it is written.
    const std::pair<std::string, std::string> cases[] = {{"$(SYS_HOME_PATH)/$(Pet)", home / "cats"},
                                                         {"$(SYS_ROOT_PATH)", "/top"},
                                                         {"a$(Unknown)b", "ab"},
                                                         {"$5 $(Pet", "$5 $(Pet"}};
    for (const auto& [text, expanded] : cases) EXPECT_EQ(ExpandTokens(&file, "A", text), expanded);
    // Loop refers to itself and grows by one x with each expansion, so the expansion has to give
    // up at some depth.
    EXPECT_LT(ReadPathSetting(&file, "A", "Loop").size(), 100U);
}

TEST_F(UserStorage, AChosenFolderIsTheUsersOwnAndGivesWayWhenItHasGone) {
    LogIn("Mia");
    const tFilePath stick = MakeFile("stick/x").parent();
    // The user's own folder is not open to choice, even though the path exists.
    EXPECT_FALSE(app.GetPaths().SetNavigationPath(Location::kUser, stick));
    // The folder exists, but its name is not valid UTF-8. The literal is split because the c of
    // "ck" is a hexadecimal digit and would join the escape.
    EXPECT_FALSE(app.GetPaths().SetNavigationPath(Location::kEaselSaveDocument, MakeFile("st\xff"
                                                                                         "ck/x")
                                                                                    .parent()));
    EXPECT_TRUE(app.GetPaths().SetNavigationPath(Location::kEaselSaveDocument, stick));
    LogIn("Tom");
    EXPECT_EQ(Where(Location::kEaselSaveDocument), users / "Tom/My Pictures");
    LogIn("Mia");
    EXPECT_EQ(app.GetPortfolio().NewPage()->GetPath().parent(), stick);
    // While the folder is away, new pages fall back to My Pictures; the next log-in then drops the
    // choice itself.
    fs::remove_all(stick.native());
    EXPECT_EQ(app.GetPortfolio().NewPage()->GetPath().parent().native(), users / "Mia/My Pictures");
    LogIn("Mia");
    EXPECT_EQ(Where(Location::kEaselSaveDocument), users / "Mia/My Pictures");
}

TEST_F(UserStorage, ANewPictureGoesWhereTheChildMayWrite) {
    LogIn("Mia");
    const auto folderOfNewPage = [&] { return app.GetPortfolio().NewPage()->GetPath().parent().native(); };
    const fs::path pictures = Where(Location::kEaselDocuments), templates = Where(Location::kUserTemplate);
    // The templates folder has to exist before its permissions can be changed.
    fs::create_directories(templates);
    const auto lock = [](const fs::path& folder, bool locked) {
        fs::permissions(folder, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                        locked ? fs::perm_options::remove : fs::perm_options::add);
    };
    // The folders are tried in the order pictures, templates, temporary folder, and locking them
    // one after the other uncovers the next.
    lock(pictures, true);
    EXPECT_EQ(folderOfNewPage(), templates);
    lock(templates, true);
    EXPECT_EQ(folderOfNewPage(), Where(Location::kTemporaryFolder));
    // Both folders are writable again for the last check, so it shows that pictures are preferred
    // and that an earlier fallback is not remembered.
    lock(templates, false);
    lock(pictures, false);
    EXPECT_EQ(folderOfNewPage(), pictures);
}

TEST_F(UserStorage, WithoutLogInsThereIsOneSetOfFolders) {
    // Has to be set before the session starts, because it decides which folders the session uses.
    // The name passed to LogIn then gets no folder of its own.
    SetAppPreference(1, kLoginlessKey);
    LogIn("account");
    EXPECT_EQ(Where(Location::kEaselSaveDocument), users / "My Pictures");
    EXPECT_EQ(app.GetPortfolio().GetUserLibraryFile("tWAV"_cc).native(),
              platform::SupportFolder() / "My Libraries/Sounds/My Sounds.clb");
    EXPECT_FALSE(fs::exists(users / "account"));
}

// Without log-ins every start sets the tool panels back to the choices that each panel starts with by itself.
template <typename Record>
void ExpectStartingChoices(const char* section) {
    RPanelPrefsTmpl<Record> prefs(section);
    Record changed{};
    // Fills all bytes with 0x7F, so that a field which the reset leaves alone shows up in the
    // comparison. The cast to void* says that overwriting the object as raw memory is intended.
    std::memset(static_cast<void*>(&changed), 0x7F, sizeof changed);
    prefs.Write(changed);
    ResetToolPanelPrefs();
    // Read through a second prefs object, so the values come from the settings and not from a copy
    // that `prefs` might hold.
    const Record saved = RPanelPrefsTmpl<Record>(section).Read(), fresh{};
    // The comparison goes byte by byte, so padding inside a record counts as well.
    EXPECT_EQ(std::memcmp(&saved, &fresh, sizeof saved), 0) << section;
}

TEST_F(UserStorage, ResettingThePanelsGivesThemTheirFirstChoicesAndForgetsTheLibraries) {
    SetAppPreference(1, kLoginlessKey);
    LogIn("account");
    ExpectStartingChoices<RPencilPanel::tPencilPanelSaveData>("PencilPanel");
    ExpectStartingChoices<RRealMediaToolPanel::tRealMediaSaveData>("RealMediaPanel");
    ExpectStartingChoices<RFillPanel::tFillPanelSaveData>("FillPanel");
    ExpectStartingChoices<RMixerPanel::tMixerSaveData>("MixerPanel");
    ExpectStartingChoices<RCutMovePanel::tCutMoveSaveData>("CutPanel");
    ExpectStartingChoices<REraserPanel::tEraserSaveData>("EraserPanel");
    ExpectStartingChoices<RStampPanel::tStampPanelSaveData>("StampPanel");
    ExpectStartingChoices<RAlphaPanel::tAlphaPanelSaveData>("AlphaPanel");
    // The chosen library is stored under the type code written as a decimal number, not as its
    // four letters.
    const std::string sounds = std::to_string("tWAV"_cc);
    SetUserSetting(platform::Value::Dictionary{{"0", "3"}}, sounds);
    ResetToolPanelPrefs();
    EXPECT_TRUE(CopyUserSetting(sounds).IsNull());
}

TEST_F(UserStorage, LibrariesAreFoundOnAMountedDisc) {
    Paths& paths = app.GetPaths();
    EXPECT_FALSE(paths.GetLibraryPath(LibraryKind::kStamps, kContentDiscLocation).isValid());
    // The failed search leaves the name of the library behind, so that the program can say what it
    // was looking for.
    EXPECT_EQ(paths.GetLastMissingLibrary(), "Stamps");
    const tFilePath library = MakeFile("disc/Libraries/Stamps/Favorites.clb");
    paths.VolumeMounted(home / "disc");
    // This second volume has no Libraries folder at its top and must not displace the disc that
    // was mounted before it.
    paths.VolumeMounted(home.Path());
    EXPECT_EQ(paths.GetLibraryDefaultItemPath(LibraryKind::kStamps, kContentDiscLocation), library);
}

TEST_F(UserStorage, TheProjectsFolderIsScannedOnceAndThenRemembered) {
    LogIn("Mia");
    RPortfolio& portfolio = app.GetPortfolio();
    const auto names = [&] {
        portfolio.ReloadEntries();
        std::set<std::string> found;
        for (const PortfolioEntry& entry : portfolio.GetEntries()) found.insert(entry.GetName());
        return found;
    };
    // The ending is in capitals on purpose, for it has to match regardless of case. notes.txt must
    // not become an entry.
    MakeFile(users / "Mia/My Slide Shows/Zoo.CNP");
    MakeFile(users / "Mia/My Slide Shows/notes.txt");
    EXPECT_THAT(names(), ElementsAre("Zoo"));
    // Written straight to disk after the first scan, so the list does not know of it until
    // AddProjectFile is called.
    const tFilePath farm = MakeFile(portfolio.GetProjectPath("Farm").native());
    EXPECT_THAT(names(), ElementsAre("Zoo"));
    portfolio.AddProjectFile(farm);
    // Lies outside the projects folder and is therefore not taken in.
    portfolio.AddProjectFile(MakeFile("Elsewhere.cnp"));
    EXPECT_THAT(names(), ElementsAre("Farm", "Zoo"));

    // An entry for the same file, but not the object that the portfolio holds. RemoveEntry goes by
    // the object and refuses it, while DeleteDocumentFile goes by the path and works once; the
    // second call finds no file and answers 1.
    const PortfolioEntry copy(farm);
    EXPECT_FALSE(portfolio.RemoveEntry(&copy));
    EXPECT_EQ(portfolio.DeleteDocumentFile(copy), kNoError);
    EXPECT_EQ(portfolio.DeleteDocumentFile(copy), 1);
    EXPECT_THAT(names(), ElementsAre("Zoo"));
    EXPECT_EQ(portfolio.GetMaxProjectSize(), 96);
}

TEST_F(UserStorage, RecentFilesAreTheLastTenDifferentOnes) {
    LogIn("Mia");
    // Eleven files for ten places, so "0" drops out at the end.
    for (int i = 0; i <= 10; ++i) GetRecentFiles().Add(MakeFile(std::to_string(i)));
    // A hard link is the same file under another name: "five" goes to the front and takes the
    // place of "5" instead of standing beside it. The path that does not exist is not added at
    // all.
    fs::create_hard_link(home / "5", home / "five");
    GetRecentFiles().Add(tFilePath(home / "five"));
    GetRecentFiles().Add(tFilePath(home / "never saved"));
    std::string names;
    for (const fs::path path : GetRecentFiles().CopyPathList()) names += path.filename().string() + " ";
    EXPECT_EQ(names, "five 10 9 8 7 6 4 3 2 1 ");
}

TEST_F(UserStorage, RecentFilesFollowANameWithCombiningAccents) {
    // The name ends in an e followed by a separate combining mark. Folder, settings and deletion
    // must all treat that spelling as the same user.
    const std::string zoe = "Zoe\u0308";
    const tFilePath sun = MakeFile("Sun.crn"), gone = MakeFile("Gone.crn");
    LogIn(zoe);
    GetRecentFiles().Add(sun);
    GetRecentFiles().Add(gone);
    LogIn("Tom");
    EXPECT_THAT(GetRecentFiles().CopyPathList(), IsEmpty());
    // Deleted while its owner is logged out, so the saved list still names it and the next log-in
    // has to leave it out.
    ASSERT_EQ(gone.remove(), kNoError);
    LogIn(zoe);
    EXPECT_THAT(GetRecentFiles().CopyPathList(), ElementsAre(sun.getPath()));
    DeleteUser(zoe);
    EXPECT_THAT(ListUsers(), ElementsAre("Tom"));
}

}  // namespace
}  // namespace Tintora
