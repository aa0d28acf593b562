#pragma once

// The music panel: a child picks a song of the music library by playlist, artist and album, hears the part of it
// that will come in, and chooses whether it fades and loops.

#include <memory>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "Gravix/audio/foundation/CAVolumeCurve.h"
#include "frameworks/QNDiAppsImport/iAppsImportPanelBase.h"
#include "frameworks/QNDiAppsImport/iAppsViews.h"
#include "frameworks/QNDiAppsImport/iAppsWindowController.h"
#include "frameworks/QNDiAppsImport/iTunesDataProvider.h"
#include "platform/base/Status.h"
#include "platform/events/Timer.h"

class MusicBrowserPanelBundleID : public QNDiAppsImportBundleID {
public:
    using QNDiAppsImportBundleID::QNDiAppsImportBundleID;
    // The one identity of the bundle, made when first asked for.
    static const MusicBrowserPanelBundleID& sharedBundleID();
    // The bundle's main window, which it builds in code; it reads this identity, which must outlive it.
    XNibReference mainNibReference() const;
};

// The options the program reads for the imported sound.
inline constexpr char kAddToLibraryKey[] = "iTunesImportOptionsAddToLibraryKey";
inline constexpr char kIsSoundLoopedKey[] = "kIsSoundLoopedKey";
inline constexpr char kIsSoundLoopedInPreviewKey[] = "kIsSoundLoopedInPreviewKey";
inline constexpr char kRangePresetIndexKey[] = "kRangePresetIndexKey";
inline constexpr char kDurationIndexKey[] = "kDurationIndexKey";
inline constexpr char kApplyFadeStateKey[] = "kApplyFadeStateKey";
inline constexpr char kStartTimePercentKey[] = "kStartTimePercentKey";
inline constexpr char kStopTimePercentKey[] = "kStopTimePercentKey";
inline constexpr char kFadeInStopPercentKey[] = "kFadeInStopPercentKey";
inline constexpr char kFadeOutStartPercentKey[] = "kFadeOutStartPercentKey";

class iTunesModelController : public iAppsModelController {
public:
    static constexpr char kRangeOptionsDidChange[] = "iTunesModelController::kRangeOptionsDidChange";

    long GetRangePresetIndex() const { return GetOptionsLongForKey(kRangePresetIndexKey); }
    long GetDurationIndex() const { return GetOptionsLongForKey(kDurationIndexKey); }
    bool GetApplyFadeState() const { return GetOptionsBoolForKey(kApplyFadeStateKey); }
    bool GetIsSoundLoopedInPreview() const { return GetOptionsBoolForKey(kIsSoundLoopedInPreviewKey); }
    // These tell the window when they change a value.
    void SetRangePresetIndex(long index) { SetNotifying(kRangePresetIndexKey, platform::Value(index)); }
    void SetDurationIndex(long index) { SetNotifying(kDurationIndexKey, platform::Value(index)); }
    void SetApplyFadeState(bool on) { SetNotifying(kApplyFadeStateKey, platform::Value(on)); }
    void SetIsSoundLoopedInPreview(bool on) { SetNotifying(kIsSoundLoopedInPreviewKey, platform::Value(on)); }

private:
    void SetNotifying(std::string_view key, platform::Value value);
};

class XRangeController;

class XRangeControllerListener {
public:
    virtual ~XRangeControllerListener() = default;
    virtual void ControllerValueChanged(XRangeController* controller) = 0;
};

// Turns the range controls of the music panel's window into a start and a stop, as fractions of the song.
class XRangeController {
public:
    static XRangeController* Create(XWindow& window);
    // Takes none too.
    static void Dispose(XRangeController* controller);
    virtual ~XRangeController() = default;

