#include "platform/graphics/PrintExtensionPane.h"

namespace platform {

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

void PrintExtensionPane::TypeRange(const std::string& from, const std::string& to) {
    mFields[0].text = from;
    mFields[1].text = to;
    mHandler->RangeChanged(*this);
}

}  // namespace platform
