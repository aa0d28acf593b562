/*
 * Lets the user choose a song from playlists, narrow the list by artist and album, and listen to a
 * part of it. The window controller joins the pieces: a choice in one list refills the next, and
 * the song chosen is loaded into the player. Range, fade and loop settings go from the controls to
 * the model, whose notifications set the controls again and pass the values on to the player.
 * Positions in a song are fractions from 0 to 1 there, and become seconds or milliseconds inside
 * the player. The exported functions at the end register the icons and the panel's class.
 */
#include "plugins/MusicBrowserPanel/MusicBrowserPanel.h"

#include <QRadioButton>
#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

#include "Gravix/Sources/OS/files/tFilePath.h"
#include "Gravix/additions/CAException.h"
#include "Gravix/additions/CANotificationCenter.h"
#include "Gravix/audio/audio.h"
#include "Gravix/audio/foundation/AUFileDataProvider.h"
#include "Gravix/audio/foundation/AUFormatConverterBase.h"
#include "frameworks/QNDiAppsImport/iAppsHelper.h"
#include "frameworks/QNDiAppsImport/iAppsImport.h"
#include "frameworks/QNDiAppsImport/iTunesDataProvider.h"
#include "platform/base/FourCC.h"
#include "platform/windows/Application.h"
#include "plugins/MusicBrowserPanel/MusicPanelWindow.h"

