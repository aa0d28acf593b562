/*
 * Holds objects handed over for later deletion and polls them from a repeating timer. The static
 * methods forward to one shared RemovalService, whose timer starts with the first object and stops
 * when none are left.
 */
#include "Gravix/additions/CAAutoRemovableObject.h"

#include <optional>
#include <vector>

#include "platform/base/Immortal.h"
#include "platform/events/Timer.h"

namespace {

class RemovalService {
public:
    void Initialize(double interval) {
        // The first interval wins, and Add fixes the default if none was set. GetInterval reports
        // the default without fixing it.
        if (!mInterval) mInterval = interval;
    }

    double GetInterval() const { return mInterval.value_or(CAAutoRemovableObject::kDefaultDeleteInterval); }

    void Add(std::unique_ptr<CAAutoRemovableObject> object) {
        Initialize(CAAutoRemovableObject::kDefaultDeleteInterval);
        mObjects.push_back(std::move(object));
        if (!mTimer.IsRunning()) {
            const platform::Duration interval = platform::FromSeconds(*mInterval);
            mTimer.Start(interval, interval);
        }
    }

    // An object's answer or destructor may hand over new objects: they are asked in the next round.
    void RemoveReady() {
        std::vector<std::unique_ptr<CAAutoRemovableObject>> asked;
        // Taking the list away first lets IsReadyToDelete call Add without disturbing the loop
        // below.
        asked.swap(mObjects);
        for (std::unique_ptr<CAAutoRemovableObject>& object : asked)
            if (!object->IsReadyToDelete()) mObjects.push_back(std::move(object));
        // Destroys the ready objects now, so that whatever their destructors add is counted before
        // the timer may stop. The objects that were kept have left only null pointers here.
        asked.clear();
        if (mObjects.empty()) mTimer.Stop();
    }

private:
    std::optional<double> mInterval;
    std::vector<std::unique_ptr<CAAutoRemovableObject>> mObjects;
    platform::Timer mTimer{[this] { RemoveReady(); }};
};

RemovalService& Service() {
    return platform::Immortal<RemovalService>();
}

}  // namespace

void CAAutoRemovableObject::Initialize(double interval) {
    Service().Initialize(interval);
}

double CAAutoRemovableObject::GetDeleteInterval() {
    return Service().GetInterval();
}

void CAAutoRemovableObject::Add(std::unique_ptr<CAAutoRemovableObject> object) {
    Service().Add(std::move(object));
}

void CAAutoRemovableObject::RemoveReadyObjects() {
    Service().RemoveReady();
}