    // The song's length, in seconds.
    virtual void SetScalarMaximum(double seconds) = 0;
    virtual void SetMinimumFloat64(double value) = 0;
    virtual double GetMinimumFloat64() const = 0;
    virtual void SetMaximumFloat64(double value) = 0;
    virtual double GetMaximumFloat64() const = 0;
    // 0 for the whole song, 1 for a duration from its start.
    virtual long GetPresetIndex() const = 0;
    // The item of the durations, 1 to 6.
    virtual long GetDurationIndex() const = 0;
    virtual void UpdateRangeFromModelController(const iTunesModelController& model) = 0;
    void SetListener(XRangeControllerListener* listener) { mListener = listener; }

protected:
    void NotifyListenerAboutChanges();

private:
    XRangeControllerListener* mListener = nullptr;
};

// The seconds a duration item of the range menu stands for, items 1 to 6; 0 for another.
double DurationOfItem(long item);
// The end of the range as a fraction of a song: a duration from its start, or the whole song.
double RangeMaximum(long preset, long durationItem, double songSeconds);
// Reads a song's file information, as the music library reader gives it.
struct iTunesFileInfoParser {
    static std::optional<std::string> GetSongName(const platform::Value& info);
    static std::optional<std::string> GetArtist(const platform::Value& info);
    static std::optional<std::string> GetAlbum(const platform::Value& info);
    // The stored number, or none.
    static platform::Value GetTrackNuber(const platform::Value& info);
    // In seconds.
    static double GetTimeValue(const platform::Value& info);
    // "3:07", or "1:02:05" with hours.
    static std::string GetTimeString(const platform::Value& info);
    // "All (12 Artists)" and "All (3 Albums)".
    static std::string LocalizedStringForArtistsCount(long count);
    static std::string LocalizedStringForAlbumsCount(long count);
};

// Names that are the same whatever their case: equal when they match without it, hashed by their length.
struct CaseInsensetiveString {
    std::size_t operator()(const std::string& text) const { return text.size(); }
    bool operator()(const std::string& a, const std::string& b) const;
};
using CaseInsensetiveStringSet = std::unordered_set<std::string, CaseInsensetiveString, CaseInsensetiveString>;

CaseInsensetiveStringSet CreateStringCaseInsensetiveSet();
// The distinct artists of the playlist's songs, each spelt as first met, sorted by their bytes.
std::vector<std::string> CreateArtistsArrayFromFolder(FolderWrapper& folder);
// The same for the albums of the songs of those artists, or of all songs when no artist is given.
std::vector<std::string> CreateAlbumsArrayForArtistFromFolder(const std::optional<std::vector<std::string>>& artists,
                                                              FolderWrapper& folder);
// The panel bundle's text for the key.
std::string CopyLocalizedString(const char* key);

// The text of the time label: the bundle's "seconds" format with the whole seconds and the hundredths.
class XTimeFormatter {
public:
    XTimeFormatter() : mFormat(CopyLocalizedString("seconds")) {}
    std::string CopyStringForTime(double seconds) const;

private:
    std::string mFormat;
};

// Plays a song from the start to the end of the chosen range, faded as chosen, looping when asked. While the program
// is behind another one it holds its place, and goes on from there when the program comes back. Made by Create and
// destroyed by Dispose.
class iTunesSoundPlayer {
public:
    static constexpr char SoundDidStart[] = "iTunesSoundPlayer::SoundDidStart";
    static constexpr char SoundDidStop[] = "iTunesSoundPlayer::SoundDidStop";
    static constexpr char kTimeDidChange[] = "iTunesSoundPlayer::kTimeDidChange";

    static iTunesSoundPlayer* Create();
    // Takes none too.
    static void Dispose(iTunesSoundPlayer* player);
    iTunesSoundPlayer(const iTunesSoundPlayer&) = delete;
    iTunesSoundPlayer& operator=(const iTunesSoundPlayer&) = delete;

    virtual bool CanPlayURL(const std::optional<std::filesystem::path>& url) const = 0;
    virtual void LoadURL(const std::optional<std::filesystem::path>& url) = 0;
    virtual bool GetIsPlaying() const = 0;
    virtual void Start() = 0;
    virtual void Stop() = 0;
    // The program came to the front, or went behind.
    virtual void Activate() = 0;
    virtual void Deactivate() = 0;
    virtual void UpdateLoop() = 0;
    // After the range has changed: a song that plays outside it starts again from its new start.
    virtual void UpdateTime() = 0;
    virtual void UpdateFade() = 0;
    virtual double GetDurationInSeconds() const = 0;
    virtual double GetCurrentTime() const = 0;
    // Each keeps the start at or before the stop, both within the song.
    virtual void SetStartTimePercent(double fraction);
    virtual void SetStopTimePercent(double fraction);

