/*
 * Checks how tool numbers become tools and how the panels offer, remember and announce them. The
 * first tests call CreateTool directly. The later ones click through the pencil panel on the
 * easel, or build a panel of their own on it and send it messages. What a panel did is read from
 * the buttons that look chosen, from the tool that the manager holds, and from listeners that
 * record messages in order.
 */
#include "Tintora/Sources/Interface/panels/RPanelPrefs.h"
#include "Tintora/Sources/Interface/panels/RPencilPanel.h"
#include "Tintora/Sources/Interface/panels/RScrollToolPanel.h"
#include "Tintora/Sources/Interface/widgets/RHotSpotList.h"
#include "Tintora/Sources/Interface/widgets/strips/RBitmapScroller.h"
#include "Tintora/easel/REasel.h"
#include "Tintora/tools/brushes/paint/RRealBrush.h"
#include "Tintora/tools/cut/RMarchingAnts.h"
#include "Tintora/tools/drag/RToolModifier.h"
#include "Tintora/tools/effects/Distortions.h"
#include "Tintora/tools/effects/EffectBrushes.h"
#include "Tintora/tools/erasers/REraserTool.h"
#include "Tintora/tools/fills/RGradientFill.h"
#include "Tintora/tools/fills/RSolidFill.h"
#include "Tintora/tools/framework/RTool.h"
#include "Tintora/tools/framework/RToolMgr.h"
#include "Tintora/tools/framework/ToolFactory.h"
#include "Tintora/tools/framework/ToolNumber.h"
#include "Tintora/tools/patterns/RLoopingLine.h"
#include "Tintora/tools/patterns/RTree.h"
#include "Tintora/tools/pencils/RCircle.h"
#include "Tintora/tools/pencils/RMarker.h"
#include "Tintora/tools/stamps/RSprayGun.h"
#include "content/ids/Easel.h"
#include "tests/scenario/easel/EaselSteps.h"

namespace test {
namespace {

using namespace Tintora;
using testing::ElementsAre;

// Asks how the button looks to the child, which is a different matter from the tool that is in
// use. The button must belong to what is on the easel now.
bool IsChosen(const char* button) {
    return RHotSpotList::Find(button)->GetButton()->LooksChosen();
}

// Needs a page with nothing to save, since otherwise the save question comes before the name
// dialog. The backspaces clear the name already in the field.
void SwitchTo(const std::string& user) {
    Menu("Switch Painter…");
    Type(std::string(20, '\b') + user);
    Click("OK");
}

TEST_F(Scenario, EveryBrushFindsItsIconInTheToolPanels) {
    Run([] {
        for (int number = tool::kRealBrush; number <= tool::kTree; ++number) {
            SCOPED_TRACE(GetToolName(number));
            const std::unique_ptr<RTool> brush = CreateTool(number);
            ASSERT_NE(brush, nullptr);
            // The resource ID has to follow from the number, since the icons are loaded by the
            // brush itself.
            EXPECT_EQ(brush->GetID(), RTool::ResourceIDOf(number));
            EXPECT_FALSE(brush->LoadBitmaps().empty());
        }
    });
}

TEST_F(Scenario, EachToolNumberMakesItsOwnClass) {
    Run([] {
        const struct {
            int number;
            const std::type_info& type;
            // Differs from number in one row: 115 makes an eraser that reports 99, the number of
            // the circle.
            int reportedNumber;
        } kMade[] = {
            {0, typeid(RRealBrush), 0},     {30, typeid(RLoopingLine), 30},    {31, typeid(RLoopingLine), 31},
            {44, typeid(RTree), 44},        {86, typeid(RKaleidoscope), 86},   {98, typeid(RMosaicBrush), 98},
            {99, typeid(RCircle), 99},      {102, typeid(RMarker), 102},       {115, typeid(REraserTool), 99},
            {116, typeid(RSolidFill), 116}, {117, typeid(RPatternFill), 117},  {118, typeid(RGradientFill), 118},
            {119, typeid(RSprayGun), 119},  {122, typeid(RMarchingAnts), 122},
        };
        for (const auto& made : kMade) {
            SCOPED_TRACE(made.number);
            const std::unique_ptr<RTool> tool = CreateTool(made.number);
            ASSERT_NE(tool, nullptr);
            // Compares the exact class of the object, so a derived class would not pass as it
            // would with dynamic_cast. Numbers 30 and 31 share a class, which is why the reported
            // number is checked too.
            EXPECT_EQ(typeid(*tool), made.type);
            EXPECT_EQ(tool->GetToolNumber(), made.reportedNumber);
        }
        // The shapes and cuts are made by their panels.
        for (const int number : {-1, 103, 110, 114, 120, 121, 123, 65535})
            EXPECT_EQ(CreateTool(number), nullptr) << number;
    });
}

// What the open panel tells the tool manager.
class ToolMessages : public CListener {
public:
    // Keeps births and deaths of tools in the order in which they arrive and drops other messages.
    void HandleMessage(const zfMessage& message, MessageWord /*extra*/) override {
        if (message.code == ToolMessage::kBorn || message.code == ToolMessage::kKilled)
            codes.push_back(message.code.As<ToolMessage>());
    }

