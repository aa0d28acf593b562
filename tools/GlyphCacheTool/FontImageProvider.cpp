#include "tools/GlyphCacheTool/FontImageProvider.h"

#include <unistd.h>
#include <zlib.h>

#include <bit>
#include <cmath>

#include "Tintora/Sources/Text/fonts/FontImages.h"
#include "platform/base/BigEndian.h"
#include "platform/base/TextEncoding.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/FontList.h"
#include "platform/graphics/TextLine.h"
#include "platform/windows/Theme.h"
#include "tools/GlyphCacheTool/FaultGuard.h"

namespace GlyphCacheTool {
namespace {

namespace Key = Tintora::FontImageKey;
namespace Message = Tintora::FontImageMessage;
using platform::Bytes;
using platform::Size;
using platform::Value;

constexpr std::chrono::minutes kPatience{1};
constexpr int kPreviewTextSize = 20;
constexpr int kMenuItemHeight = 30;
constexpr int kRightMargin = 5;

Value MakeImage(Size size, Bytes pixels) {
    return Value::Dictionary{{Key::kWidth, size.width}, {Key::kHeight, size.height}, {Key::kData, std::move(pixels)}};
}

// Null unless the record holds exactly the pixels that its size asks for.
Value UnpackRecord(const Value& record) {
    const std::size_t size = Tintora::FontImageByteCount(record);
    if (size == 0 || record[Key::kRawSize].AsInt64() != static_cast<std::int64_t>(size)) return {};
    const Bytes& stored = record[Key::kData].AsData();
    Bytes pixels = stored;
    if (record[Key::kCompression].AsInt() == Tintora::kZlibCompression) {
        pixels.resize(size);
        uLongf length = size;
        if (uncompress(reinterpret_cast<Bytef*>(pixels.data()), &length, reinterpret_cast<const Bytef*>(stored.data()),
                       stored.size()) != Z_OK)
            return {};
        pixels.resize(length);
    }
    if (pixels.size() != size) return {};
    return MakeImage({record[Key::kWidth].AsInt(), record[Key::kHeight].AsInt()}, std::move(pixels));
}

Value RenderFontImage(const std::string& name) {
    const platform::TextLine line(platform::ToUtf16(name), platform::Font{name, kPreviewTextSize},
                                  platform::theme::kInk);
    const auto ink = line.InkBounds();
    const int inkHeight = static_cast<int>(std::ceil(ink.height));
    const Size size{static_cast<int>(std::ceil(ink.width)) + kRightMargin, std::max(inkHeight, kMenuItemHeight)};
    if (Tintora::FontImageByteCount(MakeImage(size, {})) == 0) return {};

    const platform::Image image(size);
    {
        platform::Canvas canvas(image.View());
        line.Draw(canvas, {-ink.x, std::round((size.height - inkHeight) / 2.0 - ink.y)});
    }
    Bytes pixels;
    platform::BigEndianWriter out(pixels);
    for (int y = 0; y < size.height; ++y)
        for (int x = 0; x < size.width; ++x) out.U32(std::rotl(image.View().At(x, y), 8));
    return MakeImage(size, std::move(pixels));
}

}  // namespace

FontImageProvider::FontImageProvider(platform::MessageChannel& consumer) : mConsumer(consumer) {
    CollectFonts();
}

void FontImageProvider::CollectFonts() {
    mFonts = platform::ListFontFamilies();
}

void FontImageProvider::ProvideImages() {
    const int start = Ask(Message::kStartFontIndex).AsInt(-1);
    if (start < 0 || start >= std::ssize(mFonts)) return;
    Tell(Message::kProvidingWillStart);
    for (int index = start; index < std::ssize(mFonts) && mConnected; ++index) ProvideImage(index, mFonts[index].name);
    Tell(Message::kProvidingSucceeded, mAllFromCache);
}

void FontImageProvider::ProvideImage(int index, const std::string& name) {
    const Value record = Ask(Message::kCacheContainer, name);
    if (record.Contains(Key::kBadFont)) return Tell(Message::kCorruptedFont, index);

    std::string version;
    Value image;
    const bool survived = RunUnderFaultGuard([&] {
        version = platform::FontVersionName(name);
        if (record[Key::kVersion] == Value(version)) image = UnpackRecord(record);
        if (!image.IsNull()) return;
        mAllFromCache = false;
        image = RenderFontImage(name);
    });
    if (!survived) OnRenderFault(index);
    if (image.IsNull()) return;
    image.Set(Key::kName, name);
    image.Set(Key::kVersion, version);
    Tell(Message::kAddFontImage, std::move(image));
}

void FontImageProvider::OnRenderFault(int index) {
    Tell(Message::kCrashedOnFont, index);
    _exit(0);
}

Value FontImageProvider::Ask(const char* question, Value argument) {
    Tell(question, std::move(argument));
    const std::optional<Value> answer = mConnected ? mConsumer.Receive(kPatience) : std::nullopt;
    mConnected = answer.has_value();
    return answer ? (*answer)[Message::kArgumentKey] : Value();
}

void FontImageProvider::Tell(const char* news, Value argument) {
    mConnected = mConnected && mConsumer.Send(Message::Make(news, std::move(argument)));
}

}  // namespace GlyphCacheTool
