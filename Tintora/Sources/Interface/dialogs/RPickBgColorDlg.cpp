/*
 * Lets the user pick a background color by mouse or arrow keys and gives it to the project on OK.
 * Both ways send kSwatchMessage with an index into BackgroundColorTable; its handler stores the
 * index in mChosen and redraws. Until OK, the project keeps its old color.
 */
#include "Tintora/Sources/Interface/dialogs/RPickBgColorDlg.h"

#include "Tintora/Sources/Interface/dialogs/BackgroundColorTable.h"
#include "Tintora/Sources/Interface/widgets/InterfaceSound.h"
#include "Tintora/Sources/Interface/widgets/KeyTemplate.h"
#include "Tintora/Sources/Utility/LocalizedString.h"
#include "Tintora/document/projects/RDocument.h"
#include "content/ids/Dialogs.h"
#include "platform/events/Keys.h"

namespace Tintora {
namespace {

enum Part { kTitlePart = 1, kSwatchesPart, kSamplePart, kNamePart };

constexpr FourCC kSwatchMessage = "pick"_cc;
constexpr int kColumns = 7;
constexpr int kCount = BackgroundColorTable.size();

}  // namespace

RPickBgColorDlg::RPickBgColorDlg(CListener* owner, MessageCode replyCode) : RDlgBase(owner, replyCode, "PickBgColor") {}

Status RPickBgColorDlg::Open(RDocument* project) {
    if (!project) return kCannotOpen;
    if (const Status status = RDlgBase::Open(kDialogArchive, ids::Dialogs::kPickBgColor)) return status;
    mProject = project;
    mChosen = project->GetConfig().GetValue(ProjectConfigFile::Setting::kBackgroundColor);
    // DrawContents uses mChosen as a table index without a check, so a stored number outside the
    // table is replaced here.
    if (mChosen < 0 || mChosen >= kCount) mChosen = kDefaultBackgroundColor;
    AddLabel("Title", kTitlePart);
    for (int index = 0; index < kCount; ++index)
        GetHotSpots().AddHotSpot({.name = BackgroundColorTable[index].name,
                                  .rect = GetCell(index),
                                  .pressMessage = kSwatchMessage,
                                  .number = index});
    return kNoError;
}

Rect RPickBgColorDlg::GetCell(int index) const {
    const Rect area = GetPartRect(kSwatchesPart);
    // Cells are square and sized by the part's width alone, so the part must be high enough for
    // all rows. Index 9 lies in column 2 of the second row.
    const int side = area.Width() / kColumns;
    return Rect::At(area.TopLeft() + Point{index % kColumns * side, index / kColumns * side}, {side, side});
}

void RPickBgColorDlg::HandleMessage(const zfMessage& message, MessageWord extra) {
    if (message.code != kSwatchMessage) return RDlgBase::HandleMessage(message, extra);
    mChosen = message.shortParam;
    PlayInterfaceSound(InterfaceSound::kColor);
    Redraw();
}

bool RPickBgColorDlg::TextInput(std::u16string_view text) {
    // Left, right, up and down, in the order of their characters.
    constexpr std::array kSteps{-1, 1, -kColumns, kColumns};
    // Adding kCount before the remainder keeps a step back from going negative: left from 0 gives
    // the last color, and up from 0 gives kCount - 7. Wrapping follows the table's order, so up or
    // down past an edge can change the column. Other characters fall outside the four steps and go
    // only to the base.
    if (const int arrow = text[0] - platform::kLeftCharacter; arrow >= 0 && arrow < std::ssize(kSteps))
        Receive({.code = kSwatchMessage, .shortParam = (mChosen + kSteps[arrow] + kCount) % kCount});
    return RDlgBase::TextInput(text);
}

bool RPickBgColorDlg::Accept() {
    mProject->SetBackgroundColor(mChosen);
    return true;
}

void RPickBgColorDlg::DrawContents() {
    // Swatches are drawn 2 inside their cells, but the hot spots cover the whole cells, so a press
    // in the gap between two swatches still picks one.
    for (int index = 0; index < kCount; ++index)
        DrawSwatch(GetCell(index).Inset(2, 2), BackgroundColorTable[index].color, index == mChosen);
    const BackgroundColor& chosen = BackgroundColorTable[mChosen];
    DrawRoundBox(GetPartRect(kSamplePart), 12, chosen.color.pixel(), HouseColor::kPaper, 2);
    DrawCaption(GetLocalizedString("BackgroundColors", chosen.name).utf16(), GetPartRect(kNamePart), 20,
                HouseColor::kKey);
}

}  // namespace Tintora
