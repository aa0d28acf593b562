/*
 * Keeps the living nodes in one list shared by the whole program and sends each Edit command to a
 * node from its young end.
 */
#include "Tintora/document/clipboard/EditCommandRouter.h"

#include <algorithm>
#include <vector>

#include "Tintora/Sources/Utility/ServiceHolder.h"
#include "Tintora/document/clipboard/ClipNode.h"

namespace Tintora {
namespace {

// Oldest first.
constinit std::vector<ClipNode*> gNodes;

}  // namespace

void EditCommandRouter::Cut() const {
    if (mEnabled && !gNodes.empty()) gNodes.back()->Cut();
}

void EditCommandRouter::Copy() const {
    if (mEnabled && !gNodes.empty()) gNodes.back()->Copy();
}

// Unlike Cut and Copy, this looks past nodes that can't paste, so an older one may get the
// command.
void EditCommandRouter::Paste() const {
    if (!mEnabled) return;
    const auto found = std::find_if(gNodes.rbegin(), gNodes.rend(), [](ClipNode* node) { return node->CanPaste(); });
    if (found != gNodes.rend()) (*found)->Paste();
}

void EditCommandRouter::Clear() const {
    if (!gNodes.empty()) gNodes.back()->Clear();
}

void EditCommandRouter::AddNode(ClipNode* node) {
    gNodes.push_back(node);
}

// Searches the whole list, since nodes need not die in the reverse order of their birth.
void EditCommandRouter::RemoveNode(ClipNode* node) {
    std::erase(gNodes, node);
}

EditCommandRouter& GetEditCommandRouter() {
    return *ServiceHolder<EditCommandRouter>::Find();
}

}  // namespace Tintora
