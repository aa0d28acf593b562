#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "Gravix/Sources/OS/tString.h"
#include "Gravix/graphics/dcTypes.h"
#include "platform/base/Value.h"

namespace Tintora {

class vObject;

// The installed property list with that file name; null when it is missing or damaged.
platform::Value LoadBundlePropertyList(std::string_view name);

// "TextObjects.plist" keeps its numbers as strings. Nothing for a missing or empty one.
std::optional<int> ReadLabelNumber(const platform::Value& value);

// A base of the dialogs: holds their section of "TextObjects.plist", and owns the fonts and screen objects of the
// labels made from it.
class RTextDrawerOwner {
public:
    explicit RTextDrawerOwner(const tString& sectionName);
    RTextDrawerOwner(const tString& sectionName, const platform::Value& textObjects);
    RTextDrawerOwner(const RTextDrawerOwner&) = delete;
    RTextDrawerOwner& operator=(const RTextDrawerOwner&) = delete;
    virtual ~RTextDrawerOwner();

    dcFontID GetDefaultFont() const { return mDefaultFont; }
    unsigned GetDefaultAlignment() const { return mDefaultAlignment; }
    const tString& GetName() const { return mName; }
    // The null value when there is no such label.
    virtual const platform::Value& GetTextObjectDict(std::string_view name) const { return mSection[name]; }
    // A screen object that plays the label's "scriptId" and shows its text; null for a label without one.
    vObject* CreateTextObject(std::string_view name);
    void AdoptFont(dcFontID font);

private:
    std::vector<vObject*> mTextObjects;
    std::vector<dcFontID> mFonts;
    dcFontID mDefaultFont = 0;
    unsigned mDefaultAlignment = 0;
    tString mName;
    platform::Value mSection;
};

}  // namespace Tintora
