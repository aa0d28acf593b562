#pragma once

#include <memory>
#include <vector>

#include "Tintora/Sources/Interface/widgets/RButton.h"

namespace Tintora {

// Owns the buttons of one resource, in their stored order. It may go before or after the list of their hot spots.
class RButtonSet {
public:
    void Add(std::unique_ptr<RButton> button) { mButtons.push_back(std::move(button)); }
    void Clear() { mButtons.clear(); }

    bool IsEmpty() const { return mButtons.empty(); }
    int GetCount() const { return static_cast<int>(mButtons.size()); }
    RButton& operator[](int index) const { return *mButtons.at(index); }
    // -1 or null when no button has the id.
    int FindIndex(int id) const;
    RButton* Find(int id) const;

    auto begin() const { return mButtons.begin(); }
    auto end() const { return mButtons.end(); }

private:
    std::vector<std::unique_ptr<RButton>> mButtons;
};

// Loads a button set from the open archives and shows it, moved by `offset`. Empty when it is missing or damaged.
RButtonSet LoadButtonsFromGVX(CListener* target, RHotSpotList& list, int resourceID, std::uint32_t spriteFlags = 0,
                              Point offset = {});

// Clicks the first button that sends the message.
void ClickButtonWithId(const RButtonSet& buttons, MessageCode message);

}  // namespace Tintora
