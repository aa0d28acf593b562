/*
 * Runs the import window against an in-memory library of albums and pictures and checks what the
 * model holds once the window has been used. The library reaches the views through a data source
 * that wraps it, and a small window class supplies the file list and shows the chosen folder in
 * it. The tests select rows and send commands, then read the result, URLs and options from the
 * model. A window that has ended drops out of the model, so the fixture closes one only while the
 * model still names it. A separate test covers which files the model lets through by extension or
 * type.
 */
#include <gtest/gtest.h>
#include <fstream>

#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "frameworks/QNDiAppsImport/iAppsWindowController.h"
#include "platform/base/FourCC.h"
#include "platform/windows/Application.h"

namespace {

class Picture : public iAppsFile {
public:
    // mInfo reads mName, not the moved-from parameter, which works only because mName is declared,
    // and therefore initialised, first.
    explicit Picture(std::string name) : mName(std::move(name)), mInfo(platform::Value::Dictionary{{"Name", mName}}) {}
    std::optional<std::filesystem::path> URL() const override { return "/photos/" + mName + ".jpg"; }
    std::optional<std::filesystem::path> thumbURL() const override { return std::nullopt; }
    std::string displayName() const override { return mName; }
    bool hasAccessibleULR() const override { return true; }
    const platform::Value& info() const override { return mInfo; }

private:
    std::string mName;
    platform::Value mInfo;
};

class Album : public iAppsFolderBase {
public:
    // The names are taken by value and moved into the pictures. The album owns the pictures and
    // hands out plain pointers to them.
    Album(std::string name, int weight, std::vector<std::string> pictures) : mName(std::move(name)), mWeight(weight) {
        for (auto& picture : pictures) mPictures.push_back(std::make_unique<Picture>(std::move(picture)));
    }
    std::uint32_t icon() const override { return 0; }
    // An album with a greater weight is listed above the others, whatever the order of names.
    int sortWeight() const override { return mWeight; }
    std::string displayName() const override { return mName; }
    std::size_t numberOfSubfolders() const override { return mAlbums.size(); }
    iAppsFolder* subfolderAtIndex(std::size_t index) const override {
        return index < mAlbums.size() ? mAlbums[index].get() : nullptr;
    }
    std::size_t numberOfFiles() const override { return mPictures.size(); }
    iAppsFile* fileAtIndex(std::size_t index) const override {
        return index < mPictures.size() ? mPictures[index].get() : nullptr;
    }
    std::vector<std::unique_ptr<Album>> mAlbums;

private:
    std::string mName;
    int mWeight = 0;
    std::vector<std::unique_ptr<Picture>> mPictures;
};

class Library : public iAppsImportPanelDataProvider {
public:
    Library() {
        // The line break is there to show that a row displays just the first line, and the weight
        // of 2 keeps this album on top. The two albums below it differ only in case, so the sort
        // order has something to decide.
        root.mAlbums.push_back(
            std::make_unique<Album>("All\nof them", 2, std::vector<std::string>{"sun", "moon", "star"}));
        root.mAlbums.push_back(std::make_unique<Album>("zoo", 0, std::vector<std::string>{"lion"}));
        root.mAlbums.push_back(std::make_unique<Album>("Zoo", 0, std::vector<std::string>{"tiger"}));
    }
    iAppsFolder& rootFolder() override { return root; }
    Album root{"", 0, {}};
};

void BuildWindow(QDialog& window, std::string_view) {
    auto* layout = new QVBoxLayout(&window);
    for (const char* name : {"BWSR:0", "BWSR:1"}) {
        // No parent is given: adding the widget to the layout hands it to the window, which then
        // deletes it.
        auto* list = new QTreeWidget;
        list->setObjectName(name);
        // Wrapping the literal in std::string compares characters; two plain pointers would be
        // compared by address.
        list->headerItem()->setData(0, Qt::UserRole, name == std::string("BWSR:0") ? "FLDR" : "NAME");
        layout->addWidget(list);
    }
    // A command is four characters long, hence the two blanks after ok.
    for (const auto& [name, command] : {std::pair{"BUTN:0", "ok  "}, {"BUTN:1", "not!"}}) {
        auto* button = new QPushButton(name);
        button->setObjectName(name);
        button->setProperty("command", command);
        layout->addWidget(button);
    }
}

// The library in the views' wrappers, as a panel kind's source holds it.
class LibrarySource : public iAppsWindowControllerDataSource, private iAppsDataProviderWrapper {
public:
    // The library is borrowed, not owned, and the destructor takes it out of the wrapper again, so
    // the library has to outlive the source.
    explicit LibrarySource(Library& library) { SetNativeProvider(&library); }
    ~LibrarySource() override { SetNativeProvider(nullptr); }
    iAppsFolderView::Folder* GetRootFolder() override { return GetRootFolderWrapper(); }
};

class Pictures : public iAppsFileTableView {
public:
    using iAppsFileTableView::iAppsFileTableView;
    // Only reading the name of a file is answered here. Writes, other properties and items that
    // are not files go to the base class; 0 reports that the value was supplied.
    long GetSetItemData(ItemID item, UInt32 property, ItemData& data, bool setValue) override {
        const auto* file = dynamic_cast<File*>(ItemIDToItem(item));
        if (!file || setValue || property != CommandOfText("NAME")) {
            return iAppsFileTableView::GetSetItemData(item, property, data, setValue);
        }
        data.text = file->GetDisplayName();
        return 0;
    }
};

class Window : public iAppsWindowController {
public:
    // PostConstructor is called here because virtual calls reach this class's overrides, such as
    // NewFileView, only once the base constructor has finished.
    explicit Window(iAppsModelController* model) : iAppsWindowController(&BuildWindow, "MainWindow", model) {
        PostConstructor();
    }
    std::uint32_t iAppIconCreator() const override { return "TEST"_cc; }
    std::uint32_t iAppIconType() const override { return "APPL"_cc; }
    std::unique_ptr<iAppsFileView> NewFileView() override {
        auto view = std::make_unique<Pictures>(*GetWindow(), kBrowserSignature, 1);
        view->PostConstructor();
        return view;
    }
    void SetFileViewContentsFromFolder(iAppsFolderView::Folder* folder) override {
        // A folder that is not a wrapper, or no folder at all, becomes a null source through the
        // cast.
        GetFileView()->SetDataSource(dynamic_cast<FolderWrapper*>(folder));
    }
};

// Reads the widget itself from top to bottom, so it gives the order a user sees. Nested rows are
// not included.
std::vector<std::string> Rows(const XDataBrowser& browser) {
    std::vector<std::string> rows;
    for (int row = 0; row < browser.GetView()->topLevelItemCount(); ++row) {
        rows.push_back(browser.GetView()->topLevelItem(row)->text(0).toStdString());
    }
    return rows;
}

class WindowControllerTest : public testing::Test {
protected:
    void SetUp() override {
        // Qt needs its application object before the first widget.
        platform::StartApplication();
        window = new Window(&model);
        window->SetDataSource(&source);
    }
    void TearDown() override {
        if (model.GetWindowControllerBase()) window->Close();
    }

