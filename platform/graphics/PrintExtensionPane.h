#pragma once

// The program's own pane in the print dialog: how a picture lies on its sheets, or how many slides go on one. The pane
// keeps the choices; its handler, the print job, answers each change and draws the preview. The dialog shows it as a
// tab of its own, and a test plays the user through the same calls.

#include <array>
#include <functional>
#include <string>

#include "platform/base/FourCC.h"
#include "platform/graphics/Image.h"

namespace platform {

// What the pane holds, and the job reads when the dialog has closed.
struct PrintJobOptions {
    enum class Job { kPicture = 1, kSlides = 2 };
    static constexpr int kTileCount = 9;

    // How a picture lies on its sheets, or how many slides go on one.
    static constexpr int kOneSheet = 1;
    static constexpr int kPoster2x2 = 2;
    static constexpr int kPoster3x3 = 3;
    static constexpr int kOneSlide = 4;
    static constexpr int kSixSlides = 5;
    static constexpr int kFourSlides = 6;
    static constexpr int kTwentyFourSlides = 7;
    static constexpr int kTwoSlides = 8;
    // The orientation of the slides' sheets.
    static constexpr int kNoOrientation = 0;
    static constexpr int kPortrait = 1;
    static constexpr int kLandscape = 2;

    Job job = Job::kPicture;
    int copies = 0;  // 0 leaves the print settings alone.
    bool collate = false;
    bool fitToPage = true;
    bool mirror = false;
    int option = kOneSheet;
    std::array<bool, kTileCount> tiles{};  // None chosen means all.
    int firstSlide = 0;
    int lastSlide = 0;
    int orientation = kNoOrientation;
};

// The commands of the pane's controls.
namespace PrintPaneCommand {
inline constexpr FourCC kFitToPage = "4005"_cc;
inline constexpr FourCC kOneSheet = "4013"_cc;
inline constexpr FourCC kPoster2x2 = "4014"_cc;
inline constexpr FourCC kPoster3x3 = "4015"_cc;
inline constexpr FourCC kOneSlide = "4016"_cc;
inline constexpr FourCC kSixSlides = "4017"_cc;
inline constexpr FourCC kFourSlides = "4018"_cc;
inline constexpr FourCC kTwentyFourSlides = "4019"_cc;
inline constexpr FourCC kTwoSlides = "4023"_cc;
inline constexpr FourCC kPortrait = "4020"_cc;
inline constexpr FourCC kLandscape = "4021"_cc;
inline constexpr FourCC kMirror = "4022"_cc;
inline constexpr FourCC kSetUp = "4099"_cc;
inline constexpr FourCC kRedraw = "4100"_cc;
}  // namespace PrintPaneCommand

// The option of `PrintJobOptions` that a choice of the pane stands for; 0 for any other command.
int OptionOfCommand(FourCC command);

class PrintExtensionPane {
public:
    enum class Field { kFrom, kTo };
    static constexpr Size kPreviewSize{260, 200};

    // What the print job does when the user changes the pane. Each runs on the main thread while the dialog is open.
    class Handler {
    public:
        virtual ~Handler() = default;
        virtual void Command(PrintExtensionPane& pane, FourCC command) = 0;
        // A slide number was typed.
        virtual void RangeChanged(PrintExtensionPane& pane) = 0;
        // A range field lost the keyboard.
        virtual void RangeLeft(PrintExtensionPane& pane) = 0;
        // In the preview's own coordinates.
        virtual void ClickPreview(PrintExtensionPane& pane, Point where) = 0;
    };

    PrintExtensionPane(Handler& handler, const PrintJobOptions& options) : mHandler(&handler), mOptions(options) {}

    PrintJobOptions& Options() { return mOptions; }
    const PrintJobOptions& Options() const { return mOptions; }

    const std::string& FieldText(Field field) const { return mFields[Index(field)].text; }
    bool IsFieldEnabled(Field field) const { return mFields[Index(field)].enabled; }
    void SetField(Field field, std::string text, bool enabled);
    bool IsOrientationEnabled() const { return mOrientationEnabled; }
    void EnableOrientation(bool enabled);
    const Image& Preview() const { return mPreview; }
    void SetPreview(Image preview);

    // What the user does.
    void Send(FourCC command) { mHandler->Command(*this, command); }
    void TypeRange(const std::string& from, const std::string& to);
    void LeaveRangeField() { mHandler->RangeLeft(*this); }
    void ClickPreview(Point where) { mHandler->ClickPreview(*this, where); }

    // The dialog's widgets follow every change.
    void SetChangeListener(std::function<void()> listener) { mChanged = std::move(listener); }

private:
    struct FieldState {
        std::string text;
        bool enabled = true;
    };
    static std::size_t Index(Field field) { return field == Field::kFrom ? 0 : 1; }
    void Changed() const {
        if (mChanged) mChanged();
    }

    Handler* mHandler = nullptr;
    PrintJobOptions mOptions;
    std::array<FieldState, 2> mFields{};
    bool mOrientationEnabled = true;
    Image mPreview;
    std::function<void()> mChanged;
};

}  // namespace platform
