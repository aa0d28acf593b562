// The window framework's resources, whose forms Gravix/Sources/ZFX/zfxResources.h gives.

#include <QMap>

#include "Gravix/Sources/ZFX/zfxKeyStroke.h"
#include "Gravix/Sources/ZFX/zfxResources.h"
#include "tools/ContentCompiler/driver/Kind.h"
#include "tools/ContentCompiler/media/Bitmaps.h"
#include "tools/ContentCompiler/media/Picture.h"

namespace content {
namespace {

using platform::BigEndianWriter;

constexpr int kMaxId = 32767;

// Menu and dialog items join text, id and other parts with backslashes, so one inside the text
// would be taken as a separator.
std::string Words(const Node& node) {
    const QString text = node.Text("");
    if (text.contains('\\')) node.Fail("a backslash cannot be shown here");
    return text.toStdString();
}

// Fails on a text that shortening would change, instead of storing it cut.
void WriteText(BigEndianWriter& out, const Node& source, const std::string& text) {
    if (zfxShortText(text) != text) source.Fail("the text is too long");
    zfxWriteText(out, text);
}

// Takes left, top, width and height; fractions are cut, so 10.9 becomes 10.
Rect ReadBox(const Node& node) {
    const std::vector<double> numbers = node.Numbers(4);
    const auto at = [&](int index) { return static_cast<int>(numbers[index]); };
    return Rect::At({at(0), at(1)}, {at(2), at(3)});
}

// The bar holds only the count and ids of its menus; the menus are entries of their own.
void CompileMenuBar(const Node& entry, const Sources&, Output& output) {
    Bytes data;
    BigEndianWriter out(data);
    const std::vector<Node> menus = entry["menus"].Items();
    out.U16(menus.size());
    for (const Node& menu : menus) out.U16(menu.IntIn(1, kMaxId));
    output.Add(kMenuBarResource, entry["id"].Int(), std::move(data), entry["name"].Text(""));
}

void WriteMenuItem(BigEndianWriter& out, const Node& item) {
    if (item.IsText()) {
        WriteText(out, item, Words(item));
        out.U16(0);
        out.U8(true);
        return;
    }
    const std::string key = item["key"].Text("").toStdString();
    // Checks the key while compiling, as the text stores it unparsed.
    if (!key.empty() && zfxKeyStroke::parse(key).rawKey() == platform::Key::kNone) item["key"].Fail("no such key");
    WriteText(out, item, Words(item["text"]) + '\\' + std::to_string(item["id"].Int(0)) + '\\' + key);
    // One field serves the submenu and the check mark, and a given submenu wins.
    out.U16(item["submenu"].Int(item["checked"].Bool() ? kMenuCheckMark : 0));
    out.U8(item["enabled"].Bool(true));
}

void CompileMenu(const Node& entry, const Sources&, Output& output) {
    Bytes data;
    BigEndianWriter out(data);
    const std::vector<Node> items = entry["items"].Items();
    // The title stands alone with no joined parts, so it skips the backslash check.
    WriteText(out, entry, entry["title"].Text("").toStdString());
    out.U16(items.size());
    for (const Node& item : items) WriteMenuItem(out, item);
    output.Add(kMenuResource, entry["id"].Int(), std::move(data));
}

template <typename Value>
Value Lookup(const QMap<QString, Value>& table, const Node& name) {
    if (!table.contains(name.Text())) name.Fail("expected one of " + table.keys().join(", "));
    return table[name.Text()];
}

std::string TitleAndId(const Node& title, const Node& id) {
    return Words(title) + '\\' + std::to_string(id.Int(0));
}

void WriteDialogItem(BigEndianWriter& out, const Node& item) {
    using enum zfxItemType;
    // Entries may compile on several threads; C++ builds a function's static once, and it is only
    // read afterwards.
    static const QMap<QString, zfxItemType> kTypes = {
        {"button", kPushButton}, {"check", kCheckButton}, {"radio", kRadioButton},    {"control", kResourceControl},
        {"text", kStaticText},   {"icon", kStaticIcon},   {"scrollBar", kScrollBar},  {"multiList", kTextListN},
        {"list", kTextList1},    {"frame", kStaticFrame}, {"textField", kTextEditor}, {"lineField", kLineEditor}};
    // A "class" decides the type by itself, and "type" is then not read.
    const zfxItemType type = item["class"] ? kRegistered : Lookup(kTypes, item["type"]);

    out.Zeros(4);
    zfxWriteRect(out, ReadBox(item["rect"]));
    out.U8(static_cast<std::uint8_t>(type));
    // Refers to a control resource by id, so the item's own text and id are not read.
    if (type == kResourceControl) {
        out.U8(2);
        out.U16(item["control"].Int());
    } else {
        // Gives Dial\Volume\7 for the class Dial, the text Volume and the id 7; other types leave
        // out the class.
        const std::string className = type == kRegistered ? Words(item["class"]) + '\\' : "";
        WriteText(out, item, className + TitleAndId(item["text"], item["id"]));
    }
    // Adds one zero after an odd position, so that the next item starts at an even one.
    out.Zeros(out.Position() % 2);
}

void CompileDialog(const Node& entry, const Sources&, Output& output) {
    const int id = entry["id"].Int();
    Bytes dialog;
    BigEndianWriter out(dialog);
    zfxWriteRect(out, ReadBox(entry["rect"]));
    out.U16(entry["attributes"].Int(0));
    out.Zeros(8);
    out.U16(id);
    WriteText(out, entry, entry["title"].Text("").toStdString());
    output.Add(kDialogResource, id, std::move(dialog));

    const std::vector<Node> items = entry["items"].Items();
    // A dialog with no items gets no list, which also keeps the count below from going under zero.
    if (items.empty()) return;
    Bytes list;
    BigEndianWriter listOut(list);
    // Stores one less than the number of items: 3 items give 2.
    listOut.U16(items.size() - 1);
    for (const Node& item : items) WriteDialogItem(listOut, item);
    // The list shares the dialog's id, which the dialog's own data also holds.
    output.Add(kItemListResource, id, std::move(list));
}

// Two ids are in play: "id" names the resource, while "controlId" is joined to the text.
void CompileControl(const Node& entry, const Sources&, Output& output) {
    using enum platform::ControlKind;
    static const QMap<QString, platform::ControlKind> kKinds = {
        {"button", kPushButton}, {"check", kCheckBox}, {"radio", kRadioButton}, {"scrollBar", kScrollBar}};
    Bytes data;
    BigEndianWriter out(data);
    zfxWriteRect(out, entry["rect"] ? ReadBox(entry["rect"]) : Rect{});
    out.Zeros(8);
    out.U16(static_cast<int>(Lookup(kKinds, entry["type"])));
    out.Zeros(4);
    WriteText(out, entry, TitleAndId(entry["text"], entry["controlId"]));
    output.Add(kControlResource, entry["id"].Int(), std::move(data));
}

void CompileIcon(const Node& entry, const Sources& sources, Output& output) {
    output.Add(kIconResource, entry["id"].Int(), EncodeBitmap(RenderPicture(entry, sources)), entry["name"].Text(""));
}

void CompileString(const Node& entry, const Sources&, Output& output) {
    Bytes data;
    BigEndianWriter out(data);
    WriteText(out, entry, entry["text"].Text().toStdString());
    output.Add(kStringResource, entry["id"].Int(), std::move(data));
}

const Kind kMenuBar("menubar", CompileMenuBar);
const Kind kMenu("menu", CompileMenu);
const Kind kDialog("dialog", CompileDialog);
const Kind kControl("control", CompileControl);
const Kind kIcon("icon", CompileIcon);
const Kind kString("string", CompileString);

}  // namespace
}  // namespace content