namespace {

// The owner of the panel's icons, and its icons by type.
constexpr std::uint32_t kIconCreator = "CNS3"_cc;
constexpr IconRegistrar::IconFile kIcons[] = {
    {"PLAY"_cc, "Play.svg"},          {"STOP"_cc, "Stop.svg"},    {"NEXT"_cc, "Next.svg"},
    {"PREV"_cc, "Previous.svg"},      {"LLST"_cc, "Library.svg"}, {"ULST"_cc, "Playlist.svg"},
    {"SLST"_cc, "SmartPlaylist.svg"}, {"TFLR"_cc, "Folder.svg"},  {"ITIC"_cc, "Music.svg"},
};
// The icons can be looked up once register_icons has run, which iAppsImportPanel sees to before it
// makes a panel.
iAppsBundleIcons gIcons(kIcons, kIconCreator);

// A type that is not registered gives an empty path.
std::filesystem::path RegisteredIconFile(std::uint32_t type) {
    return IconRegistrar::registeredIcon(kIconCreator, type).value_or(std::filesystem::path());
}

// Each signature goes with a number to name one control of the window, so the pairs used here have
// to agree with those that the window is built with.
constexpr UInt32 kOptionSignature = "OPT "_cc;
constexpr UInt32 kRangeSignature = "RANG"_cc;
constexpr UInt32 kApplicationSignature = "iApp"_cc;
constexpr UInt32 kName = "NAME"_cc, kArtist = "ARTT"_cc, kAlbum = "ALBM"_cc, kNumber = "NUMB"_cc, kTime = "TIME"_cc;

// Works byte by byte. The cast to unsigned char matters because tolower does not accept the
// negative values that a plain char can hold.
std::string Lower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// Puts the count in place of the first "%ld", so "All (%ld)" with 12 becomes "All (12)". The text
// is not used as a printf format: other percent signs stay as they are, and a text without the
// mark comes back unchanged.
std::string Formatted(std::string format, long count) {
    const std::size_t at = format.find("%ld");
    if (at != std::string::npos) format.replace(at, 3, std::to_string(count));
    return format;
}

// A row of the artist or album list: "All" on top, then one per name.
class iTunesLibraryFolder : public iAppsFolderView::Folder {
public:
    iTunesLibraryFolder(std::string name, bool top) : mName(std::move(name)), mTop(top) {}
    int GetNumberOfSubfolders() const override { return static_cast<int>(mChildren.size()); }
    // An index outside the rows gives null. The row returned still belongs to this folder.
    Folder* GetSubfolderAtIndex(int index) const override {
        return index >= 0 && index < GetNumberOfSubfolders() ? mChildren[static_cast<std::size_t>(index)].get()
                                                             : nullptr;
    }
    std::string GetFolderName() const override { return mName; }
    UInt32 GetFolderIcon() const override { return 0; }
    int GetSortWeight() const override { return mTop ? 1 : 0; }
    bool IsTop() const { return mTop; }
    void Add(std::string name, bool top) {
        mChildren.push_back(std::make_unique<iTunesLibraryFolder>(std::move(name), top));
    }

private:
    std::string mName;
    bool mTop = false;
    std::vector<std::unique_ptr<iTunesLibraryFolder>> mChildren;
};

// Holds a nameless root whose children are the rows of one list. There is no root until the first
// Reload, and a later Reload frees the old rows, so the view has to be updated right after it, as
// SelectionDidChange does.
class iTunesLibraryDataSource : public iAppsFolderView::DataSource {
public:
    iAppsFolderView::Folder* GetRootFolder() override { return mRoot.get(); }

protected:
    // Rows: the "All" row, then the names.
    void Reload(const std::vector<std::string>& names, std::string all) {
        mRoot = std::make_unique<iTunesLibraryFolder>(std::string(), false);
        mRoot->Add(std::move(all), true);
        for (const auto& name : names) mRoot->Add(name, false);
    }

private:
    std::unique_ptr<iTunesLibraryFolder> mRoot;
};

// The artists of one playlist. The "All" row carries their number, which is why the names are
// collected before the rows are made.
class iTunesArtistDataSource : public iTunesLibraryDataSource {
public:
    void ReloadDataFromFolderWrapper(FolderWrapper& playlist) {
        const std::vector<std::string> artists = CreateArtistsArrayFromFolder(playlist);
        Reload(artists, iTunesFileInfoParser::LocalizedStringForArtistsCount(static_cast<long>(artists.size())));
    }
};

class iTunesAlbumDataSource : public iTunesLibraryDataSource {
public:
    // No artists: the "All" artist row, and so every album of the playlist.
    void ReloadDataForArtistFromFolder(const std::optional<std::vector<std::string>>& artists,
                                       FolderWrapper& playlist) {
        // The names in `artists` are expected in lower case, as ChosenNames returns them.
        const std::vector<std::string> albums = CreateAlbumsArrayForArtistFromFolder(artists, playlist);
        Reload(albums, iTunesFileInfoParser::LocalizedStringForAlbumsCount(static_cast<long>(albums.size())));
    }
};

// The artist and album lists. Several names may be chosen together, and the setting against an
// empty selection keeps at least one row chosen.
class iTunesLibraryView : public iAppsFolderView {
public:
    using iAppsFolderView::iAppsFolderView;
    void ConfigureUI() override {
        iAppsFolderView::ConfigureUI();
        GetView()->setRootIsDecorated(false);
        SetSelectOnlyOne(false);
        SetAllowsEmptySelection(false);
    }
    // The names chosen, or nothing when "All" is among them.
    std::optional<std::vector<std::string>> ChosenNames() const {
        std::vector<std::string> names;
        // No selection at all is treated like the "All" row: the result is nullopt, which the
        // callers read as no filter.
        for (Item* item : CopySelectedItems().value_or(std::vector<Item*>())) {
            const auto* folder = dynamic_cast<iTunesLibraryFolder*>(item);
            if (!folder) continue;
            if (folder->IsTop()) return std::nullopt;
            // In lower case, because both the song filter and CollectNames compare against lowered
            // names.
            names.push_back(Lower(folder->GetFolderName()));
        }
        if (names.empty()) return std::nullopt;
        return names;
    }
};

// Supplies the texts and the sort order for the song columns known here, and leaves other columns,
// items that are not files and writes to the base class.
class iTunesFileView : public iAppsFileTableView {
public:
    using iAppsFileTableView::iAppsFileTableView;
    long GetSetItemData(ItemID item, UInt32 property, ItemData& data, bool setValue) override {
        const auto* file = dynamic_cast<File*>(ItemIDToItem(item));
        const std::optional<std::string> text = file && !setValue ? CellText(*file, property) : std::nullopt;
        // A song without an artist, for example, has no text here, and the base class decides what
        // its cell holds.
        if (!text) return iAppsFileTableView::GetSetItemData(item, property, data, setValue);
        data.text = *text;
        return 0;
    }
    // Song, artist, album and track number as texts, a missing one first; the time by its value.
    bool ItemComparison(ItemID first, ItemID second, UInt32 property) override {
        const auto* a = dynamic_cast<File*>(ItemIDToItem(first));
        const auto* b = dynamic_cast<File*>(ItemIDToItem(second));
        if (!a || !b) return iAppsFileTableView::ItemComparison(first, second, property);
        if (property == kTime) {
            // The stored times are compared as numbers, because as texts "10:00" would come before
            // "9:00".
            return a->GetInfo()[kiTunesFileInfoTimeKey].AsReal() < b->GetInfo()[kiTunesFileInfoTimeKey].AsReal();
        }
        if (property != kName && property != kArtist && property != kAlbum && property != kNumber) {
            return iAppsFileTableView::ItemComparison(first, second, property);
        }
        return CellText(*a, property) < CellText(*b, property);
    }

private:
    static std::optional<std::string> CellText(const File& file, UInt32 property) {
        const platform::Value& info = file.GetInfo();
        switch (property) {
            case kName:
                return iTunesFileInfoParser::GetSongName(info);
            case kArtist:
                return iTunesFileInfoParser::GetArtist(info);
            case kAlbum:
                return iTunesFileInfoParser::GetAlbum(info);
            // The track number may be stored as text or as a number; a value of another kind
            // counts as absent.
            case kNumber: {
                const platform::Value number = iTunesFileInfoParser::GetTrackNuber(info);
                if (number.IsString()) return number.AsString();
                if (number.IsNumber()) return std::to_string(number.AsInt64());
                return std::nullopt;
            }
            case kTime:
                // This text is present even when the time is not known: GetTimeString then returns
                // an empty one, so the cell is still filled here.
                return iTunesFileInfoParser::GetTimeString(info);
            default:
                return std::nullopt;
        }
    }
};

// The range choice: the whole song, or a duration from its start.
class XPopUpRangeController : public XRangeController, public XControlListener {
public:
    explicit XPopUpRangeController(XWindow& window)
        : mEntire(window, kRangeSignature, 0),
          mCustom(window, kRangeSignature, 1),
          mDurations(window, kRangeSignature, 2) {
        mEntire.SetControlValueChangeListener(this);
        mCustom.SetControlValueChangeListener(this);
        mDurations.SetControlValueChangeListener(this);
    }
    // The song's length in seconds, needed to turn a chosen duration into a fraction. It has to be
    // set before GetMaximumFloat64 is asked for the song.
    void SetScalarMaximum(double seconds) override { mSeconds = seconds; }
    // The range is read from the controls alone: it starts at the song's start and lasts the chosen duration, so a
    // value given from outside is not kept.
    void SetMinimumFloat64(double) override {}
    double GetMinimumFloat64() const override { return 0.0; }
    void SetMaximumFloat64(double) override {}
    // The end of the range as a fraction of the song: 10 seconds of a 200-second song give 0.05,
    // and the whole song gives 1.
    double GetMaximumFloat64() const override { return RangeMaximum(GetPresetIndex(), GetDurationIndex(), mSeconds); }
    long GetPresetIndex() const override { return mCustom.GetValue() != 0 ? 1 : 0; }
    long GetDurationIndex() const override { return mDurations.GetValue(); }
    // The controls follow the model and tell nobody: what they would report is what the model already holds.
    void UpdateRangeFromModelController(const iTunesModelController& model) override {
        // The list has six durations, numbered from 1. A stored 0 becomes 1, which is 5 seconds,
        // and a 9 becomes 6, which is 60.
        const int duration = static_cast<int>(std::clamp(model.GetDurationIndex(), 1L, 6L));
        const bool custom = model.GetRangePresetIndex() != 0;
        SetControls(custom, duration);
    }
    void ControlValueChanged(XControl* control) override {
        // Setting the three controls in SetControls would otherwise come back here and be reported
        // as choices of the user.
        if (mSettingControls) return;
        if (control == &mEntire) {
            EntireSongSelected();
        } else if (control == &mCustom) {
            CustomRangeSelected();
        } else {
            NotifyListenerAboutChanges();
        }
    }

private:
    // The two choices are exclusive, and pressing the one already chosen keeps it.
    void EntireSongSelected() {
        SetControls(false, mDurations.GetValue());
        NotifyListenerAboutChanges();
    }
    void CustomRangeSelected() {
        SetControls(true, mDurations.GetValue());
        NotifyListenerAboutChanges();
    }
    // Each control tells this controller of its new value; while it sets them itself, it does not listen.
    void SetControls(bool custom, int duration) {
        mSettingControls = true;
        mEntire.SetValue(custom ? 0 : 1);
        mCustom.SetValue(custom ? 1 : 0);
        mDurations.SetValue(duration);
        // A duration means something for the custom range alone, so the list is disabled for the
        // entire song.
        mDurations.SetEnabled(custom);
        mSettingControls = false;
    }

