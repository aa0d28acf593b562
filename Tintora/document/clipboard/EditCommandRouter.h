#pragma once

namespace Tintora {

class ClipNode;

// Hands Cut, Copy and Clear to the youngest ClipNode, and Paste to the youngest that can paste. Owned by the
// application.
class EditCommandRouter {
public:
    void Cut() const;
    void Copy() const;
    void Paste() const;
    // Works even while the router is disabled.
    void Clear() const;
    void SetEnabled(bool enabled) { mEnabled = enabled; }

private:
    friend class ClipNode;
    static void AddNode(ClipNode* node);
    static void RemoveNode(ClipNode* node);

    bool mEnabled = true;
};

// The application's one router, made on first use; only inside the application.
EditCommandRouter& GetEditCommandRouter();

}  // namespace Tintora
