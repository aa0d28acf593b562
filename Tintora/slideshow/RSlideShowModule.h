// The slide show: the open project played over the whole screen, slide by slide, until it ends or the child stops
// it, and then back to the picker. The application owns the one current module.
#pragma once

#include <memory>

#include "Tintora/application/RInputObject.h"
#include "Tintora/application/RModule.h"

namespace Tintora {

class RPage;
class RSlideShowCanvas;
class RTransition;

class RSlideShowModule : public RModule, public RInputObject {
public:
    RSlideShowModule();
    ~RSlideShowModule() override;

    [[nodiscard]] Status Load() override;
    void HandleMessage(const zfMessage& message, MessageWord extra) override;
    // No menu command works during a show.
    bool UpdateCommandStatus(int /*item*/) override { return false; }
    // Quitting otherwise, as by closing the window, first asks whether to keep a changed show.
    bool Quit() override;

    void Idle(std::uint32_t now) override;
    bool TextInput(std::u16string_view text) override;
    bool KeyDown(const zfxKeyStroke& key) override;
    bool MouseDown(const MousePress& press) override;
    bool MouseUp(Point point) override;
    bool MouseMoved(Point point) override;

    // The transition player tells what the slide on screen waits for.
    void SetWaitKind(int kind);
    RTransition* GetTransition() const { return mTransition.get(); }
    RSlideShowCanvas* GetCanvas() const { return mCanvas.get(); }
    RPage* GetShownPage() const { return mShownPage; }

private:
    void StartShow(int pageNumber);
    void StopShow();
    void Stop(int key);
    void BackToPicker();

    Rect mCanvasRect;
    RPage* mShownPage = nullptr;
    std::unique_ptr<RSlideShowCanvas> mCanvas;
    std::unique_ptr<RTransition> mTransition;
};

}  // namespace Tintora
