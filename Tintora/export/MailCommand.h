#pragma once

// The picture on the easel, as a JPEG attached to a new message in the user's mail program.

namespace Tintora {

void SendPictureByMail();

}  // namespace Tintora
