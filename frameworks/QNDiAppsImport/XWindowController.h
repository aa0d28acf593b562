#pragma once

// The two halves of a panel window: the window controller, which lives for one showing of the window and handles
// its commands, and the model controller, which outlives it and gets the commands the window does not handle.

#include <memory>

#include "frameworks/QNDiAppsImport/XControl.h"

class XWindowController;

class XModelController : public XController {
public:
    XModelController() = default;
    ~XModelController() override;

    // A model is not deleted by closing; its owner keeps it.
    void Close() override {}
    virtual void WindowControllerDidClose(XWindowController* controller);
    virtual void SetWindowController(XWindowController* controller) { mWindowController = controller; }
    XWindowController* GetWindowControllerBase() const { return mWindowController; }

private:
    XWindowController* mWindowController = nullptr;
};

class XWindowController : public XEventHandler {
public:
    // The window comes later, from SetWindow; the model, when there is one, gets the commands it leaves.
    explicit XWindowController(XModelController* model);
    ~XWindowController() override;

    // Asks the model to let go, then releases the controller.
    void Close() override;

    void SetWindow(std::unique_ptr<XWindow> window) { mWindow = std::move(window); }
    XWindow* GetWindow() const { return mWindow.get(); }
    XModelController* GetModelControllerBase() const { return mModel; }

private:
    XModelController* mModel = nullptr;
    std::unique_ptr<XWindow> mWindow;
};
