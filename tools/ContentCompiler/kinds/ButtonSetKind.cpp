/*
 * Compiles a set of buttons into one resource of button records. ReadButton fills a record from
 * its node, LayOut divides the key between picture and word, and ReadPicture renders the icon and
 * the paint for the place LayOut gives. LayOut reads the record's rectangle, style and word, so
 * these must be set first.
 */
#include <QJsonObject>

#include "Tintora/Sources/Interface/widgets/ButtonRecord.h"
#include "tools/ContentCompiler/driver/Kind.h"
#include "tools/ContentCompiler/media/Picture.h"

namespace content {
namespace {

using Tintora::ButtonPicture;
using Tintora::ButtonRecord;
using Tintora::ButtonStyle;
using Tintora::ButtonType;

constexpr int kMargin = 4;

// The words are in the order of the enumeration, whose first is the default.
template <typename Enumeration>
Enumeration ReadChoice(const Node& node, const QStringList& words) {
    // A missing node reads as the first word and so gives the value 0.
    const qsizetype index = words.indexOf(node.Text(words.front()));
    if (index < 0) node.Fail("must be one of " + words.join(", "));
    return static_cast<Enumeration>(index);
}

// Shares the key's face between picture and word: side by side on a wide key, else the word below. Gives the place of
// the picture.
Rect LayOut(ButtonRecord& record, bool hasPicture) {
    const Rect face = Rect::OfSize({record.rect.Width(), record.rect.Height() - Tintora::kKeyLip});
    Rect picture = record.style == ButtonStyle::kBare ? face : face.Inset(kMargin, kMargin);
    record.wordSize = face.Height() >= 44 ? 18 : 14;
    if (record.word.empty() || !hasPicture) return picture;

    // Wide means at least 1.7 times as wide as high, in whole numbers: a face of 80 by 40 passes
    // with 800 against 680, one of 60 by 40 does not.
    if (face.Width() * 10 >= face.Height() * 17) {
        picture = Rect::At({kMargin + 2, kMargin}, {picture.Height(), picture.Height()});
        record.wordRect = {picture.right + 1, face.top, face.right - kMargin, face.bottom};
    } else {
        record.wordSize = face.Height() >= 80 ? 16 : 12;
        // On a face of 50 by 40 the word size is 12 and its box runs from 20 down to 38; the
        // picture above ends at 20.
        record.wordRect = {2, face.bottom - record.wordSize - 2 * kMargin, face.right - 2, face.bottom - 2};
        picture.top += 1;
        picture.bottom = record.wordRect.top;
    }
    return picture;
}

// A plain text names an emoji. A picture without a size of its own fills the place.
ButtonPicture ReadPicture(const Node& node, const Rect& place, const Sources& sources) {
    if (!node) return {};
    const Node picture = node.IsText() ? Node(QJsonObject{{"emoji", node.Text()}}) : node;
    const QImage image = RenderPicture(picture, sources, {place.Width(), place.Height()});
    // The image may have its own size, so the rectangle comes from it and tells how the pixels,
    // stored row by row, divide into rows.
    ButtonPicture result{Rect::OfSize({image.width(), image.height()}).CenteredIn(place)};
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) result.pixels.push_back(image.pixel(x, y));
    return result;
}

// Positions are relative to the set's origin. The help number falls back to the hint, and the hint
// to -1.
ButtonRecord ReadButton(const Node& button, Point origin, const Sources& sources) {
    const Node message = button["message"];
    ButtonRecord record{
        .name = button["name"].Text().toStdString(),
        .id = button["id"].Int(1),
        .rect = ReadRect(button["rect"]).Offset(origin),
        .type = ReadChoice<ButtonType>(button["type"], {"push", "choice", "toggle"}),
        .style = ReadChoice<ButtonStyle>(button["style"], {"key", "bare", "left", "right", "up", "down"}),
        .dimsWithHotSpot = button["dims"].Bool(),
        .message = message.IsText() ? message.FourCharacterCode() : static_cast<FourCC>(message.Int(0)),
        .param = button["param"].Int(0),
        .family = button["family"].Int(0),
        .group = button["group"].Int(0),
        .hint = button["hint"].Int(-1),
        .help = button["help"].Int(button["hint"].Int(-1)),
        .sound = button["sound"].Int(-1),
        .word = button["word"].Text("").toStdString(),
    };
    const Rect place = LayOut(record, button["icon"] || button["paint"]);
    // Changes only the size of the word; its box stays as LayOut computed it from the default
    // size.
    record.wordSize = button["wordSize"].Int(record.wordSize);
    record.icon = ReadPicture(button["icon"], place, sources);
    record.paint = ReadPicture(button["paint"], place, sources);
    return record;
}

void CompileButtonSet(const Node& entry, const Sources& sources, Output& output) {
    std::vector<ButtonRecord> records;
    for (const Node& button : entry["buttons"].Items())
        records.push_back(ReadButton(button, ReadPoint(entry["at"]), sources));
    output.Add(Tintora::kButtonSetType, entry["id"].Int(), Tintora::WriteButtonSet(records));
}

const Kind kButtons("buttons", CompileButtonSet);

}  // namespace
}  // namespace content
