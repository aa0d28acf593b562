#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Tintora/Sources/Interface/widgets/RButtonSet.h"
#include "Tintora/Sources/Interface/widgets/RHotSpotList.h"
#include "Tintora/Sources/Text/RTextDrawerOwner.h"

namespace Tintora {

// How a dialog ended, and the messages of the buttons that end it so.
namespace DialogResult {
inline constexpr int kCancel = 1395;
inline constexpr int kOK = 1396;
inline constexpr int kSave = 1702;
inline constexpr int kDontSave = 1703;
}  // namespace DialogResult

// The base of the modal dialogs that lie over a screen. Opening one returns at once; it then keeps all input from the
// screen behind it. When it ends it queues the reply code for its owner, with its RDlgBase* as
// parameter; the owner reads it and deletes it. Return is OK, unless Tab has moved to another button, and Escape is
// Cancel.
class RDlgBase : public RInputObject, public CListener, public RSender, public RTextDrawerOwner {
public:
    // `name` is the dialog's section of "TextObjects.plist".
    RDlgBase(CListener* owner, MessageCode replyCode, const tString& name);
    ~RDlgBase() override;

    int GetResult() const { return mResult; }
    bool IsOpen() const { return mScreen != nullptr && !mEnded; }
    int FindButtonIndex(int id) const;

    // The dialog in front, or null when none is open.
    static RDlgBase* GetFront();

    void HandleMessage(const zfMessage& message, MessageWord extra) override;
    bool TextInput(std::u16string_view text) override;
    bool KeyDown(const zfxKeyStroke&) override { return true; }
    bool MouseDown(const MousePress&) override { return true; }
    bool MouseUp(Point) override { return true; }
    bool MouseMoved(Point) override { return true; }
    bool Wheel(int, Point) override { return true; }

protected:
    // The archive of the dialogs in this folder.
    static constexpr char kDialogArchive[] = "Dialogs";
    static constexpr Status kCannotOpen = 1;

    // Shows the animation and the button set `pictureID` of that archive. The first part of the animation is the
    // panel, which is drawn here; its other parts are pictures on it or places for the subclass.
    [[nodiscard]] Status Open(const std::string& archiveName, int pictureID);

    // Called for OK: stores what was chosen. False keeps the dialog open.
    virtual bool Accept() { return true; }
    // The result and the reply's short parameter after OK.
    virtual int GetAcceptedResult() const { return DialogResult::kOK; }
    virtual int GetAcceptedValue() const { return 0; }
    // Draws over the panel and its labels, below the buttons.
    virtual void DrawContents() {}
    void End(int result, int shortParam = 0);

    // A label of the dialog's section, shown in that part. It lasts as long as the dialog.
    RTextDrawingObject& AddLabel(std::string_view name, int part);
    Rect GetPartRect(int part) const;
    RButtonSet& GetButtons() const;
    RHotSpotList& GetHotSpots() const;
    void Redraw();

    CListener* mOwner = nullptr;
    MessageCode mReplyCode;
    int mResult = DialogResult::kCancel;

private:
    struct Screen;

    void Draw();
    void MoveFocus(int direction);
    void SetFocus(RButton* button);
    void LeaveModalState();

    std::unique_ptr<Screen> mScreen;
    bool mEnded = false;
};

}  // namespace Tintora
