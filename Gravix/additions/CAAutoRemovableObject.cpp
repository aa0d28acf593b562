#include "Gravix/additions/CAAutoRemovableObject.h"

#include <vector>

#include "Gravix/additions/CAGuard.h"
#include "Gravix/additions/CAPThread.h"
#include "platform/base/Immortal.h"

namespace {

class RemovalService {
public:
    void Start(double interval) {
        const CAGuard::Locker locker(mGuard);
        if (mThread) return;
        mInterval = interval;
        mThread = std::make_unique<CAPThread>(&RemovalService::Run, this);
        mThread->Start();
    }

    double GetInterval() {
        const CAGuard::Locker locker(mGuard);
        return mInterval;
    }

    void Add(std::unique_ptr<CAAutoRemovableObject> object) {
        const CAGuard::Locker locker(mGuard);
        mObjects.push_back(std::move(object));
    }

    // The objects' answers and destructors run outside the guard, so that they may hand over new objects.
    void RemoveReady() {
        const CAGuard::Locker round(mRoundGuard);
        std::vector<std::unique_ptr<CAAutoRemovableObject>> asked;
        {
            const CAGuard::Locker locker(mGuard);
            asked.swap(mObjects);
        }
        std::vector<std::unique_ptr<CAAutoRemovableObject>> kept;
        for (std::unique_ptr<CAAutoRemovableObject>& object : asked)
            if (!object->IsReadyToDelete()) kept.push_back(std::move(object));
        asked.clear();
        const CAGuard::Locker locker(mGuard);
        for (std::unique_ptr<CAAutoRemovableObject>& object : kept) mObjects.push_back(std::move(object));
    }

private:
    static void* Run(void* argument) {
        auto& service = *static_cast<RemovalService*>(argument);
        const auto interval = std::chrono::duration<double>(service.GetInterval());
        for (;;) {
            service.RemoveReady();
            service.mGuard.Lock();
            service.mGuard.WaitFor(std::chrono::duration_cast<std::chrono::nanoseconds>(interval));
            service.mGuard.Unlock();
        }
    }

    CAGuard mGuard{"CAAutoRemovableObject service"};
    CAGuard mRoundGuard{"CAAutoRemovableObject round"};  // One round at a time.
    double mInterval = CAAutoRemovableObject::kDefaultDeleteInterval;
    std::vector<std::unique_ptr<CAAutoRemovableObject>> mObjects;
    std::unique_ptr<CAPThread> mThread;
};

RemovalService& Service() {
    return platform::Immortal<RemovalService>();
}

}  // namespace

void CAAutoRemovableObject::Initialize(double interval) {
    Service().Start(interval);
}

double CAAutoRemovableObject::GetDeleteInterval() {
    return Service().GetInterval();
}

void CAAutoRemovableObject::Add(std::unique_ptr<CAAutoRemovableObject> object) {
    Initialize();
    Service().Add(std::move(object));
}

void CAAutoRemovableObject::RemoveReadyObjects() {
    Service().RemoveReady();
}
