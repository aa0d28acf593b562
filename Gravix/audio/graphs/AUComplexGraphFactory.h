#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "Gravix/additions/CAGuard.h"
#include "Gravix/audio/graphs/AUComplexGraphChildBase.h"

// Makes parents of one class and children of one class, and joins them: each child takes a bus of the newest parent,
// and a new parent is made when that one is full. It owns its parents; a child belongs to whoever asked for it.
template <class Root, class Player>
class AUComplexGraphFactory {
public:
    AUComplexGraphFactory() = default;
    AUComplexGraphFactory(const AUComplexGraphFactory&) = delete;
    AUComplexGraphFactory& operator=(const AUComplexGraphFactory&) = delete;
    virtual ~AUComplexGraphFactory() { TakeGraphs().clear(); }

    // Attached to a parent with a free bus.
    virtual Player* CreateChild() {
        Root* root = GetFreeGraph();
        return new Player(root->AllocateInput());
    }

    // The caller needs it no more.
    virtual void ReleaseChild(AUComplexGraphChildBase* child) {
        try {
            DetachChild(child);
        } catch (const CAException&) {
        }
        if (child->IsOpen()) child->CloseGraph();
        delete child;
    }

    // Its bus goes back to its parent, and a parent left without children is removed.
    virtual void DetachChild(AUComplexGraphChildBase* child) {
        if (!child || !child->GetRoot()) throw CAException(kMissingObjectError);
        AUComplexGraphBase* root = child->GetRoot();
        child->DetachFromRoot();
        root->ReleaseInput(child);
        if (!root->HasChildren()) RemoveGraph(root);
    }

    virtual void AttachChild(AUComplexGraphChildBase* child) {
        if (!child) throw CAException(kMissingObjectError);
        Root* root = GetFreeGraph();
        if (!root) throw CAException(kMissingObjectError);
        child->SetChildInfo(root->AllocateInput());
        child->AttachToRoot();
    }

    // The newest parent when it has a free bus, else a new one with its graph open; never null.
    virtual Root* GetFreeGraph() {
        if (Root* last = GetLastGraph(); last && last->HasFreeInput()) return last;
        auto root = std::make_unique<Root>();
        root->OpenGraph();
        const CAGuard::Locker locker(mGuard);
        mGraphs.push_back(std::move(root));
        return mGraphs.back().get();
    }

    // Closed and destroyed outside the guard, as closing takes the output lock.
    virtual void RemoveGraph(AUComplexGraphBase* root) {
        std::unique_ptr<Root> removed;
        {
            const CAGuard::Locker locker(mGuard);
            const auto found = std::ranges::find_if(mGraphs, [root](const auto& graph) { return graph.get() == root; });
            if (found == mGraphs.end()) return;
            removed = std::move(*found);
            mGraphs.erase(found);
        }
        if (removed->IsOpen()) removed->CloseGraph();
    }

    // Or null.
    virtual Root* GetLastGraph() {
        const CAGuard::Locker locker(mGuard);
        return mGraphs.empty() ? nullptr : mGraphs.back().get();
    }

protected:
    std::vector<std::unique_ptr<Root>> TakeGraphs() {
        const CAGuard::Locker locker(mGuard);
        return std::exchange(mGraphs, {});
    }

    // Oldest first.
    std::vector<std::unique_ptr<Root>> mGraphs;
    CAGuard mGuard{"AUComplexGraphFactory Guard"};
};
