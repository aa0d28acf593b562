/*
 * Passes each call on to the one graph in mGraph and turns a failing status into a CAException, so
 * callers need no status checks. The calls that act on the graph reach it through Graph(), which
 * throws when there is none, while the three state queries answer false instead. Making and
 * disposing of a graph leave mGraph alone; the wrapper built on this class sets and clears it.
 */
#include "Gravix/audio/graphs/AUGraphImpl.h"

#include "Gravix/additions/CAException.h"

platform::AudioGraph& AUGraphImpl::Graph() const {
    // The pointer is null until the owner has set it, so a call made too early ends as an
    // exception and not as a null access.
    if (!mGraph) throw CAException(kMissingObjectError);
    return *mGraph;
}

platform::AudioGraph* AUGraphImpl::NewGraph() {
    return new platform::AudioGraph;
}

void AUGraphImpl::DisposeGraph(platform::AudioGraph* graph) {
    delete graph;
}

AUNode AUGraphImpl::NewNode(const platform::ComponentDescription& description) {
    AUNode node = 0;
    // The node is returned only when the call succeeded; on failure the throw comes first and the
    // initial 0 never gets out.
    ThrowIfError(Graph().NewNode(description, node));
    return node;
}

void AUGraphImpl::RemoveNode(AUNode node) {
    ThrowIfError(Graph().RemoveNode(node));
}

std::uint32_t AUGraphImpl::GetNodeCount() {
    return Graph().GetNodeCount();
}

AUNode AUGraphImpl::GetIndNode(std::uint32_t index) {
    AUNode node = 0;
    ThrowIfError(Graph().GetIndNode(index, node));
    return node;
}

void AUGraphImpl::GetNodeInfo(AUNode node, platform::ComponentDescription* outDescription, platform::AUBase** outUnit) {
    // GetNodeUnit passes null for the description, as it wants the unit alone.
    ThrowIfError(Graph().GetNodeInfo(node, outDescription, outUnit));
}

void AUGraphImpl::ConnectNodeInput(AUNode source, std::uint32_t sourceOutput, AUNode dest, std::uint32_t destInput) {
    ThrowIfError(Graph().ConnectNodeInput(source, sourceOutput, dest, destInput));
}

void AUGraphImpl::DisconnectNodeInput(AUNode dest, std::uint32_t destInput) {
    ThrowIfError(Graph().DisconnectNodeInput(dest, destInput));
}

void AUGraphImpl::ClearConnections() {
    Graph().ClearConnections();
}

std::uint32_t AUGraphImpl::GetNumberOfConnections() {
    return Graph().GetNumberOfConnections();
}

void AUGraphImpl::GetConnectionInfo(std::uint32_t index, AUNode* outSource, std::uint32_t* outSourceOutput,
                                    AUNode* outDest, std::uint32_t* outDestInput) {
    ThrowIfError(Graph().GetConnectionInfo(index, outSource, outSourceOutput, outDest, outDestInput));
}

void AUGraphImpl::Update(bool* outIsUpdated) {
    // UpdateGraph passes null here, as it does not ask whether the update was made.
    ThrowIfError(Graph().Update(outIsUpdated));
}

void AUGraphImpl::Open() {
    ThrowIfError(Graph().Open());
}

void AUGraphImpl::Close() {
    ThrowIfError(Graph().Close());
}

void AUGraphImpl::Initialize() {
    ThrowIfError(Graph().Initialize());
}

void AUGraphImpl::Uninitialize() {
    ThrowIfError(Graph().Uninitialize());
}

void AUGraphImpl::GraphStart() {
    ThrowIfError(Graph().Start());
}

void AUGraphImpl::GraphStop() {
    ThrowIfError(Graph().Stop());
}

bool AUGraphImpl::IsOpen() const {
    // Tested without Graph(), so OpenGraph and CloseGraph can ask before a graph has been made or
    // after it was disposed of.
    return mGraph && mGraph->IsOpen();
}

bool AUGraphImpl::IsInitialized() const {
    return mGraph && mGraph->IsInitialized();
}

bool AUGraphImpl::IsRunning() const {
    return mGraph && mGraph->IsRunning();
}

void AUGraphImpl::AddRenderNotify(platform::AURenderCallback proc, void* refCon) {
    ThrowIfError(Graph().AddRenderNotify(proc, refCon));
}

void AUGraphImpl::RemoveRenderNotify(platform::AURenderCallback proc, void* refCon) {
    ThrowIfError(Graph().RemoveRenderNotify(proc, refCon));
}