    // Members are destroyed in reverse order, so the library still exists when the source clears
    // its provider.
    Library library;
    LibrarySource source{library};
    iAppsModelController model;
    Window* window = nullptr;
};

TEST_F(WindowControllerTest, TheLibraryStaysOnTopAndNamesFollowTheOrderCaseByCase) {
    iAppsOutlineView& folders = *window->GetFolderView();
    EXPECT_EQ(Rows(folders), (std::vector<std::string>{"All", "zoo", "Zoo"}));  // a name shows its first line
    // Order 1 puts Zoo before zoo and order 2 turns them round. All keeps its place in both
    // because weight counts before the name.
    folders.SetSortOrder(1);
    EXPECT_EQ(Rows(folders), (std::vector<std::string>{"All", "Zoo", "zoo"}));
    folders.SetSortOrder(2);
    EXPECT_EQ(Rows(folders), (std::vector<std::string>{"All", "zoo", "Zoo"}));

    // The same picture gives the same file, however often it is asked for.
    auto* all = dynamic_cast<FolderWrapper*>(folders.GetSelectedItem());
    ASSERT_NE(all, nullptr);
    EXPECT_EQ(all->GetFileAtIndex(1), all->GetFileAtIndex(1));
    EXPECT_EQ(all->GetFileAtIndex(3), nullptr);
}

TEST_F(WindowControllerTest, OKHandsTheSelectedFileOrWithFoldersEveryFileOfTheShownFolder) {
    // The shown folder is the library, whose first picture is chosen at once.
    EXPECT_TRUE(window->GetOKButton()->IsEnabled());
    window->GetFileView()->SetItemSelectedAtIndex(2);
    model.SetCanChooseDirectories(true);  // reaches the open window
    window->GetWindow()->SendCommand(kHICommandOK);
    EXPECT_EQ(model.GetLastResult(), 1);
    // With folders allowed, the row selected above does not narrow the result: all three files
    // come back in album order, and the info is that of the first.
    EXPECT_EQ(model.GetLastSelectedURLs(),
              (std::vector<std::filesystem::path>{"/photos/sun.jpg", "/photos/moon.jpg", "/photos/star.jpg"}));
    EXPECT_EQ(model.GetOptions()["kSelectedFileInfoKey"]["Name"].AsString(), "sun");
    EXPECT_EQ(model.GetWindowControllerBase(), nullptr);  // the window is gone
}

TEST_F(WindowControllerTest, CancelAndClosingTellApart) {
    window->GetFileView()->SetItemSelectedAtIndex(1);
    window->GetWindow()->SendCommand(kHICommandCancel);
    EXPECT_EQ(model.GetLastResult(), 0);
    EXPECT_TRUE(model.GetLastSelectedURLs().empty());

    window = new Window(&model);
    window->SetDataSource(&source);
    // The last result is still 0 from the cancelled window, so the -2 below has to come from this
    // second run.
    model.WindowControllerWillRun();
    window->GetWindow()->MacWindow().show();
    // Closing the widget directly sends no command, unlike OK and Cancel.
    window->GetWindow()->MacWindow().close();
    EXPECT_EQ(model.GetLastResult(), -2);
}

}  // namespace