    std::vector<ToolMessage> codes;
};

TEST_F(Scenario, AShapeKeepsItsPlaceAndDrawsWithTheNewPencil) {
    Run([] {
        const RToolMgr& manager = *App().GetToolManager();
        Click("Ring");
        const auto* shape = dynamic_cast<const RToolModifier*>(manager.GetTool());
        ASSERT_NE(shape, nullptr);

        ToolMessages heard;
        // Added after the shape was chosen, so the messages of that choice are not in the list.
        FindEasel()->GetOpenPanel()->AddListener(&heard);
        Click("Marker");
        // The same object must still be there: a new pencil changes the tool inside the shape, not
        // the shape. The manager's tool stays, so no birth or death may be announced.
        EXPECT_EQ(manager.GetTool(), shape);
        ASSERT_NE(shape->GetInnerTool(), nullptr);
        EXPECT_EQ(shape->GetInnerTool()->GetToolNumber(), tool::kMarker);
        EXPECT_TRUE(heard.codes.empty());
        DrawMark();
        EXPECT_TRUE(HasMark());

        Click("Free");
        // Leaving the shape replaces the manager's tool. The old one is killed before the new one
        // is born, and the marker that was inside the shape is now used directly.
        EXPECT_THAT(heard.codes, ElementsAre(ToolMessage::kKilled, ToolMessage::kBorn));
        EXPECT_EQ(manager.GetTool()->GetToolNumber(), tool::kMarker);
        EXPECT_EQ(dynamic_cast<const RToolModifier*>(manager.GetTool()), nullptr);
        // The listener is a local variable and the panel outlives it, so it has to be taken off
        // before the lambda ends.
        FindEasel()->GetOpenPanel()->RemoveListener(&heard);
    });
}

TEST_F(Scenario, ThePencilPanelRemembersEachChildsChoices) {
    Run([] {
        EXPECT_TRUE(IsChosen("Draw") && IsChosen("Pen") && IsChosen("Middle") && IsChosen("Free"));
        Click("Big");
        Click("Patch");
        SwitchTo("Leo");
        // A new child starts with the defaults and not with the choices of the one before.
        EXPECT_TRUE(IsChosen("Middle") && IsChosen("Free"));
        Click("Small");
        Menu("Switch Painter…");
        Click("Cancel");
        // Cancelling the switch must keep both Leo and his choice.
        EXPECT_TRUE(IsChosen("Small"));
        DrawMark();
        EXPECT_TRUE(HasMark());
    });
    // This run opens with the first child's Big and Patch, not with Leo's Small.
    Run([] { EXPECT_TRUE(IsChosen("Big") && IsChosen("Patch") && !IsChosen("Middle")); });
}

TEST_F(Scenario, SavedWordsThatSelectNothingTakeTheirDefaults) {
    Run([] {
        const char* const kWords[] = {"abc", "40000"};
        for (int i = 0; i < 2; ++i)
            ASSERT_EQ(RUserFile().SetString(RPencilPanel::kSectionName, std::to_string(i), kWords[i]), kNoError);
        RPanelPrefsTmpl<RPencilPanel::tPencilPanelSaveData> prefs(RPencilPanel::kSectionName);
        // "abc" holds no number and is read as 0. 40000 does not fit into a signed 16-bit word and
        // wraps to 40000 - 65536 = -25536. The third word was not written and comes back as -1.
        EXPECT_THAT(prefs.GetData(), ElementsAre(0, -25536, -1));

        RPencilPanel panel(FindEasel());
        (void)panel.Load();
        Wait();
        std::vector<std::string> chosen;
        for (int i = 0; i < panel.GetHotSpotList()->GetItemCount(); ++i)
            if (const RButton* button = panel.GetHotSpotList()->GetItem(i)->GetButton(); button->LooksChosen())
                chosen.push_back(button->GetName());
        // The names come in the order of the hot spot list, one from each group of buttons, so no
        // group is left without a choice.
        EXPECT_THAT(chosen, ElementsAre("Pen", "Free", "Middle"));
    });
}

// Nine tools, of which every other one is missing.
class StripPanel : public RScrollToolPanel {
public:
    using RScrollToolPanel::RScrollToolPanel;

