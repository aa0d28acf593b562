#pragma once

#include <memory>

// An object that is deleted later, once it says it may be. A service thread asks each such object about once per
// interval and deletes those that answer yes, through their destructor, on that thread.
class CAAutoRemovableObject {
public:
    static constexpr double kDefaultDeleteInterval = 0.25;  // Seconds.

    // Starts the service; later calls change nothing. Handing over an object starts it with the default interval.
    static void Initialize(double interval = kDefaultDeleteInterval);
    static double GetDeleteInterval();
    // Gives the object to the service. Handed over only once fully built, so that the service never asks one that is
    // still under construction.
    static void Add(std::unique_ptr<CAAutoRemovableObject> object);
    // Deletes, on the calling thread, every object that may be deleted now, as the service's next round would.
    static void RemoveReadyObjects();

    CAAutoRemovableObject() = default;
    CAAutoRemovableObject(const CAAutoRemovableObject&) = delete;
    CAAutoRemovableObject& operator=(const CAAutoRemovableObject&) = delete;
    virtual ~CAAutoRemovableObject() = default;

    // Asked on the service's thread.
    virtual bool IsReadyToDelete() = 0;
};