TEST(FileFilterTest, AnExtensionDecidesAloneAndOnlyAFileWithoutOneIsJudgedByItsType) {
    const std::filesystem::path folder = testing::TempDir() + "/file-filter";
    std::filesystem::create_directories(folder);
    const std::filesystem::path bare = folder / "pasted";
    {
        std::ofstream out(bare, std::ios::binary);
        // The file has no extension, so its content is all there is to give it the type 'JPEG'.
        out << "\xFF\xD8\xFF\xE0" << std::string(60, '\0');
    }
    iAppsModelController model;
    EXPECT_TRUE(model.IsURLTypeDisplayable("/photos/any.thing")) << "no set shows every file";
    struct Case {
        std::set<std::string> types;
        std::filesystem::path file;
        bool shown;
    };
    // The file's extension matches in lower case, but the set is taken as it stands: jpg admits
    // sun.JPG and JPG does not. A quoted type counts only for a file without an extension, so
    // 'JPEG' admits pasted and rejects sun.jpg.
    const Case cases[] = {
        {{"jpg"}, "/photos/sun.JPG", true},
        {{"JPG"}, "/photos/sun.JPG", false},
        {{"'JPEG'"}, "/photos/sun.jpg", false},
        {{"png", "'JPEG'"}, "/photos/sun.jpeg", false},
        {{"'JPEG'"}, bare, true},
        {{"jpg"}, bare, false},
    };
    for (const Case& c : cases) {
        model.SetDisplayableFileTypes(c.types);
        EXPECT_EQ(model.IsURLTypeDisplayable(c.file), c.shown) << c.file << " with " << *c.types.begin();
    }
}
