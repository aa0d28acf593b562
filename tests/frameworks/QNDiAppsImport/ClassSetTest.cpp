/*
 * Drives the event handler, window, control and preference classes with real Qt widgets and
 * events. A builder function fills a dialog with named widgets, and XControl objects then attach
 * to them by code and number. Changes in a widget travel to listeners, while commands and close
 * requests travel through the window to its owner. Both ends record what reached them, and the
 * tests compare these records. StartApplication comes first in each test, since Qt widgets need an
 * application object.
 */
#include <gtest/gtest.h>

#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

#include "frameworks/QNDiAppsImport/XWindowController.h"
#include "platform/windows/Application.h"

namespace {

// A handler that counts what it hears and may close itself while it handles an event.
class Counter : public XEventHandler {
public:
    // The counter lives outside the object, so a test can still read it after the handler has
    // deleted itself.
    Counter(int* alive, bool closeInside) : mAlive(alive), mCloseInside(closeInside) { ++*mAlive; }
    ~Counter() override { --*mAlive; }
    bool HandleEvent(QEvent* event) override {
        ++heard;
        seenCurrent = GetCurrentEvent() == event;
        if (mCloseInside) Close();
        // This reads a member after Close, so the object must stay alive until the event has been
        // handled; Close may only mark it for deletion while an event is running.
        return answer;
    }
    int heard = 0;
    bool seenCurrent = false;
    bool answer = true;

private:
    int* mAlive;
    bool mCloseInside;
};

class Listener : public XControlListener {
public:
    void ControlValueChanged(XControl* control) override { values.push_back(control->GetValue()); }
    std::vector<int> values;
};

void BuildControls(QDialog& window, std::string_view) {
    auto* layout = new QVBoxLayout(&window);
    auto* slider = new QSlider(Qt::Horizontal);
    // The name is the four-character code, a colon and the number. XControl finds the widget by
    // it, so CommandOfText("SLDR") with 0 leads here.
    slider->setObjectName("SLDR:0");
    slider->setRange(0, 10);
    layout->addWidget(slider);
    auto* popUp = new QComboBox;
    popUp->setObjectName("POPU:0");
    popUp->addItems({"one", "two", "three"});
    layout->addWidget(popUp);
    auto* field = new QLineEdit;
    field->setObjectName("TEXT:0");
    layout->addWidget(field);
    auto* button = new QPushButton("Go");
    button->setObjectName("BUTN:0");
    layout->addWidget(button);
}

// The owner of a window: counts close requests and commands.
class Owner : public XEventHandler {
public:
    bool DoCommand(UInt32 command) override {
        commands.push_back(command);
        return true;
    }
    void TryToClose() override { ++closeRequests; }
    std::vector<UInt32> commands;
    int closeRequests = 0;
};

}  // namespace

TEST(ClassSetTest, AHandlerHearsOneTargetAndOutlivesClosingItselfInsideItsEvent) {
    platform::StartApplication();
    int alive = 0;
    QObject first;
    QObject second;
    auto* counter = new Counter(&alive, false);
    counter->WantEventTypes(&first, {QEvent::User});
    // A second call adds its event type but keeps the first target. Both events sent to the first
    // object are heard and the one sent to the second is not, which makes two.
    counter->WantEventTypes(&second, {static_cast<QEvent::Type>(QEvent::User + 1)});
    QEvent user(QEvent::User);
    QEvent next(static_cast<QEvent::Type>(QEvent::User + 1));
    QCoreApplication::sendEvent(&first, &user);
    QCoreApplication::sendEvent(&first, &next);
    QCoreApplication::sendEvent(&second, &next);
    EXPECT_EQ(counter->heard, 2);  // the second target was never watched
    EXPECT_TRUE(counter->seenCurrent);
    // The current event is only set while a handler runs and is cleared afterwards.
    EXPECT_EQ(counter->GetCurrentEvent(), nullptr);
    counter->Close();
    EXPECT_EQ(alive, 0);

    auto* closing = new Counter(&alive, true);
    closing->answer = false;
    closing->WantEventTypes(&first, {QEvent::User});
    EXPECT_FALSE(XEventHandler::TheEventHandler(closing, &user));  // the answer survives the object's end
    EXPECT_EQ(alive, 0);
    EXPECT_FALSE(XEventHandler::TheEventHandler(nullptr, &user));
}