    XControl mEntire;
    XControl mCustom;
    XControl mDurations;
    double mSeconds = 0;
    bool mSettingControls = false;
};

// Runs the window: it fills the lists, filters the songs, carries out the buttons' commands and
// keeps model, range controls and player in step. The views and controls are made in
// PostConstructor, and several methods test for them so that an earlier call does nothing with
// them. What the player and the model report arrives through the notification centre, not through
// return values.
class iTunesWindowController : public iAppsWindowController, public XRangeControllerListener {
public:
    iTunesWindowController(const XNibReference& nib, std::string_view name, iAppsModelController* model)
        : iAppsWindowController(nib, name, model) {
        // The members are initialised by now, so the player exists when its observers are added. A
        // virtual call from a constructor runs this class's version, not that of a class derived
        // from it.
        PostConstructor();
    }
    ~iTunesWindowController() override {
        // The callbacks hold this object, so they go before the members do. The player's
        // destructor stops a playing song and may post SoundDidStop, which must not reach controls
        // that are being destroyed.
        platform::StopWatchingFront(mFrontWatch);
        CANotificationCenter::GetDefaultCenter().RemoveObserver(this);
    }

    void PostConstructor() override {
        XWindow& window = *GetWindow();
        mArtistView = std::make_unique<iTunesLibraryView>(window, kBrowserSignature, 2);
        mAlbumView = std::make_unique<iTunesLibraryView>(window, kBrowserSignature, 3);
        mArtistView->PostConstructor();
        mAlbumView->PostConstructor();
        // The views point at data sources that are members of this controller, and both are still
        // without rows at this point.
        mArtistView->SetDataSource(&mArtists);
        mAlbumView->SetDataSource(&mAlbums);
        mPlay = std::make_unique<XControl>(window, kOptionSignature, 0);
        mRange.reset(XRangeController::Create(window));
        // From here on, a choice made in the range controls arrives in ControllerValueChanged.
        mRange->SetListener(this);
        mAddToLibrary = std::make_unique<XControl>(window, kOptionSignature, 1);
        mTimeLabel = std::make_unique<XTextControl>(window, kOptionSignature, 6);
        mFade = std::make_unique<XControl>(window, kOptionSignature, 9);
        mLoop = std::make_unique<XControl>(window, kOptionSignature, 10);
        mApplicationIcon = std::make_unique<XControl>(window, kApplicationSignature, 0);
        mOpenApplication = std::make_unique<XControl>(window, kButtonSignature, 2);
        mApplicationIcon->Hide();
        mTimeLabel->MakeSmallAndCentered();
        ShowPlayIcon(false);
        UpdateTimeLabel();
        CANotificationCenter& center = CANotificationCenter::GetDefaultCenter();
        // The last argument limits the observer to this controller's own player, so that another
        // player's sounds do not change the button.
        center.AddObserver(
            this, [this](const CANotification&) { ShowPlayIcon(true); }, iTunesSoundPlayer::SoundDidStart,
            mPlayer.get());
        center.AddObserver(
            this, [this](const CANotification&) { ShowPlayIcon(false); }, iTunesSoundPlayer::SoundDidStop,
            mPlayer.get());
        center.AddObserver(
            this, [this](const CANotification&) { UpdateTimeLabel(); }, iTunesSoundPlayer::kTimeDidChange,
            mPlayer.get());
        // A change of a range option in the model comes back to the controls this way, whoever
        // made it.
        center.AddObserver(
            this, [this](const CANotification&) { RangeUIOptionsDidChangeInModel(); },
            iTunesModelController::kRangeOptionsDidChange, GetModelController());
        // Called after the lists, controls and observers are made, so that the methods overridden
        // below find them in place.
        iAppsWindowController::PostConstructor();
        // A song heard while the child turns to another program would play on unheeded.
        mFrontWatch = platform::WatchFront([this](bool inFront) {
            if (inFront) {
                mPlayer->Activate();
            } else {
                mPlayer->Deactivate();
            }
        });
        // Set before the update, so that the playlist rows are drawn with icon files that can be
        // found.
        GetFolderView()->iconFileOf = [](UInt32 type) { return RegisteredIconFile(type); };
        GetFolderView()->Update();
        mOpenApplication->SetIcon(iAppIconAcquire().value_or(std::filesystem::path()));
        mOpenApplication->SetFontSize(13);
        mOpenApplication->Enable();
    }

    std::uint32_t iAppIconCreator() const override { return kIconCreator; }
    std::uint32_t iAppIconType() const override { return "ITIC"_cc; }

    // Null when the controller was given a model of another class. The callers test for this
    // before they read or write options.
    iTunesModelController* Model() const { return dynamic_cast<iTunesModelController*>(GetModelController()); }

    // The song list is made as an iTunesSongTable, and StoreUIState and RestoreUIState rely on
    // that in their casts.
    std::unique_ptr<iAppsFileView> NewFileView() override {
        return std::make_unique<iTunesSongTable>(*GetWindow(), kBrowserSignature, 1);
    }
    void SetFileViewContentsFromFolder(iAppsFolderView::Folder* folder) override {
        // A folder that is not a FolderWrapper becomes a null data source here.
        GetFileView()->SetDataSource(dynamic_cast<FolderWrapper*>(folder));
    }

    // Passes a choice down the lists: a playlist refills the artists and chooses their first row,
    // that choice comes back here and refills the albums, and the album choice shows the songs
    // again. A folder that is not a FolderWrapper refills neither of the lists.
    void SelectionDidChange(XDataBrowser* browser) override {
        iAppsWindowController::SelectionDidChange(browser);
        auto* playlist = dynamic_cast<FolderWrapper*>(GetFolderView()->GetSelectedItem());
        if (browser == GetFolderView() && playlist) {
            mArtists.ReloadDataFromFolderWrapper(*playlist);
            mArtistView->Update();
            // Row 0 is "All", so a new playlist starts with its songs unfiltered.
            mArtistView->SetSelectedRow(0);
        } else if (browser == mArtistView.get() && playlist) {
            mAlbums.ReloadDataForArtistFromFolder(mArtistView->ChosenNames(), *playlist);
            mAlbumView->Update();
            mAlbumView->SetSelectedRow(0);
            // The album rows may come back as they were, with the same row chosen, and so tell of no change: the
            // songs are shown anew for the artists chosen all the same.
            GetFileView()->ReloadData();
        } else if (browser == mAlbumView.get()) {
            GetFileView()->ReloadData();
        }
    }

