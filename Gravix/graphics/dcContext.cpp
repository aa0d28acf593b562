/*
 * Hands out the one shared graphics state. reset empties both tables and then adds the default
 * font, whose new id it keeps.
 */
#include "Gravix/graphics/dcContext.h"

#include "platform/base/Immortal.h"

void dcContext::reset() {
    constexpr int kDefaultFontSize = 12;
    currentPort = kNoPort;
    ports.clear();
    fonts.clear();
    const platform::Font systemFont{std::string(platform::kSystemFontFamily), kDefaultFontSize};
    defaultFont = fonts.add(std::make_unique<dcFontRecord>(dcFontRecord{systemFont}));
}

dcContext& dcGetContext() {
    return platform::Immortal<dcContext>();
}
