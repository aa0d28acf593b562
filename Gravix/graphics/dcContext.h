#pragma once

// The state behind the graphics API. Only the API's own sources use it.

#include <type_traits>

#include "Gravix/graphics/dcHandleTable.h"
#include "Gravix/graphics/ports/dcPort.h"
#include "platform/graphics/Font.h"

struct dcFontRecord {
    platform::Font font;
    int useCount = 0;  // The ports that have it selected.
};

// Ports by their ids.
using dcPortTable = dcHandleTable<dcPort>;

struct dcContext {
    static constexpr int kScreenDepth = 32;

    dcContext() { reset(); }
    // Leaves only the default font.
    void reset();

    dcPort* current() const { return ports.find(currentPort); }

    dcHandleTable<dcFontRecord> fonts;
    dcPortTable ports;
    dcPortID currentPort = kNoPort;
    dcFontID defaultFont = kDefaultFont;
};

// Made on first use and never destroyed, so that owners of ports may end in any order.
dcContext& dcGetContext();

// Runs `action` on a port and records the outcome: its status if it gives one, or kDcBadPort without the port.
template <typename Action>
[[nodiscard]] Status dcWithPort(dcPortID id, Action action) {
    dcPort* port = dcGetContext().ports.find(id);
    if (!port) return dcSetLastError(kDcBadPort);
    if constexpr (std::is_void_v<decltype(action(*port))>) {
        action(*port);
        return dcSetLastError(kNoError);
    } else {
        return dcSetLastError(action(*port));
    }
}

template <typename Action>
[[nodiscard]] Status dcWithCurrentPort(Action action) {
    return dcWithPort(dcGetContext().currentPort, action);
}

// What `query` answers for a port, or `fallback` without the port.
template <typename Result, typename Query>
Result dcAskPort(dcPortID id, Result fallback, Query query) {
    (void)dcWithPort(id, [&](dcPort& port) { fallback = query(port); });
    return fallback;
}

template <typename Result, typename Query>
Result dcAskCurrentPort(Result fallback, Query query) {
    return dcAskPort(dcGetContext().currentPort, std::move(fallback), query);
}
