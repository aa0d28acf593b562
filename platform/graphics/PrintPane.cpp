/*
 * The setters store a value and then report the change; typed range texts go to the handler.
 */
#include "platform/graphics/PrintPane.h"

namespace platform {

void PrintPane::SetField(Field field, std::string text, bool enabled) {
    mFields[Index(field)] = {std::move(text), enabled};
    Changed();
}

void PrintPane::EnableOrientation(bool enabled) {
    mOrientationEnabled = enabled;
    Changed();
}

void PrintPane::SetPreview(Image preview) {
    mPreview = std::move(preview);
    Changed();
}

// Both texts are stored first, because the handler gets only the pane to read them from.
void PrintPane::TypeRange(const std::string& from, const std::string& to) {
    mFields[0].text = from;
    mFields[1].text = to;
    mHandler->RangeChanged(*this);
}

}  // namespace platform
