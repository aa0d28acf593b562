#pragma once

// Owners and scope guards that pair up the calls of the graphics API.

#include <utility>

#include "Gravix/graphics/dcRegion.h"
#include "Gravix/graphics/dcTypes.h"

namespace platform {
class Canvas;
}

// Owns a port and holds a lock on it, so that it can be selected at any time. Closes it at the end, whatever locks
// are left.
class dcOwnedPort {
public:
    dcOwnedPort() = default;
    // Takes over a port, or kNoPort.
    explicit dcOwnedPort(dcPortID port);
    // Makes a memory port; empty when that fails.
    explicit dcOwnedPort(Size size, int depth = 32);
    dcOwnedPort(dcOwnedPort&& other) noexcept : mPort(std::exchange(other.mPort, kNoPort)) {}
    dcOwnedPort& operator=(dcOwnedPort other) noexcept {
        std::swap(mPort, other.mPort);
        return *this;
    }
    ~dcOwnedPort() { reset(); }

    explicit operator bool() const { return mPort != kNoPort; }
    dcPortID id() const { return mPort; }
    Rect rect() const;
    dcPixelMap pixelMap() const;
    PixelView pixels() const;
    void reset();

private:
    dcPortID mPort = kNoPort;
};

// The guards are neither copied nor moved.
class dcScope {
public:
    dcScope(const dcScope&) = delete;
    dcScope& operator=(const dcScope&) = delete;

protected:
    dcScope() = default;
    ~dcScope() = default;
};

// Locks a port and makes it current, then selects the port that was current before. With a bad id no port is current
// meanwhile, so that nothing is drawn in the wrong place.
class [[nodiscard]] dcPortScope : dcScope {
public:
    explicit dcPortScope(dcPortID port);
    explicit dcPortScope(const dcOwnedPort& port) : dcPortScope(port.id()) {}
    ~dcPortScope();

    explicit operator bool() const { return mPort != kNoPort; }

private:
    dcPortID mPort = kNoPort;
    dcPortID mPrevious = kNoPort;
};

// Puts back the clip of the port that is current now, after narrowing it meanwhile when given an area.
class [[nodiscard]] dcClipScope : dcScope {
public:
    dcClipScope();
    explicit dcClipScope(const Rect& rect);
    explicit dcClipScope(const dcRegion& region);
    ~dcClipScope();

private:
    dcPortID mPort = kNoPort;
    dcRegion mSaved;
};

// Puts back the pen's colour, mode and size in the port that is current now.
class [[nodiscard]] dcPenScope : dcScope {
public:
    dcPenScope();
    explicit dcPenScope(const dcColor& color, int size = 1, dcMode mode = dcMode::kCopy);
    ~dcPenScope();

private:
    dcPortID mPort = kNoPort;
    dcPenState mSaved;
};

// Selects a font in the current port for a while: an existing one, or one made for the purpose.
class [[nodiscard]] dcFontScope : dcScope {
public:
    explicit dcFontScope(dcFontID font);
    dcFontScope(const char* name, int size, unsigned style = 0);
    ~dcFontScope();

private:
    dcPortID mPort = kNoPort;
    dcFontID mPrevious = kDefaultFont;
    dcFontID mCreated = kDefaultFont;
};

// dcBeginCGContext() and dcEndCGContext(), on the current port unless another is named.
class [[nodiscard]] dcCanvasScope : dcScope {
public:
    dcCanvasScope();
    explicit dcCanvasScope(dcPortID port, bool clip = true);
    ~dcCanvasScope();

    explicit operator bool() const { return mCanvas != nullptr; }
    platform::Canvas& operator*() const { return *mCanvas; }
    platform::Canvas* operator->() const { return mCanvas; }

private:
    dcPortID mPort = kNoPort;
    platform::Canvas* mCanvas = nullptr;
};
