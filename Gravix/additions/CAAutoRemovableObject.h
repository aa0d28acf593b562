#pragma once

#include <memory>

// An object that is deleted later, once it says it may be. The service asks each such object about once per interval,
// on the main thread while the program waits for events, and deletes those that answer yes through their destructor.
class CAAutoRemovableObject {
public:
    static constexpr double kDefaultDeleteInterval = 0.5;  // Seconds.

    // Sets the interval, once; later calls change nothing. Handing over an object first uses the default interval.
    static void Initialize(double interval = kDefaultDeleteInterval);
    static double GetDeleteInterval();
    // Gives the object to the service, on the main thread. Handed over only once fully built, so that the service
    // never asks one that is still under construction.
    static void Add(std::unique_ptr<CAAutoRemovableObject> object);
    // Asks every object now, as the service's next round would, and deletes those that may be deleted.
    static void RemoveReadyObjects();

    CAAutoRemovableObject() = default;
    CAAutoRemovableObject(const CAAutoRemovableObject&) = delete;
    CAAutoRemovableObject& operator=(const CAAutoRemovableObject&) = delete;
    virtual ~CAAutoRemovableObject() = default;

    // Whether it may be deleted now.
    virtual bool IsReadyToDelete() = 0;
};
