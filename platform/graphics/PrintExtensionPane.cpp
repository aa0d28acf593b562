/*
 * Stores what the handler sets and tells the change listener, while text that the user types goes
 * to the handler instead.
 */
#include "platform/graphics/PrintExtensionPane.h"

#include <utility>

namespace platform {

// Options don't follow the order of the command codes, hence a table: "4023" gives 8, while
// kPortrait or kMirror gives 0, which no option uses.
int OptionOfCommand(FourCC command) {
    constexpr std::pair<FourCC, int> kOptions[] = {
        {PrintPaneCommand::kOneSheet, PrintJobOptions::kOneSheet},
        {PrintPaneCommand::kPoster2x2, PrintJobOptions::kPoster2x2},
        {PrintPaneCommand::kPoster3x3, PrintJobOptions::kPoster3x3},
        {PrintPaneCommand::kOneSlide, PrintJobOptions::kOneSlide},
        {PrintPaneCommand::kSixSlides, PrintJobOptions::kSixSlides},
        {PrintPaneCommand::kFourSlides, PrintJobOptions::kFourSlides},
        {PrintPaneCommand::kTwentyFourSlides, PrintJobOptions::kTwentyFourSlides},
        {PrintPaneCommand::kTwoSlides, PrintJobOptions::kTwoSlides},
    };
    for (const auto& [choice, option] : kOptions)
        if (choice == command) return option;
    return 0;
}

void PrintExtensionPane::SetField(Field field, std::string text, bool enabled) {
    mFields[Index(field)] = {std::move(text), enabled};
    Changed();
}

void PrintExtensionPane::EnableOrientation(bool enabled) {
    mOrientationEnabled = enabled;
    Changed();
}

void PrintExtensionPane::SetPreview(Image preview) {
    mPreview = std::move(preview);
    Changed();
}

// Leaves the enabled flags alone and doesn't call the listener itself; that happens when the
// handler answers with a setter.
void PrintExtensionPane::TypeRange(const std::string& from, const std::string& to) {
    mFields[0].text = from;
    mFields[1].text = to;
    mHandler->RangeChanged(*this);
}

}  // namespace platform
