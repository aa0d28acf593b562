/*
 * Edits a slide's interval and timing mode together, and writes both to the page only on OK. A
 * mode button sets the mode alone, while typing or stepping the seconds also selects
 * kAfterInterval through TextChanged. The field holds the seconds as text until GetSeconds reads
 * them back.
 */
#include "Tintora/Sources/Interface/dialogs/RDlgTiming.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "Tintora/document/pages/RPage.h"
#include "content/ids/Dialogs.h"

namespace Tintora {
namespace {

enum Part { kTitlePart = 1, kFieldPart, kUnitPart };

// The first buttons are the modes, in the order of their numbers.
constexpr int kModeCount = 5;
constexpr FourCC kModeMessage = "pick"_cc;
constexpr FourCC kStepMessage = "step"_cc;

constexpr double kShortestInterval = 0.1;
constexpr double kLongestInterval = 99.9;
// Counts the decimal point as well, so the longest value, "99.9", just fits.
constexpr int kMaxDigits = 4;

}  // namespace

RDlgTiming::RDlgTiming(CListener* owner, MessageCode replyCode) : RDlgTextEntry(owner, replyCode, "Timing") {}

Status RDlgTiming::Open(RPage* page) {
    if (!page || page->IsGreyPage()) return kCannotOpen;
    if (const Status status = RDlgBase::Open(kDialogArchive, ids::Dialogs::kTiming)) return status;
    mPage = page;
    AddLabel("Title", kTitlePart);
    AddLabel("Seconds", kUnitPart);
    AddField(kFieldPart, "", kMaxDigits, UEditKeyFilters::NumberFieldFilter);
    // ShowSeconds does not call TextChanged, so filling the field leaves the mode alone and the
    // slide's own mode can be chosen next.
    ShowSeconds(page->GetSlideEntry().mInterval);
    ChooseMode(page->GetSlideEntry().mTimingMode);
    return kNoError;
}

// An empty field keeps the slide's interval.
double RDlgTiming::GetSeconds() const {
    const std::string text = GetText();
    double seconds = mPage->GetSlideEntry().mInterval;
    // from_chars leaves seconds untouched when it finds no number, which is how the slide's
    // interval survives. A typed 0 is read as 0 and then raised to 0.1.
    std::from_chars(text.data(), text.data() + text.size(), seconds);
    return std::clamp(seconds, kShortestInterval, kLongestInterval);
}

void RDlgTiming::ShowSeconds(double seconds) {
    // Working in whole tenths avoids long fractions: 2.5 becomes 25 and shows "2.5", while 3.0
    // becomes 30 and shows "3".
    const long tenths = std::lround(std::clamp(seconds, kShortestInterval, kLongestInterval) * 10);
    SetText(std::to_string(tenths / 10) + (tenths % 10 != 0 ? "." + std::to_string(tenths % 10) : ""));
}

void RDlgTiming::ChooseMode(SlideEntry::TimingMode mode) {
    mMode = mode;
    // A mode without a button is still kept in mMode, and OK stores it again.
    if (const int index = static_cast<int>(mode); index < kModeCount)
        GetButtons()[index].HandleHotSpotMessage(ButtonMessage::kRelease);
}

void RDlgTiming::TextChanged() {
    ChooseMode(SlideEntry::TimingMode::kAfterInterval);
}

void RDlgTiming::HandleMessage(const zfMessage& message, MessageWord extra) {
    if (message.code == kModeMessage) {
        mMode = static_cast<SlideEntry::TimingMode>(message.shortParam);
    } else if (message.code == kStepMessage) {
        // Steps land on whole seconds from 1 to 99: a step of 1 takes 2.4 to 3, and a step of -1
        // from 0.1 stops at 1.
        ShowSeconds(std::clamp(std::round(GetSeconds()) + message.shortParam, 1.0, std::floor(kLongestInterval)));
        TextChanged();
    } else {
        RDlgTextEntry::HandleMessage(message, extra);
    }
}

bool RDlgTiming::Accept() {
    mPage->SetSlideTiming(static_cast<float>(GetSeconds()), mMode);
    // Refused only for a page whose line the project cannot hold; the page keeps the choice while it is open.
    (void)mPage->CommitToDocument();
    return true;
}

}  // namespace Tintora
