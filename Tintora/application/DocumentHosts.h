#pragma once

namespace Tintora {

// What the page model knows of the screen: which one shows, the easel's page, its panel and frames. PageScreenHost.cpp.
void InstallPageScreenHost();

}  // namespace Tintora
