#pragma once

// The engine's debug print. It discards its output; a breakpoint here sees every message.
[[gnu::format(printf, 1, 2)]] inline void dbgPrintf(const char* /*format*/, ...) {}

// Runs `body`. A text that it throws is printed with `format`, which holds one %s, and thrown on.
template <typename Body>
decltype(auto) dbgReportingText(const char* format, Body body) {
    try {
        return body();
    } catch (const char* text) {
        dbgPrintf(format, text);
        throw;
    }
}
