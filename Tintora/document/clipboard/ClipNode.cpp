/*
 * Ties a node's place in the router's list to its lifetime, so no dead node gets commands.
 */
#include "Tintora/document/clipboard/ClipNode.h"

#include "Tintora/document/clipboard/EditCommandRouter.h"

namespace Tintora {

ClipNode::ClipNode(std::initializer_list<FourCC> acceptedKinds) : mKinds(acceptedKinds) {
    EditCommandRouter::AddNode(this);
}

ClipNode::~ClipNode() {
    EditCommandRouter::RemoveNode(this);
}

}  // namespace Tintora
