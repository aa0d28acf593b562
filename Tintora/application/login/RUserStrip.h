#pragma once

#include "Tintora/Sources/Interface/widgets/strips/RScroller.h"

namespace Tintora {

// The names of the log-in dialog. Each has an animal, always the same for one name, by which a child who cannot read
// finds it again.
class RUserStrip : public RScroller {
public:
    using RScroller::RScroller;

    void SetUsers(std::vector<std::string> names);
    const std::string& GetUser(int index) const { return mNames.at(index); }
    // The same name in any case of its letters, preferring the exact one; else kNoItem.
    int FindUser(const std::string& name) const;

protected:
    void DrawItem(int index, const Rect& face) override;
    void ItemPressed(int index, int clickCount, Point where) override;

private:
    std::vector<std::string> mNames;
    std::vector<Bytes> mAnimals;
};

}  // namespace Tintora