    double GetStartTimePercent() const { return mStart; }
    double GetStopTimePercent() const { return mStop; }
    // The fades as fractions of the range: the fade-in ends, the fade-out starts.
    double GetFadeInStopPercent() const { return mFadeIn; }
    double GetFadeOutStartPercent() const { return mFadeOut; }
    void SetFadeInStopPercent(double fraction);
    void SetFadeOutStartPercent(double fraction);
    bool GetIsLooped() const { return mLooped; }
    void SetIsLooped(bool looped);

protected:
    iTunesSoundPlayer() = default;
    virtual ~iTunesSoundPlayer() = default;

private:
    bool mLooped = false;
    double mStart = 0;
    double mStop = 1;
    double mFadeIn = 0;
    double mFadeOut = 1;
};

// The one player: the engine plays the song's file, its volume follows a curve of the fades, and a timer watches it.
class QTSoundPlayer final : public iTunesSoundPlayer {
public:
    QTSoundPlayer();
    ~QTSoundPlayer() override;

    // A file, not a folder.
    bool CanPlayURL(const std::optional<std::filesystem::path>& url) const override;
    void LoadURL(const std::optional<std::filesystem::path>& url) override;
    bool GetIsPlaying() const override { return mPlaying; }
    void Start() override { PlayCurrentSound(); }
    void Stop() override { StopCurrentSound(); }
    void Activate() override;
    void Deactivate() override;
    // The player starts again from the range start itself when the song reaches its end.
    void UpdateLoop() override {}
    void UpdateTime() override;
    // Milliseconds of the song: up from silence to the end of the fade-in, level, then down to silence at the end.
    void UpdateFade() override;
    double GetDurationInSeconds() const override { return mDurationSeconds; }
    double GetCurrentTime() const override;
    // The gain at a time of the song, in seconds.
    float GainAt(double seconds) const { return mCurve.ConvertRawToDB(static_cast<std::int64_t>(seconds * 1000)); }

private:
    // Opens the song at the location afresh; none when it cannot be read.
    void SetSoundURL(const std::optional<std::filesystem::path>& url);
    void PlayCurrentSound();
    void StopCurrentSound();
    // 0 when the song's sound can be decoded, -114 when it cannot.
    [[nodiscard]] platform::Status CheckAudioFile() const;
    void InstallTimer(bool install);
    void Tick();
    void Post(const char* name);

    std::optional<std::filesystem::path> mURL;
    void* mSound = nullptr;
    double mDurationSeconds = 0;
    bool mPlaying = false;
    bool mActive = true;
    bool mResume = false;
    double mPausedAt = 0;
    double mPlayedFrom = 0;
    double mStartedAt = 0;
    platform::Timer mTimer;
    CAVolumeCurve mCurve;
};

// The music library as the folder list shows it.
class iTunesImportPanelDataSource final : public iAppsLibraryDataSource<iTunesDataProvider> {};

// Registers the panel's icons under its creator, once until they are unregistered; -1 when one is missing.
extern "C" int register_icons();
extern "C" void unregister_icons();

class MusicBrowserPanel : public iAppsImportPanelBase {
public:
    static std::unique_ptr<iAppsImportPanelBase> iAppsImportPanel();

protected:
    std::unique_ptr<QNDiAppsImportBundleID> newBundleID() override;
    std::unique_ptr<iAppsModelController> newModelController() override;
    std::unique_ptr<iAppsWindowControllerDataSource> newDataSource() override;
    iAppsWindowController* newWindowController() override;
    std::string optionsKeyInUserDefaults() const override { return "iTunesImportPanelOptions"; }
};
