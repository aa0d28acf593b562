#pragma once

#include "platform/system/HelperProcess.h"

// What the loader and the adapter send each other: the operations of UPUniPanel.h, each with at most one argument.
struct UPMessage {
    enum class Kind {
        // To the adapter.
        kLoadPanel,
        kActivate,
        kTerminateAdapter,
        kReportActiveState,
        // To its panel.
        kRun,
        kTerminatePanel,
        kSetPanelOptions,
        kSetHasDelegate,
        kSetWindowLayer,
        kShowWindow,
        kHideWindow,
        kRequestedOptions,
        // To the loader.
        kPanelHostAdapterLoaded,
        kPanelLoaded,
        kWillBecomeActive,
        kDidBecomeActive,
        kWillResignActive,
        kDidResignActive,
        kWillTerminate,
        kActiveState,
        kPanelDidEnd,
        kRequestPanelOptions,
    };

    static std::optional<UPMessage> receive(platform::MessageChannel& channel,
                                            std::chrono::milliseconds patience = {}) {
        const std::optional<platform::Value> read = channel.Receive(patience);
        if (!read) return std::nullopt;
        return UPMessage{static_cast<Kind>((*read)["message"].AsInt(-1)), (*read)["argument"]};
    }

    void send(platform::MessageChannel& channel) const {
        channel.Send(platform::Value::Dictionary{{"message", static_cast<int>(kind)}, {"argument", argument}});
    }

    Kind kind = Kind::kLoadPanel;
    platform::Value argument{};
};

// How often each side looks for messages, and how long it waits for an answer.
inline constexpr std::chrono::milliseconds kUPPollInterval{20};
inline constexpr std::chrono::seconds kUPPatience{30};
