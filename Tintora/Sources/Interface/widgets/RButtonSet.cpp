/*
 * Builds buttons from a stored set and finds them again by id or by their hot spot's message.
 * Loading passes each record, once its rectangle is mapped, to a button together with the target
 * and the list. Searches run in stored order, so the first match wins.
 */
#include "Tintora/Sources/Interface/widgets/RButtonSet.h"

#include <algorithm>

#include "Gravix/resources/archives/LoadedResource.h"
#include "Tintora/Sources/Interface/widgets/RHotSpotList.h"
#include "Tintora/application/layout/RLayoutZoneList.h"

namespace Tintora {

int RButtonSet::FindIndex(int id) const {
    const auto found = std::ranges::find(mButtons, id, &RButton::GetID);
    return found == mButtons.end() ? -1 : static_cast<int>(found - mButtons.begin());
}

RButton* RButtonSet::Find(int id) const {
    const int index = FindIndex(id);
    return index < 0 ? nullptr : mButtons[index].get();
}

RButtonSet LoadButtonsFromGVX(CListener* target, RHotSpotList& list, int resourceID, std::uint32_t spriteFlags,
                              Point offset) {
    const LoadedResource resource(kButtonSetType, resourceID);
    std::optional<std::vector<ButtonRecord>> records = resource ? ReadButtonSet(resource.bytes()) : std::nullopt;
    if (!records) return {};

    RButtonSet buttons;
    for (ButtonRecord& record : *records) {
        // The offset is added after the mapping, so it isn't mapped itself.
        record.rect = RLayoutZoneList::GetCurrent().MapRect(record.rect).Offset(offset);
        buttons.Add(std::make_unique<RButton>(std::move(record), target, list, spriteFlags, resourceID));
    }
    return buttons;
}

void ClickButtonWithId(const RButtonSet& buttons, MessageCode message) {
    const auto found = std::ranges::find_if(buttons, [&](const auto& button) {
        // The hot spot is null once its list has gone, and such a button is passed over.
        return button->GetHotSpot() && button->GetHotSpot()->GetMessage() == FourCC{message};
    });
    if (found != buttons.end()) (*found)->Click();
}

}  // namespace Tintora
