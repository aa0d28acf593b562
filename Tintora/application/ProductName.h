#pragma once

namespace Tintora {

// Also the name of the executable and of the content disc.
inline constexpr char kProductName[] = "Crayonia";

}  // namespace Tintora
