#pragma once

#include <vector>

#include "Tintora/application/RInputObject.h"

namespace Tintora {

class RSoundList;

// Steps the fades of the lists registered with it, one step for each idle pass. The application owns the one manager.
class RSoundManager : public RInputObject {
public:
    RSoundManager();
    ~RSoundManager() override;

    // A list is removed before it goes.
    void AddList(RSoundList& list) { mLists.push_back(&list); }
    void RemoveList(RSoundList& list) { std::erase(mLists, &list); }

    void StartFades() { mFading = true; }
    bool IsFading() const { return mFading; }
    void StepFades();
    void EndFades();
    void StopAll();

    void Idle(std::uint32_t now) override;

private:
    std::vector<RSoundList*> mLists;
    bool mFading = false;
};

}  // namespace Tintora
