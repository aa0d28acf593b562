#pragma once

namespace Tintora {

// What the slide-show module understands, beside the application's codes.
enum class SlideShowMessage {
    kStart = 3577,     // The short parameter is the number of the slide to begin with; 0 for the first.
    kEnded = 3578,     // From the transition player: there is no slide left.
    kWaitOver = 3579,  // From the canvas: the data word is what the slide waited for.
};

}  // namespace Tintora
