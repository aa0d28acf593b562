/*
 * Keeps a list of nodes and a map from each connected input to its source node, and turns them
 * into live, wired units. Nodes can be added or removed only while the graph is closed; Open
 * creates their units, Initialize prepares and wires them, and Start runs the output units, which
 * pull the rest. Connections may be edited at any stage, but reach open units only through Update,
 * which compares the wanted connections with those last applied. Close undoes the stages in
 * reverse and keeps the nodes and connections, so the graph can be opened again.
 */
#include "platform/audio/AudioGraph.h"

#include <algorithm>

namespace platform {

// By its kind: other units may also be started and stopped, by their owners.
AUOutputBase* AudioGraph::IsOutput(const Node& node) {
    // Null too while the graph is closed, since the node then has no unit to cast.
    return node.description.type == kOutputComponentType ? dynamic_cast<AUOutputBase*>(node.unit.get()) : nullptr;
}

// The pointer refers into mNodes, so it must not be kept across adding or removing a node.
const AudioGraph::Node* AudioGraph::Find(AUNode node) const {
    const auto found = std::ranges::find(mNodes, node, &Node::id);
    return found == mNodes.end() ? nullptr : &*found;
}

Status AudioGraph::NewNode(const ComponentDescription& description, AUNode& outNode) {
    if (mOpen) return kAUGraphErrCannotDoInCurrentContext;
    // Ids come from a counter rather than the position, so removing a node leaves the other ids
    // valid.
    outNode = mNextNode++;
    mNodes.push_back({outNode, description, nullptr});
    return kNoError;
}

Status AudioGraph::RemoveNode(AUNode node) {
    if (mOpen) return kAUGraphErrCannotDoInCurrentContext;
    if (!Find(node)) return kAUGraphErrNodeNotFound;
    std::erase_if(mNodes, [node](const Node& each) { return each.id == node; });
    // Drops connections in both directions, so that each node named in mConnections still exists,
    // which Update relies on.
    std::erase_if(mConnections, [node](const auto& each) { return each.first.first == node || each.second == node; });
    return kNoError;
}

Status AudioGraph::GetIndNode(std::uint32_t index, AUNode& outNode) const {
    if (index >= mNodes.size()) return kAUGraphErrNodeNotFound;
    outNode = mNodes[index].id;
    return kNoError;
}

Status AudioGraph::GetNodeInfo(AUNode node, ComponentDescription* outDescription, AUBase** outUnit) const {
    const Node* found = Find(node);
    if (!found) return kAUGraphErrNodeNotFound;
    if (outDescription) *outDescription = found->description;
    // Null while the graph is closed, although the call succeeds.
    if (outUnit) *outUnit = found->unit.get();
    return kNoError;
}

Status AudioGraph::ConnectNodeInput(AUNode source, std::uint32_t sourceOutput, AUNode dest, std::uint32_t destInput) {
    if (!Find(source) || !Find(dest)) return kAUGraphErrNodeNotFound;
    // The units here have one output each.
    if (sourceOutput != 0 || source == dest) return kAUGraphErrInvalidConnection;
    const Input input{dest, destInput};
    // An input takes one source, so it must be disconnected before it gets another; one source may
    // feed several inputs.
    if (mConnections.contains(input)) return kAUGraphErrInvalidConnection;
    mConnections.emplace(input, source);
    return kNoError;
}

Status AudioGraph::DisconnectNodeInput(AUNode dest, std::uint32_t destInput) {
    if (!Find(dest)) return kAUGraphErrNodeNotFound;
    // Succeeds even if nothing was connected there.
    mConnections.erase({dest, destInput});
    return kNoError;
}

Status AudioGraph::GetConnectionInfo(std::uint32_t index, AUNode* outSource, std::uint32_t* outSourceOutput,
                                     AUNode* outDest, std::uint32_t* outDestInput) const {
    if (index >= mConnections.size()) return kAUGraphErrInvalidConnection;
    const auto& [input, source] = *std::next(mConnections.begin(), index);
    if (outSource) *outSource = source;
    // ConnectNodeInput admits no other output than 0, so none is stored.
    if (outSourceOutput) *outSourceOutput = 0;
    if (outDest) *outDest = input.first;
    if (outDestInput) *outDestInput = input.second;
    return kNoError;
}

// Applies only the differences. If input 0 of node 2 was fed by node 1 and is now to be fed by
// node 3, the first loop leaves it alone, as the input is still in use, and the second switches it
// straight to node 3. An input that is no longer listed is set to null.
Status AudioGraph::Update(bool* outIsUpdated) {
    if (outIsUpdated) *outIsUpdated = true;
    if (!mOpen) return kNoError;
    // Find cannot fail here: nodes are not removed while the graph is open, and mApplied is
    // emptied when it closes.
    const auto unitOf = [this](AUNode node) { return Find(node)->unit.get(); };
    for (const auto& [input, source] : mApplied)
        if (!mConnections.contains(input))
            if (const Status status = unitOf(input.first)->SetInputConnection(input.second, nullptr)) return status;
    for (const auto& [input, source] : mConnections) {
        const auto applied = mApplied.find(input);
        if (applied != mApplied.end() && applied->second == source) continue;
        if (const Status status = unitOf(input.first)->SetInputConnection(input.second, unitOf(source))) return status;
    }
    // Recorded only after all changes succeeded; after an error the next call compares with the
    // old set again.
    mApplied = mConnections;
    return kNoError;
}

Status AudioGraph::Open() {
    if (mOpen) return kNoError;
    for (Node& node : mNodes) {
        node.unit = OpenAudioComponent(node.description);
        if (!node.unit) {
            // All or nothing: one unknown component discards the units already made, and the graph
            // stays closed.
            for (Node& opened : mNodes) opened.unit.reset();
            return kAudioUnitNotFound;
        }
    }
    mOpen = true;
    return kNoError;
}

Status AudioGraph::Close() {
    (void)Uninitialize();
    mOpen = false;
    // The next Open makes new, unconnected units, so Update must see every connection as new.
    mApplied.clear();
    for (Node& node : mNodes) node.unit.reset();
    return kNoError;
}

Status AudioGraph::Initialize() {
    if (!mOpen) return kAUGraphErrCannotDoInCurrentContext;
    if (mInitialized) return kNoError;
    for (const Node& node : mNodes)
        if (const Status status = node.unit->Initialize()) {
            // Cleans up the units before the failing one, in order; the failing unit and those
            // after it get no Cleanup.
            for (const Node& done : mNodes) {
                if (&done == &node) break;
                done.unit->Cleanup();
            }
            return status;
        }
    mInitialized = true;
    // Connections made before this point are wired now, even if the caller never called Update.
    return Update(nullptr);
}

Status AudioGraph::Uninitialize() {
    // Stopped first, so that the outputs are told to stop before any unit is cleaned up.
    if (mRunning) (void)Stop();
    if (mInitialized)
        for (const Node& node : mNodes) node.unit->Cleanup();
    mInitialized = false;
    return kNoError;
}

Status AudioGraph::Start() {
    if (!mInitialized) return kAUGraphErrCannotDoInCurrentContext;
    for (const Node& node : mNodes)
        if (AUOutputBase* output = IsOutput(node))
            if (const Status status = output->Start()) return status;
    mRunning = true;
    return kNoError;
}

Status AudioGraph::Stop() {
    for (const Node& node : mNodes)
        if (AUOutputBase* output = IsOutput(node)) output->Stop();
    mRunning = false;
    return kNoError;
}

// The unit on which render notifications are placed: the first output, or else the first node's
// unit. On a closed graph this is null, which the two callers report as an error.
AUBase* AudioGraph::Head() const {
    for (const Node& node : mNodes)
        if (IsOutput(node)) return node.unit.get();
    return mNodes.empty() ? nullptr : mNodes.front().unit.get();
}

Status AudioGraph::AddRenderNotify(AURenderCallback proc, void* refCon) {
    AUBase* head = Head();
    return head ? head->AddRenderNotify(proc, refCon) : kAUGraphErrCannotDoInCurrentContext;
}

Status AudioGraph::RemoveRenderNotify(AURenderCallback proc, void* refCon) {
    AUBase* head = Head();
    return head ? head->RemoveRenderNotify(proc, refCon) : kAUGraphErrCannotDoInCurrentContext;
}

}  // namespace platform
