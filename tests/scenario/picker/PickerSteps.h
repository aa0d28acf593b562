#pragma once

#include "Tintora/application/RApplication.h"
#include "Tintora/document/pages/RPage.h"
#include "Tintora/document/projects/RDocument.h"
#include "tests/scenario/easel/EaselSteps.h"

namespace test {

inline Tintora::RDocument& Project() {
    return *Tintora::App().GetCurrentProject();
}

// One letter for each slot up to the last slide, the first of its picture's name; a dot for an empty slot.
inline std::string Slots() {
    std::string letters;
    for (int number = 1; number < Project().GetNextNumber(); ++number) {
        const Tintora::RPage* page = Project().GetPage(number);
        letters += page->IsGreyPage() ? '.' : page->GetPath().getFileName()[0];
    }
    return letters;
}

inline Point Middle(const std::string& name) {
    const Rect rect = BoundsOf(name);
    return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
}

// Paints a stroke on a new picture in the easel and saves it under that name.
inline void PaintAndKeep(const std::string& name, int row) {
    Click("New");
    DrawMark(row);
    Click("Save");
    ChooseFile(name);
}

inline void PutIntoSlot(int slot, const std::string& picture) {
    Click("Slot." + std::to_string(slot));
    Click("Picture");
    ChooseFile(picture + ".crn");
}

// "Apple" in slot 1 and "Boat" in slot 2, saved as "Trip".
inline void MakeTrip() {
    PaintAndKeep("Apple", 40);
    PaintAndKeep("Boat", 120);
    Click("Show");
    PutIntoSlot(1, "Apple");
    PutIntoSlot(2, "Boat");
    Click("Save");
    ChooseFile("Trip");
}

}  // namespace test