    // A song is shown when the base class accepts it and it passes both lists. A list without a
    // filter, or one not made yet, lets the song through. With names chosen, a song that lacks the
    // value is hidden: choosing one artist hides the songs with no artist.
    bool ShouldDisplayFileInView(iAppsFileView* view, iAppsFileView::File* file) override {
        if (!iAppsWindowController::ShouldDisplayFileInView(view, file) || !file) return false;
        const auto passes = [&](const iTunesLibraryView* list, const char* key) {
            const auto names = list ? list->ChosenNames() : std::nullopt;
            if (!names) return true;
            const platform::Value& value = file->GetInfo()[key];
            return value.IsString() && std::ranges::count(*names, Lower(value.AsString())) > 0;
        };
        return passes(mArtistView.get(), kiTunesFileInfoArtistKey) && passes(mAlbumView.get(), kiTunesFileInfoAlbumKey);
    }
    bool IsFileEnabledInView(iAppsFileView* view, iAppsFileView::File* file) override {
        // A song whose file is gone, or whose path is a folder, stays in the list but is not
        // enabled.
        return iAppsWindowController::IsFileEnabledInView(view, file) && file &&
               mPlayer->CanPlayURL(file->GetFileURL());
    }

    bool DoCommand(UInt32 command) override {
        switch (command) {
            case "PLAY"_cc:
                TogglePlaySound();
                return true;
            case "NEXT"_cc:
                GetFileView()->SetItemSelectedAtIndex(GetFileView()->GetSelectedItemIndex() + 1);
                return true;
            case "PREV"_cc:
                // Held at 0, so that going back from the first song stays on it.
                GetFileView()->SetItemSelectedAtIndex(std::max(0L, GetFileView()->GetSelectedItemIndex() - 1));
                return true;
            case "FADE"_cc:
                // Only the model is told here; the percentages of the fade are worked out in
                // RangeUIOptionsDidChangeInModel.
                if (Model()) Model()->SetApplyFadeState(mFade->GetValue() != 0);
                return true;
            case "LOOP"_cc:
                if (Model()) Model()->SetIsSoundLoopedInPreview(mLoop->GetValue() == 1);
                return true;
            case "OiTu"_cc:
                open_iTunesApplication();
                return true;
            case "ATLT"_cc:
                if (Model()) Model()->SetOptionsBoolForKey(kAddToLibraryKey, mAddToLibrary->GetValue() != 0);
                return true;
            default:
                return iAppsWindowController::DoCommand(command);
        }
    }

    void FileViewSelectionDidChange() override {
        iAppsWindowController::FileViewSelectionDidChange();
        if (!mPlay) return;
        // Asked before LoadURL, which stops the old song when the new one differs. The answer
        // decides whether the new song starts by itself.
        const bool playing = mPlayer->GetIsPlaying();
        mPlayer->LoadURL(GetFileView()->GetSelectedFileURL());
        // The new song has another length, so the chosen seconds make another fraction; this has
        // to be settled before Start.
        UpdatePlayerOptions();
        if (playing) mPlayer->Start();
    }
    void FileViewSelectionDidBecomeEmpty() override {
        // Stopped before the button is disabled, as the button would otherwise no longer be there
        // to stop the song.
        if (mPlayer->GetIsPlaying()) mPlayer->Stop();
        if (mPlay) mPlay->Disable();
        iAppsWindowController::FileViewSelectionDidBecomeEmpty();
    }
    void FileViewSelectionDidBecomeNotEmpty() override {
        if (mPlay) mPlay->Enable();
        iAppsWindowController::FileViewSelectionDidBecomeNotEmpty();
    }

    void StoreUIState() override {
        iTunesModelController* model = Model();
        if (!model) return;
        model->SetOptionsBoolForKey(kAddToLibraryKey, mAddToLibrary->GetValue() != 0);
        model->SetOptionsLongForKey("kArtistSortOrderKey", mArtistView->GetSortOrder());
        model->SetOptionsLongForKey("kAlbumSortOrderKey", mAlbumView->GetSortOrder());
        // The cast is not tested because NewFileView makes the song list as this class. Another
        // kind of view there would give null here.
        const auto table = dynamic_cast<iTunesSongTable*>(GetFileView());
        model->SetOptionsLongForKey("kFileSortOrderKey", table->GetSortOrder());
        model->SetOptionsLongForKey("kFileSortPropertyKey", table->GetSortProperty());
        model->SetOptionsLongForKey("kSongColumnWidthKey", table->GetColumnWidth(kName));
        model->SetOptionsLongForKey("kArtistColumnWidthKey", table->GetColumnWidth(kArtist));
        model->SetOptionsLongForKey("kAlbumColumnWidthKey", table->GetColumnWidth(kAlbum));
        model->SetOptionsLongForKey("kTimeColumnWidthKey", table->GetColumnWidth(kTime));
        model->SetFolderSelectedRow(GetFolderView()->GetSelectedRow());
        model->SetOptionsLongForKey("kArtistSelectedRowKey", mArtistView->GetSelectedRow());
        model->SetOptionsLongForKey("kAlbumSelectedRowKey", mAlbumView->GetSelectedRow());
        model->SetFileSelectedIndex(GetFileView()->GetSelectedItemIndex());
        model->SetOptionsBoolForKey(kIsSoundLoopedKey, true);
    }

    void RestoreUIState() override {
        iTunesModelController* model = Model();
        // Before the controls exist this part is passed over, and only the base class restores its
        // state.
        if (model && mAddToLibrary) {
            mAddToLibrary->SetValue(model->GetOptionsBoolForKey(kAddToLibraryKey) ? 1 : 0);
            mArtistView->SetSortOrder(static_cast<UInt16>(model->GetOptionsLongForKey("kArtistSortOrderKey")));
            mAlbumView->SetSortOrder(static_cast<UInt16>(model->GetOptionsLongForKey("kAlbumSortOrderKey")));
            // The songs come back in the order the child last chose by a column's header.
            const auto table = dynamic_cast<iTunesSongTable*>(GetFileView());
            // Order and column are set together from the two values that StoreUIState wrote.
            table->SetSortOrderAndProperty(static_cast<UInt16>(model->GetOptionsLongForKey("kFileSortOrderKey")),
                                           static_cast<UInt32>(model->GetOptionsLongForKey("kFileSortPropertyKey")));
            for (const auto& [key, property] : {std::pair{"kSongColumnWidthKey", kName},
                                                {"kArtistColumnWidthKey", kArtist},
                                                {"kAlbumColumnWidthKey", kAlbum},
                                                {"kTimeColumnWidthKey", kTime}}) {
                table->SetColumnWidth(property, static_cast<int>(model->GetOptionsLongForKey(key)));
            }
        }
        iAppsWindowController::RestoreUIState();
        // The rows are restored once in the life of the window; a later call leaves the choices as
        // they are.
        if (model && mAddToLibrary && !mRestoredRows) {
            mRestoredRows = true;
            // The rows go back from the top down. Choosing a playlist sets the artists to row 0,
            // and choosing an artist does the same to the albums, so another order would undo what
            // was just restored.
            GetFolderView()->SetSelectedRow(static_cast<int>(model->GetFolderSelectedRow()));
            mArtistView->SetSelectedRow(static_cast<int>(model->GetOptionsLongForKey("kArtistSelectedRowKey")));
            mAlbumView->SetSelectedRow(static_cast<int>(model->GetOptionsLongForKey("kAlbumSelectedRowKey")));
            GetFileView()->SetItemSelectedAtIndex(model->GetFileSelectedIndex());
        }
        if (mPlay) {
            // The button is set from the player itself, since a song may be playing when the state
            // is restored.
            ShowPlayIcon(mPlayer->GetIsPlaying());
            RangeUIOptionsDidChangeInModel();
        }
    }

private:
    // Ready once made, like the playlist outline: the table then tells of its selection, double-clicks and sorting.
    class iTunesSongTable : public iTunesFileView {
    public:
        iTunesSongTable(XWindow& window, UInt32 signature, UInt32 id) : iTunesFileView(window, signature, id) {
            PostConstructor();
        }
    };

