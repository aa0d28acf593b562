#pragma once

#include "Tintora/application/messaging/zfMessage.h"

namespace Tintora {

class CListener;

// The application, as the listener of the messages of AppMessage.h, which every level sends it. It is found here from
// when it is made until it goes.
CListener* FindApplicationListener();
void SetApplicationListener(CListener* application);
// Hands the message to the application at once, as CListener::Receive does; nothing while there is none.
void TellApplication(const zfMessage& message);

}  // namespace Tintora
