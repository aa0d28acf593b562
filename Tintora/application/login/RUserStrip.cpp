/*
 * Shows each name as a picture with a caption. SetUsers fills two vectors in parallel, which
 * DrawItem reads with the same index; a press selects the item, and a double click is also
 * reported through PostItemMessage.
 */
#include "Tintora/application/login/RUserStrip.h"

#include <algorithm>
#include <cctype>

#include "Gravix/Sources/OS/tString.h"
#include "Tintora/Sources/Interface/widgets/KeyTemplate.h"
#include "Tintora/Sources/Utility/ResourceLoading.h"
#include "content/ids/Dialogs.h"

namespace Tintora {
namespace {

constexpr unsigned kAnimalCount = 23;
constexpr int kNameHeight = 28;

// The animal depends on the bytes of the name alone: "AB" hashes to 65 * 31 + 66 = 2081, and 2081
// % 23 = 11 gives kFirstAnimal + 11. Another factor or count would give known names other animals.
int GetAnimalID(const std::string& name) {
    unsigned hash = 0;
    for (const unsigned char byte : name) hash = hash * 31 + byte;
    return ids::Dialogs::kFirstAnimal + static_cast<int>(hash % kAnimalCount);
}

}  // namespace

void RUserStrip::SetUsers(std::vector<std::string> names) {
    mNames = std::move(names);
    mAnimals.clear();
    for (const std::string& name : mNames) mAnimals.push_back(LoadBitmapResource(GetAnimalID(name)));
    // Set last, when both vectors hold an entry for every index.
    SetItemCount(static_cast<int>(mNames.size()));
}

int RUserStrip::FindUser(const std::string& name) const {
    // The bytes are unsigned because std::tolower is undefined for negative values.
    const auto sameLetters = [&](const std::string& other) {
        return std::ranges::equal(name, other,
                                  [](unsigned char a, unsigned char b) { return std::tolower(a) == std::tolower(b); });
    };
    auto found = std::ranges::find(mNames, name);
    if (found == mNames.end()) found = std::ranges::find_if(mNames, sameLetters);
    return found == mNames.end() ? kNoItem : static_cast<int>(found - mNames.begin());
}

void RUserStrip::DrawItem(int index, const Rect& face) {
    const int split = face.bottom - kNameHeight;
    DrawBitmapPicture(mAnimals[index], {face.left, face.top + 6, face.right, split});
    DrawCaption(tString(mNames[index]).utf16(), {face.left + 4, split, face.right - 4, face.bottom - 4}, 18);
}

void RUserStrip::ItemPressed(int index, int clickCount, Point) {
    SelectItem(index, true);
    if (clickCount > 1) PostItemMessage(StripMessage::kItemDoubleClicked, index);
}

}  // namespace Tintora
