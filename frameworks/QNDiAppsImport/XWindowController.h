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
    // Releases the window, which goes once no event of it is being handled.
    ~XWindowController() override;

    // Asks the model to let go, then releases the controller.
    void Close() override;

    // The controller takes the window's reference; an earlier window is not released.
    void SetWindow(XWindow* window) { mWindow = window; }
    XWindow* GetWindow() const { return mWindow; }
    XModelController* GetModelControllerBase() const { return mModel; }

private:
    // No window yet; the model, when there is one, is the next link and knows its controller.
    void DefaultInit(XModelController* model);

    XModelController* mModel = nullptr;
    XWindow* mWindow = nullptr;
};