    void ShowPlayIcon(bool playing) {
        if (!mPlay) return;
        mPlay->SetIcon(RegisteredIconFile(playing ? "STOP"_cc : "PLAY"_cc));
        // "Stop" and "Listen" are keys into the panel's localized texts, not the titles
        // themselves.
        mPlay->SetTitle(CopyLocalizedString(playing ? "Stop" : "Listen"));
    }
    void UpdateTimeLabel() {
        if (!mTimeLabel) return;
        mTimeLabel->SetStringValue(mTimeFormatter.CopyStringForTime(mPlayer->GetCurrentTime()));
    }
    // Stops the song if it plays, and starts it otherwise. If the chosen file differs from the
    // loaded one, LoadURL has already stopped the old song, so the press starts the new one.
    void TogglePlaySound() {
        mPlayer->LoadURL(GetFileView()->GetSelectedFileURL());
        if (mPlayer->GetIsPlaying()) {
            mPlayer->Stop();
            UpdatePlayerOptions();
        } else {
            // Before Start, because the song's first position and volume are taken from these
            // options.
            UpdatePlayerOptions();
            mPlayer->Start();
        }
    }
    // Brings the range, the fades and the loop from the controls and the model into the player.
    // The setters of the player ignore equal values, so calling this often does not disturb a song
    // that is playing.
    void UpdatePlayerOptions() {
        iTunesModelController* model = Model();
        if (!model || !mRange) return;
        // Comes first, since the range's end below is worked out from this length.
        mRange->SetScalarMaximum(mPlayer->GetDurationInSeconds());
        model->SetOptionsDoubleForKey(kStartTimePercentKey, mRange->GetMinimumFloat64());
        model->SetOptionsDoubleForKey(kStopTimePercentKey, mRange->GetMaximumFloat64());
        // The start may not pass the stop that the player has: the one that makes room goes first.
        const double start = mRange->GetMinimumFloat64();
        const double stop = mRange->GetMaximumFloat64();
        if (start > mPlayer->GetStopTimePercent()) mPlayer->SetStopTimePercent(stop);
        mPlayer->SetStartTimePercent(start);
        mPlayer->SetStopTimePercent(stop);
        mPlayer->SetFadeInStopPercent(model->GetOptionsDoubleForKey(kFadeInStopPercentKey));
        // The 1 is the fallback when no value is stored, and means that no fade-out takes place.
        mPlayer->SetFadeOutStartPercent(model->GetOptionsObjectForKey(kFadeOutStartPercentKey).AsReal(1));
        mPlayer->SetIsLooped(model->GetIsSoundLoopedInPreview());
    }
    // A choice in the range controls is stored in the model first and then given to the player,
    // which gets it even when the model found nothing changed.
    void ControllerValueChanged(XRangeController*) override {
        if (iTunesModelController* model = Model()) {
            model->SetRangePresetIndex(mRange->GetPresetIndex());
            model->SetDurationIndex(mRange->GetDurationIndex());
        }
        UpdatePlayerOptions();
    }
    // Sets the controls and the fade from the model. The fade belongs to the custom range: for the
    // entire song its box is cleared and disabled, but the state in the model is not written here,
    // so it returns with the custom range.
    void RangeUIOptionsDidChangeInModel() {
        iTunesModelController* model = Model();
        if (!model || !mFade) return;
        if (model->GetRangePresetIndex() != 0) {
            if ((mFade->GetValue() != 0) != model->GetApplyFadeState()) mFade->SetValue(model->GetApplyFadeState());
            mFade->Enable();
        } else {
            mFade->SetValue(0);
            mFade->Disable();
        }
        model->SetOptionsDoubleForKey(kFadeInStopPercentKey, 0.0);
        // With the fade on, the last tenth of the range fades out: a range of 10 seconds gets
        // quieter from second 9. A value of 1.0 means no fade.
        model->SetOptionsDoubleForKey(kFadeOutStartPercentKey, mFade->GetValue() != 0 ? 0.9 : 1.0);
        mLoop->SetValue(model->GetIsSoundLoopedInPreview() ? 1 : 0);
        // The range controls do not report back what is set here, so this does not start another
        // round.
        mRange->UpdateRangeFromModelController(*model);
        UpdatePlayerOptions();
    }

    XTimeFormatter mTimeFormatter;
    iTunesArtistDataSource mArtists;
    iTunesAlbumDataSource mAlbums;
    std::unique_ptr<iTunesLibraryView> mArtistView;
    std::unique_ptr<iTunesLibraryView> mAlbumView;
    std::unique_ptr<XControl> mPlay;
    // Made by Create and therefore released through Dispose, which the deleter does.
    std::unique_ptr<XRangeController, decltype(&XRangeController::Dispose)> mRange{nullptr, &XRangeController::Dispose};
    std::unique_ptr<XControl> mAddToLibrary;
    std::unique_ptr<XTextControl> mTimeLabel;
    std::unique_ptr<XControl> mFade;
    std::unique_ptr<XControl> mLoop;
    std::unique_ptr<XControl> mApplicationIcon;
    std::unique_ptr<XControl> mOpenApplication;
    std::unique_ptr<iTunesSoundPlayer, decltype(&iTunesSoundPlayer::Dispose)> mPlayer{iTunesSoundPlayer::Create(),
                                                                                      &iTunesSoundPlayer::Dispose};
    // Kept so that the destructor can end the watch.
    int mFrontWatch = 0;
    bool mRestoredRows = false;
};

}  // namespace

