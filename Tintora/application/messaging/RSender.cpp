/*
 * Sends all its queued messages through PostMessage, which enters this object as the sender. A
 * null target turns the message into a broadcast to the sender's listeners when it is delivered.
 */
#include "Tintora/application/messaging/RSender.h"

#include "Tintora/application/messaging/zfMessageQueue.h"

namespace Tintora {

// Queued records hold a plain pointer to their sender, which PumpMessages would otherwise follow
// after the sender has gone.
RSender::~RSender() {
    GetMessageQueue().RemoveFor(nullptr, this);
}

void RSender::SendTo(CListener* target, MessageCode code, MessageWord param, int shortParam) {
    SendToWithData(target, code, param, shortParam, {});
}

void RSender::SendToWithData(CListener* target, MessageCode code, MessageWord param, int shortParam, MessageWord data) {
    PostMessage({.code = code, .param = param, .shortParam = shortParam, .data = data, .target = target});
}

void RSender::Post(MessageCode code, MessageWord param, int shortParam) {
    SendTo(nullptr, code, param, shortParam);
}

void RSender::PostWithData(MessageCode code, MessageWord param, int shortParam, MessageWord data) {
    SendToWithData(nullptr, code, param, shortParam, data);
}

void RSender::PostMessage(zfMessage message) {
    message.sender = this;
    GetMessageQueue().Post(message);
}

}  // namespace Tintora
