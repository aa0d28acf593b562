#pragma once

#include "Gravix/audio/graphs/AUVersionAdapter.h"
#include "platform/audio/AudioGraph.h"

using platform::AUNode;

// One graph and its calls, each throwing a failing status as CAException. They are virtual so that a graph that
// lives inside another can send what concerns rendering to the graph that really renders.
class AUGraphImpl : protected AUVersionAdapter {
public:
    // Without a graph, the wrapper makes its own when it opens and disposes of it when it closes.
    explicit AUGraphImpl(platform::AudioGraph* graph = nullptr) : mGraph(graph), mOwnsGraph(!graph) {}

protected:
    // Neither uses nor sets mGraph.
    virtual platform::AudioGraph* NewGraph();
    virtual void DisposeGraph(platform::AudioGraph* graph);
    virtual AUNode NewNode(const platform::ComponentDescription& description);
    virtual void RemoveNode(AUNode node);
    virtual std::uint32_t GetNodeCount();
    virtual AUNode GetIndNode(std::uint32_t index);
    virtual void GetNodeInfo(AUNode node, platform::ComponentDescription* outDescription, platform::AUBase** outUnit);
    virtual void ConnectNodeInput(AUNode source, std::uint32_t sourceOutput, AUNode dest, std::uint32_t destInput);
    virtual void DisconnectNodeInput(AUNode dest, std::uint32_t destInput);
    virtual void ClearConnections();
    virtual std::uint32_t GetNumberOfConnections();
    virtual void GetConnectionInfo(std::uint32_t index, AUNode* outSource, std::uint32_t* outSourceOutput,
                                   AUNode* outDest, std::uint32_t* outDestInput);
    virtual void Update(bool* outIsUpdated);
    virtual void Open();
    virtual void Close();
    virtual void Initialize();
    virtual void Uninitialize();
    virtual void GraphStart();
    virtual void GraphStop();
    // False without a graph.
    virtual bool IsOpen() const;
    virtual bool IsInitialized() const;
    virtual bool IsRunning() const;

    void AddRenderNotify(platform::AURenderCallback proc, void* refCon) override;
    void RemoveRenderNotify(platform::AURenderCallback proc, void* refCon) override;

    platform::AudioGraph* mGraph = nullptr;
    const bool mOwnsGraph;

private:
    platform::AudioGraph& Graph() const;
};
