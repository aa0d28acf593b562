/*
 * Turns one section of a property list into screen objects with text, and keeps them and their
 * fonts until the owner is destroyed. The constructor makes the default font before any label is
 * built, since a label without a complete font of its own borrows it. CreateTextObject passes
 * `this` to the label, whose loading hands any new font back through AdoptFont.
 */
#include "Tintora/Sources/Text/RTextDrawerOwner.h"

#include <cstdlib>

#include "Gravix/graphics/dcGraphics.h"
#include "Tintora/Sources/Text/RTextDrawingObject.h"
#include "Tintora/Sources/vDriver/vdObjects.h"
#include "platform/base/PropertyList.h"
#include "platform/files/FileSystem.h"
#include "platform/files/Folders.h"

namespace Tintora {

platform::Value LoadBundlePropertyList(std::string_view name) {
    Bytes data;
    if (platform::ReadWholeFile(platform::ResourcesFolder() / name, data)) return {};
    return platform::ParsePropertyList(data).value_or(platform::Value());
}

// Text that does not begin with a number gives 0, not nothing, and trailing characters are
// dropped: "12x" reads as 12.
std::optional<int> ReadLabelNumber(const platform::Value& value) {
    const std::string text = value.AsString();
    if (text.empty()) return std::nullopt;
    return static_cast<int>(std::strtol(text.c_str(), nullptr, 10));
}

RTextDrawerOwner::RTextDrawerOwner(const tString& sectionName)
    : RTextDrawerOwner(sectionName, LoadBundlePropertyList("TextObjects.plist")) {}

RTextDrawerOwner::RTextDrawerOwner(const tString& sectionName, const platform::Value& textObjects)
    : mDefaultAlignment(
          ReadLabelNumber(textObjects["defaultTextAlignment"]).value_or(RTextDrawingObject::kDefaultAlignment)),
      mName(sectionName),
      mSection(textObjects[sectionName.bytes()]) {
    const std::optional<int> size = ReadLabelNumber(textObjects["defaultFontSize"]);
    const std::optional<int> style = ReadLabelNumber(textObjects["defaultFontStyle"]);
    // Without both numbers the default font stays 0, and labels that fall back on it draw nothing.
    if (size && style) mDefaultFont = dcCreateFont(textObjects["defaultFontName"].AsString().c_str(), *size, *style);
    AdoptFont(mDefaultFont);
}

RTextDrawerOwner::~RTextDrawerOwner() {
    // The objects go first, because their labels still hold the ids of these fonts.
    for (vObject*& object : mTextObjects) vdDeleteObjectPtr(object);
    for (const dcFontID font : mFonts) (void)dcDeleteFont(font);
}

vObject* RTextDrawerOwner::CreateTextObject(std::string_view name) {
    const platform::Value& dictionary = GetTextObjectDict(name);
    const int scriptID = ReadLabelNumber(dictionary["scriptId"]).value_or(0);
    vObject* object = scriptID != 0 ? vdFindObject(vdNewObject(vObject::kHasText, scriptID)) : nullptr;
    if (!object) return nullptr;
    object->setTextDrawing(RTextDrawingObject(dictionary, this));
    return mTextObjects.emplace_back(object);
}

void RTextDrawerOwner::AdoptFont(dcFontID font) {
    // The destructor deletes every entry, so a font may be adopted only once.
    if (font != 0) mFonts.push_back(font);
}

}  // namespace Tintora