// The caller owns the result and has to give it back to Dispose.
XRangeController* XRangeController::Create(XWindow& window) {
    return new XPopUpRangeController(window);
}

void XRangeController::Dispose(XRangeController* controller) {
    delete controller;
}

void XRangeController::NotifyListenerAboutChanges() {
    // A controller without a listener changes in silence.
    if (mListener) mListener->ControllerValueChanged(this);
}

// Stores an option and tells the observers of this model. An equal value is neither stored nor
// announced, so controls that write back what the model already holds do not start an endless
// exchange. The value is stored first, because observers read it from the model.
void iTunesModelController::SetNotifying(std::string_view key, platform::Value value) {
    if (GetOptionsObjectForKey(key) == value) return;
    SetOptionsObjectForKey(key, std::move(value));
    CANotificationCenter::GetDefaultCenter().PostNotification({kRangeOptionsDidChange, this, {}});
}

// Items count from 1: item 3 is 15 seconds. A number outside the list gives 0, which RangeMaximum
// takes as no limit.
double DurationOfItem(long item) {
    constexpr double kSeconds[] = {5, 10, 15, 20, 30, 60};
    return item >= 1 && item <= 6 ? kSeconds[item - 1] : 0;
}

// Turns a duration into the fraction of the song at which to stop. Item 2 is 10 seconds, so a song
// of 200 gives 0.05; item 6 with a song of 40 gives 1.5, held to 1. Any preset but 1, an unknown
// item or a song without a known length gives the whole song.
double RangeMaximum(long preset, long durationItem, double songSeconds) {
    if (preset != 1 || DurationOfItem(durationItem) == 0 || songSeconds <= 0) return 1.0;
    return std::min(1.0, DurationOfItem(durationItem) / songSeconds);
}

std::string CopyLocalizedString(const char* key) {
    return MusicBrowserPanelBundleID::sharedBundleID().localizedString(key);
}

namespace {

// Only a value stored as a string counts, so an absent key and one of another type both give
// nullopt, while an empty string is still a value.
std::optional<std::string> TextOf(const platform::Value& info, const char* key) {
    const platform::Value& value = info[key];
    return value.IsString() ? std::optional<std::string>(value.AsString()) : std::nullopt;
}

// The distinct names that the key gives of the songs, for all songs or for those of the artists given.
std::vector<std::string> CollectNames(FolderWrapper& playlist, const char* key,
                                      const std::optional<std::vector<std::string>>& artists) {
    // The set takes names that differ only in case as one, so two spellings of the same artist
    // share a row.
    CaseInsensetiveStringSet names = CreateStringCaseInsensetiveSet();
    for (int index = 0; index < playlist.GetNumberOfFiles(); ++index) {
        const iAppsFileView::File* song = playlist.GetFileAtIndex(index);
        if (!song) continue;
        const platform::Value& info = song->GetInfo();
        if (artists) {
            const std::optional<std::string> artist = iTunesFileInfoParser::GetArtist(info);
            // A song without an artist cannot belong to a chosen one and is left out. With no
            // artists given, this test is not made and such a song still adds its album.
            if (!artist || std::ranges::count(*artists, Lower(*artist)) == 0) continue;
        }
        if (const auto name = TextOf(info, key); name && !name->empty()) names.insert(*name);
    }
    std::vector<std::string> sorted(names.begin(), names.end());
    // The set gives no useful order for display, so the names are sorted here. The comparison goes
    // by bytes, with "B" before "a".
    std::ranges::sort(sorted);
    return sorted;
}

}  // namespace

std::optional<std::string> iTunesFileInfoParser::GetSongName(const platform::Value& info) {
    return TextOf(info, kiTunesFileInfoSongNameKey);
}

std::optional<std::string> iTunesFileInfoParser::GetArtist(const platform::Value& info) {
    return TextOf(info, kiTunesFileInfoArtistKey);
}

std::optional<std::string> iTunesFileInfoParser::GetAlbum(const platform::Value& info) {
    return TextOf(info, kiTunesFileInfoAlbumKey);
}

// Passed on as stored, text or number; the song table makes it printable.
platform::Value iTunesFileInfoParser::GetTrackNuber(const platform::Value& info) {
    return info[kiTunesFileInfoNumberKey];
}

// The stored time is in milliseconds, so 245000 gives 245 seconds.
double iTunesFileInfoParser::GetTimeValue(const platform::Value& info) {
    return info[kiTunesFileInfoTimeKey].AsReal() * 0.001;
}

// Whole seconds as minutes or hours: 245000 milliseconds give "4:05" and 3725000 give "1:02:05". A
// fraction of a second is dropped, a negative time shows as "0:00", and a value that is not a
// number gives an empty text.
std::string iTunesFileInfoParser::GetTimeString(const platform::Value& info) {
    if (!info[kiTunesFileInfoTimeKey].IsNumber()) return {};
    const auto total = static_cast<unsigned>(std::max(0.0, GetTimeValue(info)));
    char text[32];
    if (total >= 3600) {
        std::snprintf(text, sizeof text, "%u:%02u:%02u", total / 3600, total / 60 % 60, total % 60);
    } else {
        std::snprintf(text, sizeof text, "%u:%02u", total / 60, total % 60);
    }
    return text;
}

std::string iTunesFileInfoParser::LocalizedStringForArtistsCount(long count) {
    return Formatted(CopyLocalizedString("AllArtists"), count);
}

std::string iTunesFileInfoParser::LocalizedStringForAlbumsCount(long count) {
    return Formatted(CopyLocalizedString("AllAlbums"), count);
}

bool CaseInsensetiveString::operator()(const std::string& a, const std::string& b) const {
    // This tests equality and is not an ordering. A hash used along with it has to ignore case
    // too, or equal names could land in different places.
    return Lower(a) == Lower(b);
}

CaseInsensetiveStringSet CreateStringCaseInsensetiveSet() {
    return CaseInsensetiveStringSet();
}

std::vector<std::string> CreateArtistsArrayFromFolder(FolderWrapper& folder) {
    // No artists are passed, which turns the filter off and includes every song of the playlist.
    return CollectNames(folder, kiTunesFileInfoArtistKey, std::nullopt);
}

std::vector<std::string> CreateAlbumsArrayForArtistFromFolder(const std::optional<std::vector<std::string>>& artists,
                                                              FolderWrapper& folder) {
    return CollectNames(folder, kiTunesFileInfoAlbumKey, artists);
}

