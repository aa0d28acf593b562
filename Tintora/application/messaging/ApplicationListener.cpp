/*
 * Keeps one pointer to the application, which it does not own, and hands messages straight to it
 * without going through the queue.
 */
#include "Tintora/application/messaging/ApplicationListener.h"

#include "Tintora/application/messaging/CListener.h"

namespace Tintora {
namespace {

CListener* sApplication = nullptr;

}  // namespace

CListener* FindApplicationListener() {
    return sApplication;
}

void SetApplicationListener(CListener* application) {
    sApplication = application;
}

void TellApplication(const zfMessage& message) {
    if (sApplication) sApplication->Receive(message);
}

}  // namespace Tintora
