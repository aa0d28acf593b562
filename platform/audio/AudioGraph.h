#pragma once

// A graph of audio units: nodes made from component descriptions, and connections from a node's output to another's
// input. Units exist while the graph is open; connections reach the units when the graph is updated. Main thread,
// except that units of an updated graph may be rendered meanwhile.

#include <atomic>
#include <map>
#include <memory>
#include <vector>

#include "platform/audio/AudioComponents.h"

namespace platform {

// Numbered in the order of creation, from 0.
using AUNode = std::int32_t;

inline constexpr Status kAUGraphErrNodeNotFound = -10860;
inline constexpr Status kAUGraphErrInvalidConnection = -10861;
inline constexpr Status kAUGraphErrCannotDoInCurrentContext = -10863;

class AudioGraph {
public:
    [[nodiscard]] Status NewNode(const ComponentDescription& description, AUNode& outNode);
    [[nodiscard]] Status RemoveNode(AUNode node);
    std::uint32_t GetNodeCount() const { return static_cast<std::uint32_t>(mNodes.size()); }
    [[nodiscard]] Status GetIndNode(std::uint32_t index, AUNode& outNode) const;
    // Null pointers are skipped; the unit is null while the graph is closed.
    [[nodiscard]] Status GetNodeInfo(AUNode node, ComponentDescription* outDescription, AUBase** outUnit) const;

    [[nodiscard]] Status ConnectNodeInput(AUNode source, std::uint32_t sourceOutput, AUNode dest,
                                          std::uint32_t destInput);
    [[nodiscard]] Status DisconnectNodeInput(AUNode dest, std::uint32_t destInput);
    void ClearConnections() { mConnections.clear(); }
    std::uint32_t GetNumberOfConnections() const { return static_cast<std::uint32_t>(mConnections.size()); }
    [[nodiscard]] Status GetConnectionInfo(std::uint32_t index, AUNode* outSource, std::uint32_t* outSourceOutput,
                                           AUNode* outDest, std::uint32_t* outDestInput) const;
    // Hands the connections to the units; inputs that lost their connection are disconnected, the others left as
    // they are. Done at once.
    [[nodiscard]] Status Update(bool* outIsUpdated);

    [[nodiscard]] Status Open();
    [[nodiscard]] Status Close();
    [[nodiscard]] Status Initialize();
    [[nodiscard]] Status Uninitialize();
    // Starts the output units (of the output type); a graph without one only counts as running.
    [[nodiscard]] Status Start();
    [[nodiscard]] Status Stop();
    bool IsOpen() const { return mOpen; }
    bool IsInitialized() const { return mInitialized; }
    bool IsRunning() const { return mRunning; }

    // On the head of the graph: its first output unit, else its first node.
    [[nodiscard]] Status AddRenderNotify(AURenderCallback proc, void* refCon);
    [[nodiscard]] Status RemoveRenderNotify(AURenderCallback proc, void* refCon);

private:
    struct Node {
        AUNode id = 0;
        ComponentDescription description;
        std::unique_ptr<AUBase> unit;
    };
    using Input = std::pair<AUNode, std::uint32_t>;

    static AUOutputBase* IsOutput(const Node& node);
    const Node* Find(AUNode node) const;
    AUBase* Head() const;

    std::vector<Node> mNodes;
    AUNode mNextNode = 0;
    // By destination.
    std::map<Input, AUNode> mConnections;
    std::map<Input, AUNode> mApplied;
    std::atomic<bool> mOpen = false;
    std::atomic<bool> mInitialized = false;
    // A graph may stop from inside its own render.
    std::atomic<bool> mRunning = false;
};

}  // namespace platform