// Fills a format with whole seconds at "%u" and two digits of hundredths at "%02u": 12.25 gives 12
// and 25. A format that lacks one of the marks simply omits that part.
std::string XTimeFormatter::CopyStringForTime(double seconds) const {
    // Each part as an unsigned 32-bit number: nothing below 0, nothing above its largest value.
    const auto unsigned32 = [](double value) {
        return static_cast<std::uint32_t>(std::clamp(value, 0.0, 4294967295.0));
    };
    const double whole = std::floor(seconds);
    const std::uint32_t hundredths = unsigned32(std::trunc((seconds - whole) * 100));
    std::string text = mFormat;
    // This search cannot hit the other mark, since "%02u" has a 0 after the percent sign.
    if (const auto at = text.find("%u"); at != std::string::npos)
        text.replace(at, 2, std::to_string(unsigned32(whole)));
    char part[16];
    std::snprintf(part, sizeof part, "%02u", static_cast<unsigned>(hundredths));
    if (const auto at = text.find("%02u"); at != std::string::npos) text.replace(at, 4, part);
    return text;
}

iTunesSoundPlayer* iTunesSoundPlayer::Create() {
    return new QTSoundPlayer;
}

void iTunesSoundPlayer::Dispose(iTunesSoundPlayer* player) {
    // Deletes through the base type a player that Create made as a QTSoundPlayer.
    delete player;
}

// The fraction is held between 0 and the present stop: with a stop of 0.25, a start of 0.5 becomes
// 0.25. A caller that moves the whole range later therefore has to move the stop first.
void iTunesSoundPlayer::SetStartTimePercent(double fraction) {
    const double start = std::min(fraction > 0 ? fraction : 0.0, mStop);
    // An unchanged value returns here, so the song is not checked against the range again.
    if (start == mStart) return;
    mStart = start;
    UpdateTime();
}

// Held between the present start and 1, so that the range cannot turn round; start and stop may be
// equal.
void iTunesSoundPlayer::SetStopTimePercent(double fraction) {
    const double stop = std::max(fraction < 1 ? fraction : 1.0, mStart);
    if (stop == mStop) return;
    mStop = stop;
    UpdateTime();
}

void iTunesSoundPlayer::SetFadeInStopPercent(double fraction) {
    if (fraction == mFadeIn) return;
    mFadeIn = fraction;
    // The curve is built anew when a fade changes; the timer applies it at its next tick, without
    // restarting the song.
    UpdateFade();
}

void iTunesSoundPlayer::SetFadeOutStartPercent(double fraction) {
    if (fraction == mFadeOut) return;
    mFadeOut = fraction;
    UpdateFade();
}

void iTunesSoundPlayer::SetIsLooped(bool looped) {
    if (looped == mLooped) return;
    mLooped = looped;
    UpdateLoop();
}

QTSoundPlayer::QTSoundPlayer() : mTimer([this] { Tick(); }) {}

QTSoundPlayer::~QTSoundPlayer() {
    // Stops the sound and its timer first, while the handle is still valid.
    StopCurrentSound();
    audioDispose(static_cast<audioHandle>(mSound));
}

// Tells only whether a file is there and is not a folder. Whether its sound can be read is found
// out by CheckAudioFile when it is to be played.
bool QTSoundPlayer::CanPlayURL(const std::optional<std::filesystem::path>& url) const {
    bool isFolder = false;
    return url && FileExistsAtURL(*url, &isFolder) && !isFolder;
}

void QTSoundPlayer::LoadURL(const std::optional<std::filesystem::path>& url) {
    // Loading the song that is already loaded changes nothing, so it goes on playing.
    if (url == mURL) return;
    StopCurrentSound();
    SetSoundURL(url);
}

void QTSoundPlayer::SetSoundURL(const std::optional<std::filesystem::path>& url) {
    audioDispose(static_cast<audioHandle>(mSound));
    mSound = nullptr;
    // The address is kept even when the file cannot be played, so GetCurrentTime and the range
    // work with a duration of 0 until another song is loaded.
    mURL = url;
    mDurationSeconds = 0;
    // A song held while the program was in the background must not resume as a different one.
    mResume = false;
    if (!CanPlayURL(url)) return;
    audioHandle sound = audioNewFromFile(tFilePath(*url));
    if (sound && audioOpen(sound) == platform::kNoError) {
        mSound = sound;
        // The length comes in milliseconds and is kept in seconds. A negative result counts as 0.
        mDurationSeconds = std::max<std::int64_t>(0, audioGetDuration(sound)) / 1000.0;
    } else {
        audioDispose(sound);
    }
    // The curve is measured in milliseconds of the song, so the new length needs a new curve.
    UpdateFade();
}

void QTSoundPlayer::Post(const char* name) {
    CANotificationCenter::GetDefaultCenter().PostNotification({name, this, {}});
}

// The song is previewed only when the audio foundation can read it and turn it into mono floats at 44100 Hz.
platform::Status QTSoundPlayer::CheckAudioFile() const {
    // The objects are made just to see whether it can be done and are dropped again. A failure is
    // thrown inside and leaves as a status, so callers need no handler for exceptions.
    return CatchStatus([this] {
        if (!mURL) throw CAException(kMissingObjectError);
        const std::unique_ptr<AUFileDataProvider> provider = AUFileDataProvider::Create(*mURL);
        if (!provider || !AUFormatConverterBase::Create(*provider, 44100)) throw CAException(kMissingObjectError);
    });
}

// Behind another program only a resume starts the song, from where it was held, and nobody is told.
void QTSoundPlayer::PlayCurrentSound() {
    if (!mSound || mPlaying) return;
    // In front, the song starts at the start of the range. During a resume mActive is still false,
    // which selects the place where the song was held.
    mPlayedFrom = mActive ? GetStartTimePercent() * mDurationSeconds : mPausedAt;
    auto* sound = static_cast<audioHandle>(mSound);
    (void)audioSetPosition(sound, static_cast<std::uint32_t>(mPlayedFrom * 1000));
    (void)audioSetVolume(sound, static_cast<std::uint32_t>(GainAt(mPlayedFrom) * 0x10000));
    // The position and the volume are set by now, but a file that fails the check is not played,
    // and nobody is told that it started.
    if (CheckAudioFile() != platform::kNoError) return;
    if (audioPlay(sound) != platform::kNoError) return;
    mPlaying = true;
    // The position is reckoned from this moment, so it has to be set before the timer makes its
    // first tick.
    mStartedAt = platform::NowInSeconds();
    if (mActive) Post(SoundDidStart);
    InstallTimer(true);
}

// Every tenth of a second while the song plays, the first at once.
void QTSoundPlayer::InstallTimer(bool install) {
    if (!install) {
        mTimer.Stop();
    } else if (!mTimer.IsRunning()) {
        mTimer.Start(platform::Duration{}, std::chrono::milliseconds(100));
    }
}