TEST(ClassSetTest, ControlsReportTheirChangesAndReadTheirWords) {
    platform::StartApplication();
    // Declared before the window, which is given its address, so that it is destroyed after it.
    Owner owner;
    XWindow window(BuildControls, "Controls", &owner);
    XControl slider(window, CommandOfText("SLDR"), 0);
    XControl popUp(window, CommandOfText("POPU"), 0);
    XControl field(window, CommandOfText("TEXT"), 0);
    EXPECT_EQ(XControl::XControlForMacControl(slider.MacControl()), &slider);
    EXPECT_EQ(slider.ControlOwner(), &window);
    EXPECT_EQ(XWindow::XWindowForMacWindow(&window.MacWindow()), &window);
    // The window has a SLDR widget with number 0 but none with 9, and the constructor reports that
    // by throwing a long.
    EXPECT_THROW(XControl(window, CommandOfText("SLDR"), 9), long);

    Listener listener;
    slider.SetSliderChangeListener(&listener);
    slider.SetSliderChangeListener(nullptr);  // keeps the listener
    // A triggered action moves the slider as a user would, by one step: 0 to 1, then 1 to 2.
    static_cast<QSlider*>(slider.MacControl())->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    static_cast<QSlider*>(slider.MacControl())->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    slider.SetValue(7);  // the program's own change is not reported back to it
    EXPECT_EQ(listener.values, (std::vector<int>{1, 2}));

    Listener choices;
    popUp.SetControlValueChangeListener(&choices);
    auto* box = static_cast<QComboBox*>(popUp.MacControl());
    box->setCurrentIndex(2);
    // Setting the index in code does not emit activated, which Qt keeps for a choice by the user,
    // so the test emits it by hand. Values of a pop-up count from one: index 2 is reported as 3.
    emit box->activated(2);
    EXPECT_EQ(choices.values, (std::vector<int>{3}));
    // A value set from code reaches the listener of the value-changed event once; setting it again changes nothing.
    popUp.SetValue(1);
    popUp.SetValue(1);
    EXPECT_EQ(choices.values, (std::vector<int>{3, 1}));
    Listener heard;
    slider.SetControlValueChangeListener(&heard);
    slider.SetValue(4);
    // Unlike the slider change listener, which heard nothing of the 7 set earlier, this one is
    // also told of values set from code.
    EXPECT_EQ(heard.values, (std::vector<int>{4}));

    // The number must stand at the start of the text, and what follows it is ignored. Text without
    // one gives -1, which cannot be told apart from a typed -1.
    for (const auto& [text, number] : {std::pair{"42 apples", 42}, {"-7", -7}, {"apples 42", -1}, {"", -1}}) {
        field.SetText(text);
        EXPECT_EQ(field.GetTextAsInt(), number) << text;
    }
    slider.SetMinimum(2);
    slider.SetMaximum(5);
    slider.SetViewSize(3);
    EXPECT_EQ(slider.GetMinimum(), 2);
    EXPECT_EQ(slider.GetMaximum(), 5);
    EXPECT_EQ(slider.GetViewSize(), 3);

    XControl button(window, CommandOfText("BUTN"), 0);
    EXPECT_EQ(button.GetCommnad(), 0u);
    button.SetCommand(CommandOfText("play"));
    EXPECT_EQ(button.GetCommnad(), CommandOfText("play"));
    // The click sends the button's command to the window, which passes it on to its owner's
    // DoCommand.
    static_cast<QPushButton*>(button.MacControl())->click();
    EXPECT_EQ(owner.commands, (std::vector<UInt32>{CommandOfText("play")}));
}

TEST(ClassSetTest, TheCloseBoxAndTheCloseCommandAskTheOwnerAndNoOwnerLetsTheWindowGo) {
    platform::StartApplication();
    Owner owner;
    XWindow window(BuildControls, "Controls", &owner);
    QCloseEvent closeBox;
    // The window handles the event itself and leaves it unaccepted, so Qt keeps the window open
    // and the owner decides.
    EXPECT_TRUE(XEventHandler::TheEventHandler(&window, &closeBox));
    EXPECT_FALSE(closeBox.isAccepted());
    EXPECT_TRUE(window.SendCommand(kHICommandClose));
    EXPECT_EQ(owner.closeRequests, 2);
    // The close command turns into a close request in the window and never reaches DoCommand.
    EXPECT_TRUE(owner.commands.empty());

    XWindow orphan(BuildControls, "Controls", nullptr);
    QCloseEvent orphanBox;
    // With no owner to ask, both routes report the event as not handled, which leaves closing to
    // the default behaviour.
    EXPECT_FALSE(XEventHandler::TheEventHandler(&orphan, &orphanBox));
    EXPECT_FALSE(orphan.SendCommand(kHICommandClose));
}

TEST(ClassSetTest, BytesAreKeptAsDataAndOtherValuesAreNoHandle) {
    platform::StartApplication();
    XPreferences::SetAppPref("ClassSetTest.bytes", platform::Value(platform::Bytes{1, 2, 3}));
    XPreferences::SetAppPref("ClassSetTest.text", platform::Value(std::string("abc")));
    EXPECT_EQ(XPreferences::GetAppPrefHandle("ClassSetTest.bytes"), (platform::Bytes{1, 2, 3}));
    // A stored string is not converted to bytes; it gives the same empty result as a key that was
    // never set.
    EXPECT_FALSE(XPreferences::GetAppPrefHandle("ClassSetTest.text"));
    EXPECT_FALSE(XPreferences::GetAppPrefHandle("ClassSetTest.missing"));
}
