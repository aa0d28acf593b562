#pragma once

// One object of a service that every level reaches and the application owns, such as the undo manager. The application
// (or the part of it that owns the service, as the portfolio owns the current user) keeps a holder among its members
// for the service's whole life, and the holder makes the service on first use, or is given it; the service's own header
// answers it to the levels below, through Find or FindMade.

#include <functional>
#include <memory>
#include <utility>

namespace Tintora {

template <typename Service>
class ServiceHolder {
public:
    using Maker = std::function<std::unique_ptr<Service>()>;

    explicit ServiceHolder(Maker make = [] { return std::make_unique<Service>(); })
        : mMake(std::move(make)), mPrevious(std::exchange(sCurrent, this)) {}
    ServiceHolder(const ServiceHolder&) = delete;
    ServiceHolder& operator=(const ServiceHolder&) = delete;
    // What the service's destructor calls no longer finds it, as it would not find the application.
    ~ServiceHolder() {
        ServiceHolder** link = &sCurrent;
        while (*link != this) link = &(*link)->mPrevious;
        *link = mPrevious;
    }

    // Making the service on first use changes no state that the holder shows.
    Service& Get() const {
        if (!mService) mService = mMake();
        return *mService;
    }
    // Null until first used.
    Service* Peek() const { return mService.get(); }
    // In place of the one it holds, which goes.
    void Reset(std::unique_ptr<Service> service = nullptr) { mService = std::move(service); }

    // The service of the newest holder, made on first use; null while none is held.
    static Service* Find() { return sCurrent ? &sCurrent->Get() : nullptr; }
    // The same, but null until it has been made or given.
    static Service* FindMade() { return sCurrent ? sCurrent->Peek() : nullptr; }

private:
    static inline ServiceHolder* sCurrent = nullptr;

    Maker mMake;
    ServiceHolder* mPrevious = nullptr;
    mutable std::unique_ptr<Service> mService;
};

}  // namespace Tintora