void QTSoundPlayer::StopCurrentSound() {
    if (!mPlaying) return;
    // Taken while mPlaying is still true, because GetCurrentTime answers with the start of the
    // range afterwards.
    const double now = GetCurrentTime();
    mPlaying = false;
    InstallTimer(false);
    (void)audioStop(static_cast<audioHandle>(mSound));
    // In the background no stop is announced and the place is remembered instead, so the button
    // goes on showing that the song plays.
    if (mActive) {
        Post(SoundDidStop);
    } else {
        mPausedAt = now;
    }
}

void QTSoundPlayer::Deactivate() {
    if (!mActive) return;
    // Changed before the stop, so that StopCurrentSound keeps the place and posts nothing.
    mActive = false;
    // Has to be read before the stop clears mPlaying.
    mResume = mPlaying;
    StopCurrentSound();
}

void QTSoundPlayer::Activate() {
    if (mActive) return;
    // The song starts while mActive is still false, and so goes on from mPausedAt without a
    // notification. Setting the flag first would send it back to the start of the range. The
    // exchange clears the wish to resume in the same step.
    if (std::exchange(mResume, false)) PlayCurrentSound();
    mActive = true;
}

// Reckoned from the clock, not asked of the audio: a song begun at second 30 that has played for
// 2.5 seconds is at 32.5. A held song reports the place where it was held, and a stopped one the
// start of the range.
double QTSoundPlayer::GetCurrentTime() const {
    if (mPlaying) return mPlayedFrom + (platform::NowInSeconds() - mStartedAt);
    return mResume ? mPausedAt : GetStartTimePercent() * mDurationSeconds;
}

void QTSoundPlayer::UpdateTime() {
    UpdateFade();
    if (!mPlaying) return;
    const double now = GetCurrentTime();
    // A song that is still inside the new range plays on undisturbed; outside it, the song begins
    // again at the new start.
    if (now >= GetStartTimePercent() * mDurationSeconds && now < GetStopTimePercent() * mDurationSeconds) return;
    StopCurrentSound();
    PlayCurrentSound();
}

// Builds the volume curve for the range, in milliseconds of the song. For 20 seconds with a stop
// of 0.5, no fade-in and a fade-out from 0.9, the range is 0 to 10000: the gain stays at 1 up to
// 9000 and then falls to 0 at 10000.
void QTSoundPlayer::UpdateFade() {
    mCurve.ResetRange();
    const auto start = static_cast<std::int64_t>(GetStartTimePercent() * mDurationSeconds * 1000);
    const auto stop = static_cast<std::int64_t>(GetStopTimePercent() * mDurationSeconds * 1000);
    const std::int64_t length = stop - start;
    const auto a = static_cast<std::int64_t>(length * GetFadeInStopPercent());
    // A length of 0 means that there is no fade-in, and the steady part begins at the start
    // itself.
    if (a != 0) mCurve.AddRange(start, start + a, 0, 1);
    const std::int64_t b = start + static_cast<std::int64_t>(length * GetFadeOutStartPercent());
    mCurve.AddRange(start + a, b, 1, 1);
    if (b < stop) mCurve.AddRange(b, stop, 1, 0);
}

// Keeps the time label and the fade up to date and ends the song at its stop. The song also ends
// when the audio has run out by itself, even if the clock is short of the stop.
void QTSoundPlayer::Tick() {
    if (!mPlaying) return;
    const double now = GetCurrentTime();
    Post(kTimeDidChange);
    (void)audioSetVolume(static_cast<audioHandle>(mSound), static_cast<std::uint32_t>(GainAt(now) * 0x10000));
    if (now < GetStopTimePercent() * mDurationSeconds &&
        (audioGetStatus(static_cast<audioHandle>(mSound)) & kAudioIsPlaying))
        return;
    StopCurrentSound();
    // A looped song has stopped completely first, so in front each round posts a stop and then a
    // start.
    if (GetIsLooped()) PlayCurrentSound();
}

// The bundle is found through the address of a function in this library. The object is made on
// first use and not deleted, so references to it stay valid for as long as the program runs.
const MusicBrowserPanelBundleID& MusicBrowserPanelBundleID::sharedBundleID() {
    static const auto* const shared = new MusicBrowserPanelBundleID(
        EXBundleID::OfCodeAt(reinterpret_cast<const void*>(&MusicBrowserPanel::iAppsImportPanel)).bundle());
    return *shared;
}

extern "C" int register_icons() {
    // The function that takes the icons away again is handed over together with them.
    return gIcons.registerWith(MusicBrowserPanelBundleID::sharedBundleID(), unregister_icons);
}

extern "C" void unregister_icons() {
    gIcons.unregister();
}

std::unique_ptr<iAppsImportPanelBase> MusicBrowserPanel::iAppsImportPanel() {
    // Has to come before the panel is made, because its window looks up the button's icon while it
    // is being built.
    register_icons();
    return std::make_unique<MusicBrowserPanel>();
}

std::unique_ptr<QNDiAppsImportBundleID> MusicBrowserPanel::newBundleID() {
    // Each caller gets a copy of its own, so the shared object is not given away.
    return std::make_unique<MusicBrowserPanelBundleID>(MusicBrowserPanelBundleID::sharedBundleID());
}

std::unique_ptr<iAppsModelController> MusicBrowserPanel::newModelController() {
    // The window controller casts its model to this class; with another one, its options would be
    // neither kept nor restored.
    return std::make_unique<iTunesModelController>();
}

std::unique_ptr<iAppsWindowControllerDataSource> MusicBrowserPanel::newDataSource() {
    return std::make_unique<iTunesImportPanelDataSource>();
}

iAppsWindowController* MusicBrowserPanel::newWindowController() {
    // The model has to outlive the window, which uses it without owning it.
    return new iTunesWindowController(MusicBrowserPanelBundleID::sharedBundleID().mainNibReference(), "MainWindow",
                                      &model());
}

XNibReference MusicBrowserPanelBundleID::mainNibReference() const {
    // The function returned holds this object and not a copy, so the object must still exist when
    // the window is built. The shared one does.
    return [this](QDialog& window, std::string_view name) { BuildMusicPanelWindow(window, name, *this); };
}

// Adds the panel's name, the function that makes it and the test for its source application to the
// caller's list, and leaves the entries already there untouched.
extern "C" void iAppsImportPanelClasses(std::vector<iAppsImportPanelClass>& classes) {
    classes.push_back(
        {"MusicBrowserPanel", &MusicBrowserPanel::iAppsImportPanel, &iTunesDataProvider::sourceApplicationPresents});
}
