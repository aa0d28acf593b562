/*
 * Ties a window controller to its model in both directions and undoes the tie from whichever side
 * ends first, so that neither keeps a pointer to the other.
 */
#include "frameworks/QNDiAppsImport/XWindowController.h"

XModelController::~XModelController() {
    if (mWindowController) mWindowController->Close();
}

// A late close from an earlier controller must not detach the one that replaced it.
void XModelController::WindowControllerDidClose(XWindowController* controller) {
    if (mWindowController == controller) SetWindowController(nullptr);
}

XWindowController::XWindowController(XModelController* model) {
    DefaultInit(model);
}

void XWindowController::DefaultInit(XModelController* model) {
    mWindow = nullptr;
    mModel = model;
    SetNextController(model);
    if (model) model->SetWindowController(this);
}

XWindowController::~XWindowController() {
    if (mModel) mModel->WindowControllerDidClose(this);
    if (mWindow) mWindow->Release();
}

void XWindowController::Close() {
    if (mModel) {
        mModel->WindowControllerDidClose(this);
        mModel = nullptr;
        SetNextController(nullptr);
    }
    XEventHandler::Close();
}