    RBitmapScroller& Strip() { return *mStrip; }
    void HandleMessage(const zfMessage& message, MessageWord extra) override {
        // Noted before the base class handles the message, which it must still do for the strip to
        // work as usual.
        if (message.code == StripMessage::kItemPicked) picked.push_back(message.shortParam);
        RScrollToolPanel::HandleMessage(message, extra);
    }

    std::vector<int> picked;

private:
    int GetFirstTool() const override { return 0; }
    // The end is exclusive: numbers 0 to 17 are tried, and the nine even ones give a tool.
    int GetEndTool() const override { return 18; }
    std::unique_ptr<RTool> CreateTool(int number) override {
        // Calls the base class by name, since a plain call would come back to this override. The
        // same tool serves for each number because the test counts items and does not tell them
        // apart.
        return number % 2 == 0 ? RScrollToolPanel::CreateTool(tool::kTree) : nullptr;
    }
};

TEST_F(Scenario, AStripShowsItsToolsWithoutGapsAndCountsItsPages) {
    Run([] {
        StripPanel panel(FindEasel());
        (void)panel.LoadStrip(ids::Easel::kBrushStrip, 1);
        Wait();
        // A missing tool takes up no place, so the last of the nine sits at index 8 and must have
        // a picture.
        EXPECT_EQ(panel.Strip().GetItemCount(), 9);
        EXPECT_FALSE(panel.Strip().GetBitmap(8).empty());

        // The page counter is found by its place beside the button "Strip.7", as an area of 18 by
        // 14 pixels.
        const Rect counter = Rect::At(BoundsOf("Strip.7").BottomRight() + Point{8, -6}, {18, 14});
        const auto firstPage = Screenshot(counter);
        // Item 8 lies beyond the first page, so selecting it turns the page and changes the
        // counter.
        panel.Receive({.code = PanelMessage::kSelectItem, .shortParam = 8});
        Wait();
        EXPECT_FALSE(Screenshot(counter) == firstPage);
        // Going forward from the last page returns to the first.
        Click("Strip.Forward");
        EXPECT_TRUE(Screenshot(counter) == firstPage);
        // The 1 comes from loading the strip and the 8 from the message; turning pages picks
        // nothing.
        EXPECT_THAT(panel.picked, ElementsAre(1, 8));
    });
}

}  // namespace
}  // namespace test
