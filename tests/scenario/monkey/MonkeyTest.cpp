// A child who presses everything. MONKEY_SEED and MONKEY_MOVES choose another or a longer afternoon than CI's, and
// MONKEY_TRACE prints each move and each new screen. MONKEY_SECONDS ends the afternoon after that many seconds of the
// wall clock, and MONKEY_MEMORY names a file that the program's resident size, what it holds from
// its allocator and how often it has come to rest are written to every ten seconds of it, at its rest, for the long
// benchmark of memory. MONKEY_LOG names a file that gets a line, with the seconds since the samples began and the KiB
// that the program then holds from its allocator, for each change of what is in front, each menu choice, each file
// chosen in a way in, each thing added and each sheet printed, so that a step in the samples can be told by what the
// play did just before it. Whatever would leave the program, a sheet for the printer, a mail or another program, is
// caught and counted instead.

#include <QAbstractButton>
#include <QApplication>
#include <QColumnView>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QTreeWidget>
#include <QWidget>
#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <mutex>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <thread>

#include "Tintora/Sources/Interface/alerts/VDriverDialog.h"
#include "Tintora/Sources/Interface/dialogs/RDlgBase.h"
#include "Tintora/Sources/Interface/widgets/RHotSpotList.h"
#include "Tintora/application/RApplication.h"
#include "Tintora/document/objects/PageObjectTypes.h"
#include "Tintora/document/pages/RPage.h"
#include "Tintora/easel/frames/RFrameMaker.h"
#include "platform/audio/Speaker.h"
#include "platform/dialogs/FileDialog.h"
#include "platform/events/TestDriver.h"
#include "platform/graphics/PrintExtensionPane.h"
#include "platform/graphics/PrintSession.h"
#include "platform/system/Memory.h"
#include "platform/windows/Menu.h"
#include "tests/scenario/monkey/Afternoons.h"
#include "tests/scenario/monkey/Media.h"
#include "tests/scenario/picker/PickerSteps.h"
#include "tests/support/Programs.h"
#include "tests/support/scenario/Scenario.h"

namespace test {
namespace {

namespace fs = std::filesystem;
using platform::Key;
using platform::PrintSession;

int Setting(const char* variable, int fallback) {
    const char* const text = std::getenv(variable);
    return text ? std::atoi(text) : fallback;
}

// One line for each thing caught, "print", "mail" or "launch" and what it was, and "real" for anything that got past
// the stand-ins. The monkey adds the screens that it saw and its count of events.
class Logbook {
public:
    explicit Logbook(fs::path file) : mFile(std::move(file)) {}

    const fs::path& File() const { return mFile; }

    void Write(const std::string& line) const { std::ofstream(mFile, std::ios::app) << line << '\n'; }

    // The rest of each line that begins with `word`.
    std::vector<std::string> Lines(const std::string& word) const {
        std::vector<std::string> lines;
        std::ifstream file(mFile);
        for (std::string line; std::getline(file, line);)
            if (line.starts_with(word + ' ')) lines.push_back(line.substr(word.size() + 1));
        return lines;
    }

private:
    fs::path mFile;
};

// The lines of MONKEY_LOG, each after the seconds since `start` and the KiB held from the allocator, written at once so
// that the file can be read while the afternoon goes on. Without a file it writes nothing.
class Timeline {
public:
    Timeline(const char* file, std::chrono::steady_clock::time_point start) : mStart(start) {
        if (file) mOut.open(file, std::ios::trunc);
    }

    void Write(const std::string& line) {
        if (!mOut.is_open()) return;
        const auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - mStart).count();
        char at[48];
        std::snprintf(at, sizeof at, "%.1f %zu ", seconds, platform::HeapBytesInUse() / 1024);
        mOut << at << line << std::endl;
    }

private:
    std::chrono::steady_clock::time_point mStart;
    std::ofstream mOut;
};

// Programs of the same names as the ones that would reach a mail program, a browser, a file manager or the system,
// first on the search path. Each writes its attempt in the logbook and says that all went well. Behind them are
// trip wires for the browsers, mail programs and printing commands that a program of the desktop could hand on to.
void PutStandInsFirstOnPath(const fs::path& folder, const Logbook& logbook) {
    const std::string log = logbook.File().string();
    ASSERT_EQ(log.find('\''), std::string::npos);
    const auto write = [&](const std::string& name, const std::string& body) {
        WriteFile(folder / name, "#!/bin/sh\n" + body);
        fs::permissions(folder / name, fs::perms::owner_all);
    };
    write("xdg-email", "printf 'mail %s\\n' \"$*\" >> '" + log + "'\n");
    write("xdg-open", "printf 'launch %s\\n' \"$*\" >> '" + log + "'\n");
    write("udisksctl", "printf 'launch udisksctl %s\\n' \"$*\" >> '" + log + "'\n");
    // Folders have a viewer, so that the program offers to show them.
    write("xdg-mime", "echo files.desktop\n");
    for (const char* real : {"x-www-browser", "www-browser", "sensible-browser", "firefox", "firefox-esr", "chromium",
                             "thunderbird", "evolution", "mutt", "sendmail", "lp", "lpr", "gio", "kde-open"})
        write(real, std::string("printf 'real ") + real + " %s\\n' \"$*\" >> '" + log + "'\n");
    const char* const path = std::getenv("PATH");
    setenv("PATH", (folder.string() + (path ? std::string(":") + path : std::string())).c_str(), 1);
}

// What the child sees in front: the dialog on top, else the screen ("Easel", "Picker" and so on). The program's own
// dialogs go by their names, the toolkit's by their object names, titles or classes.
std::string WhatIsInFront() {
    if (const Tintora::VDriverDialog* alert = Tintora::VDriverDialog::GetFront())
        return alert->GetContents().hasProgressBar ? "Progress" : "Alert";
    if (platform::FileDialog::Front()) return "File dialog";
    if (const QWidget* window = QApplication::activeModalWidget()) {
        if (!window->objectName().isEmpty()) return window->objectName().toStdString();
        // The panels of the plug-ins are plain dialogs that only their titles tell apart.
        if (window->metaObject() == &QDialog::staticMetaObject) return window->windowTitle().toStdString();
        return window->metaObject()->className();
    }
    if (const Tintora::RDlgBase* dialog = Tintora::RDlgBase::GetFront(); dialog && dialog->IsOpen())
        return dialog->GetName().bytes();
    return ScreenName();
}

// The controls that lead to another screen. A child soon finds them, so the monkey presses them a little more often
// than the rest: this is what takes a short afternoon from the easel through the picker to a playing show.
const std::map<std::string, std::vector<std::string>> kWaysOut{
    {"Easel", {"Show"}}, {"Picker", {"Play", "Paint"}}, {"Login", {"Users.1", "OK"}}};
constexpr int kWayOutOdds = 12;

// The dialogs and panels that bring media in, by their titles, and the folders of the home where the child looks for
// what each takes. A child who has found them soon comes back to them, and sticks down what came in: a third of the
// menu choices are of their items and "Stick Down…".
struct WayIn {
    const char* title;
    std::vector<std::string> folders;
};
const std::vector<WayIn> kWaysIn{{"Add a Picture", {"Pictures/Holiday", "Pictures/Pets", "Documents"}},
                                 {"Import a Background", {"Pictures/Holiday", "Pictures/Pets"}},
                                 {"Import a Sound", {"Music/Sounds", "Music/Band", "Documents"}},
                                 {"Add a Movie", {"Documents"}},
                                 {"Add an Animation", {"Documents"}},
                                 {"Add a Photo", {}},
                                 {"Add Music", {}}};
constexpr int kWayInOdds = 3;

const WayIn* WayInOf(const std::string& title) {
    for (const WayIn& way : kWaysIn)
        if (title.ends_with(way.title)) return &way;
    return nullptr;
}

// What the page holds of each kind that comes in, counted as the child answers a way in and after. A picture comes in
// framed, to be moved before it is stuck down.
std::map<FourCC, std::size_t> CountObjectsOnThePage() {
    std::map<FourCC, std::size_t> counts;
    const Tintora::RApplication* const app = Tintora::FindApp();
    Tintora::RPage* const page = app ? app->GetCurrentPage() : nullptr;
    if (!page) return counts;
    const Tintora::RFrameMaker* const frames = Tintora::FindFrameMaker();
    const Tintora::RPageObject* const framed = frames ? frames->GetEditedObject() : nullptr;
    for (const FourCC type : {Tintora::kBitmapObject, Tintora::kMovableBitmapObject, Tintora::kFlashObject,
                              Tintora::kMovieObject, Tintora::kSoundObject}) {
        const std::vector<Tintora::RPageObject*> objects = page->GetData().GetExistingObjects(type);
        counts[type] = objects.size();
        if (framed && framed->GetType() == type && std::ranges::find(objects, framed) == objects.end()) ++counts[type];
    }
    return counts;
}

// What the logbook calls a thing that came onto the page, by its kind and the way it came in.
std::string AddedThing(FourCC type, const std::string& way) {
    if (type == Tintora::kMovieObject) return "a movie";
    if (type == Tintora::kFlashObject) return "an animation";
    if (type == Tintora::kSoundObject) return way == "Add Music" ? "a song" : "a sound";
    return way == "Add a Photo" ? "a photo" : "a picture";
}

void ClickInside(QWidget& widget, QPoint where) {
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent click(type, where, widget.mapToGlobal(QPointF(where)), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&widget, &click);
    }
}

class Monkey {
public:
    Monkey(unsigned seed, const Logbook& logbook, fs::path home, fs::path printed, Timeline* timeline = nullptr)
        : mDice(seed), mLogbook(logbook), mHome(std::move(home)), mPrinted(std::move(printed)), mTimeline(timeline) {
        CatchPrinting();
    }
    Monkey(const Monkey&) = delete;
    Monkey& operator=(const Monkey&) = delete;
    ~Monkey() {
        PrintSession::SetDialogAnswer({});
        mLogbook.Write("events " + std::to_string(mEvents));
    }

    void Move() {
        if (const std::string screen = WhatIsInFront(); !mScreens.contains(screen)) {
            mScreens.insert(screen);
            Trace("screen " + screen);
            mLogbook.Write("screen " + screen);
        }
        if (const std::string front = FrontAsTold(); front != mFront) {
            mFront = front;
            Tell("front " + front + " (" + std::to_string(mEvents) + " events)");
        }
        platform::AnswerNextPopUpMenu({});
        if (!IsScreenClear()) return AnswerWhatIsAsked();
        const int roll = Roll(100);
        if (roll < 40)
            PressSomething();
        else if (roll < 75)
            Scribble();
        else if (roll < 87)
            HitTheKeyboard();
        else if (roll < 94)
            ChooseFromAMenu();
        else
            Wait(std::chrono::milliseconds(Roll(1500)));
    }

private:
    int Roll(std::size_t sides) { return static_cast<int>(mDice() % sides); }

    template <typename Choices>
    auto OneOf(const Choices& choices) {
        return *(std::begin(choices) + Roll(std::size(choices)));
    }

    void CatchPrinting() {
        PrintSession::SetDialogAnswer([this](PrintSession& session) { return AnswerPrintDialog(session); });
    }

    // Now the toolkit's own dialog, which is then closed like any other; now no; now a few choices in the program's
    // pane, and yes, into a PDF file in the home instead of onto a printer.
    bool AnswerPrintDialog(PrintSession& session) {
        const int roll = Roll(3);
        Trace("print dialog " + std::to_string(roll));
        if (roll == 0) {
            // The answer is put back when the dialog has closed. A printer chosen there is noted, and swapped for a
            // file.
            PrintSession::SetDialogAnswer({});
            const bool accepted = session.Pane() ? session.RunDialog() : session.RunPageSetupDialog("Page Setup");
            CatchPrinting();
            if (accepted && session.Pane() && session.OutputFile().empty()) {
                mLogbook.Write("real printer");
                session.SendToPdfFile(NextPrintedFile());
            }
            return accepted;
        }
        if (roll == 1) return false;
        if (platform::PrintExtensionPane* const pane = session.Pane()) {
            namespace Command = platform::PrintPaneCommand;
            pane->Send(Command::kSetUp);
            for (int choices = Roll(3); choices > 0; --choices)
                pane->Send(OneOf(std::array{Command::kFitToPage, Command::kOneSheet, Command::kPoster2x2,
                                            Command::kPoster3x3, Command::kOneSlide, Command::kTwoSlides,
                                            Command::kFourSlides, Command::kSixSlides, Command::kTwentyFourSlides,
                                            Command::kPortrait, Command::kLandscape, Command::kMirror}));
            const fs::path file = NextPrintedFile();
            session.SendToPdfFile(file);
            mLogbook.Write("print " + file.filename().string());
            Tell("print " + file.filename().string());
        }
        return true;
    }

    fs::path NextPrintedFile() {
        fs::create_directories(mPrinted);
        return mPrinted / ("Sheets " + std::to_string(++mPrintJobs) + ".pdf");
    }

    Point Anywhere() { return {Roll(800), Roll(600)}; }

    platform::Modifiers AnyModifiers() {
        return Roll(4) > 0 ? 0
                           : OneOf(std::array{platform::kShiftKey, platform::kOptionKey, platform::kCommandKey,
                                              platform::kControlKey});
    }

    static void Trace(const std::string& move) {
        if (std::getenv("MONKEY_TRACE")) std::fprintf(stderr, "%s\n", move.c_str());
    }

    // A move that the timeline keeps too.
    void Tell(const std::string& move) {
        Trace(move);
        if (mTimeline) mTimeline->Write(move);
    }

    // What is in front, a file dialog with its title.
    static std::string FrontAsTold() {
        if (!Tintora::VDriverDialog::GetFront())
            if (const platform::FileDialog* dialog = platform::FileDialog::Front())
                return "File dialog " + dialog->GetTitle();
        return WhatIsInFront();
    }

    // An open menu of the menu bar, which a press on the bar opens, takes the pointer as a dialog does.
    static bool IsScreenClear() {
        return IsRunning() && AlertText().empty() && !platform::FileDialog::Front() &&
               !QApplication::activeModalWidget() && !QApplication::activePopupWidget();
    }

    // Half the time one of the open menu's items; then, or else, the menu closes, as a press beside it closes it.
    void AnswerOpenMenu(QWidget& popUp) {
        std::vector<QAction*> items;
        if (auto* menu = qobject_cast<QMenu*>(&popUp))
            for (QAction* action : menu->actions())
                if (action->isEnabled() && !action->isSeparator() && !action->menu() &&
                    !action->text().startsWith("Quit"))
                    items.push_back(action);
        if (!items.empty() && Roll(2) == 0) {
            QAction* const item = OneOf(items);
            Tell("menu bar " + item->text().toStdString());
            item->trigger();
        }
        popUp.close();
    }

    void AnswerWhatIsAsked() {
        Trace("answer " + AlertText());
        const WayIn* way = nullptr;
        if (const Tintora::VDriverDialog* alert = Tintora::VDriverDialog::GetFront()) {
            if (!alert->GetContents().buttons.empty()) Answer(OneOf(alert->GetContents().buttons));
        } else if (platform::FileDialog* dialog = platform::FileDialog::Front()) {
            way = WayInOf(dialog->GetTitle());
            if (way && Roll(4) > 0 && ChooseMedia(*dialog, *way)) {
            } else if (Roll(3) == 0 || !dialog->Choose(OneOf(std::array{"Sun", "Sun.crn", "Moon"}))) {
                dialog->Cancel();
            }
        } else if (QWidget* popUp = QApplication::activePopupWidget()) {
            AnswerOpenMenu(*popUp);
        } else if (QWidget* window = QApplication::activeModalWidget()) {
            way = WayInOf(window->windowTitle().toStdString());
            auto* panel = qobject_cast<QDialog*>(window);
            if (!way || !panel || Roll(4) == 0 || !AnswerWayIn(*panel, *way)) window->close();
        }
        ++mEvents;
        // A child who has said that it is done has ended the program, and with it the afternoon.
        if (!IsRunning()) return;
        const std::map<FourCC, std::size_t> before = way ? CountObjectsOnThePage() : std::map<FourCC, std::size_t>();
        Wait();
        if (way) NoteWhatCameIn(before, way->title);
    }

    void NoteWhatCameIn(const std::map<FourCC, std::size_t>& before, const std::string& way) {
        for (const auto& [type, count] : CountObjectsOnThePage()) {
            const auto earlier = before.find(type);
            if (earlier == before.end() || count <= earlier->second) continue;
            const std::string thing = AddedThing(type, way);
            Tell("added " + thing + " through " + way);
            if (mAdded.insert(thing).second) mLogbook.Write("added " + thing);
        }
    }

    // The files of the way's folders.
    std::vector<fs::path> MediaFor(const WayIn& way) {
        std::vector<fs::path> files;
        for (const std::string& folder : way.folders) {
            std::error_code error;
            for (const fs::directory_entry& entry : fs::directory_iterator(mHome / folder, error))
                if (entry.is_regular_file()) files.push_back(entry.path());
        }
        std::ranges::sort(files);
        return files;
    }

    // Goes to one of the way's folders and picks one of what the dialog lists there, as a child looking for the
    // picture of the cat would.
    bool ChooseMedia(platform::FileDialog& dialog, const WayIn& way) {
        if (way.folders.empty()) return false;
        dialog.GoTo(mHome / OneOf(way.folders));
        // The dialog lists a folder while it waits for the child.
        Wait();
        if (platform::FileDialog::Front() != &dialog) return false;
        std::vector<std::string> names = dialog.ListedNames();
        std::erase_if(names, [&](const std::string& name) { return fs::is_directory(dialog.GetFolder() / name); });
        if (names.empty()) return false;
        const std::string name = OneOf(names);
        Tell("choose " + name);
        return dialog.Choose(name);
    }

    // The movie and animation panel: a file of the way's folders, picked in its columns and added; else the photo and
    // music panels, where a few of the albums, photos, songs and choices are pressed before Add.
    bool AnswerWayIn(QDialog& panel, const WayIn& way) {
        if (panel.objectName() == "CRNOpenPanel") {
            // Of those that it shows.
            std::vector<fs::path> files = MediaFor(way);
            std::shuffle(files.begin(), files.end(), mDice);
            const OpenPanelColumns columns = OpenPanelColumnsOf(panel);
            const auto shown =
                std::ranges::find_if(files, [&](const fs::path& file) { return columns.IndexOf(file).isValid(); });
            if (shown == files.end()) return false;
            const QModelIndex item = columns.IndexOf(*shown);
            Tell("choose " + shown->filename().string());
            columns.columns->setCurrentIndex(item);
            QPushButton* add = panel.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Open);
            if (!add->isEnabled()) return false;
            add->click();
            return true;
        }
        for (int presses = Roll(5); presses > 0 && QApplication::activeModalWidget() == &panel; --presses) {
            PressInLibraryPanel(panel);
            Wait();
        }
        if (QApplication::activeModalWidget() != &panel) return true;
        auto* add = panel.findChild<QPushButton*>("BUTN:0");
        if (!add || !add->isEnabled()) return false;
        Trace("press Add");
        add->click();
        return true;
    }

    void PressInLibraryPanel(QDialog& panel) {
        std::vector<QWidget*> controls;
        for (QWidget* control : panel.findChildren<QWidget*>()) {
            const QString name = control->objectName();
            if (control->isVisible() && control->isEnabled() &&
                (name.startsWith("BWSR:") || name.startsWith("OPT :") || name.startsWith("RANG:")))
                controls.push_back(control);
        }
        if (controls.empty()) return;
        QWidget* const control = OneOf(controls);
        Trace("press " + control->objectName().toStdString());
        if (auto* list = qobject_cast<QTreeWidget*>(control)) {
            std::vector<QTreeWidgetItem*> rows;
            for (QTreeWidgetItemIterator it(list); *it; ++it) rows.push_back(*it);
            if (rows.empty()) return;
            QTreeWidgetItem* const row = OneOf(rows);
            list->scrollToItem(row);
            ClickInside(*list->viewport(), list->visualItemRect(row).center());
        } else if (auto* choices = qobject_cast<QComboBox*>(control)) {
            if (choices->count() == 0) return;
            const int index = Roll(static_cast<std::size_t>(choices->count()));
            choices->setCurrentIndex(index);
            choices->activated(index);
        } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
            button->click();
        } else {
            // The photos lie in rows from the top left of their grid.
            ClickInside(*control,
                        QPoint(Roll(std::max(1, control->width())), Roll(std::min(160, control->height() + 1))));
        }
    }

    void PressSomething() {
        if (Roll(kWayOutOdds) == 0)
            if (const std::optional<Point> way = WayOut()) return Stroke({*way}, AnyModifiers());
        // Of the few places looked at, one that has not been pressed yet, else the first that can be pressed.
        Point where = Anywhere();
        std::optional<Point> known;
        for (int tries = 0; tries < 20; ++tries, where = Anywhere()) {
            const Tintora::RHotSpotItem* const item = Tintora::RHotSpotList::FindAt(where);
            if (!item) continue;
            if (mPressed.insert(item->GetInfo().name).second) break;
            if (!known) known = where;
        }
        if (known && !Tintora::RHotSpotList::FindAt(where)) where = *known;
        if (CanClick("Bye") && BoundsOf("Bye").Contains(where)) return;
        Stroke({where}, AnyModifiers());
    }

    std::optional<Point> WayOut() {
        const auto ways = kWaysOut.find(WhatIsInFront());
        if (ways == kWaysOut.end()) return {};
        std::vector<Point> centres;
        for (const std::string& name : ways->second)
            if (CanClick(name)) centres.push_back(BoundsOf(name).Center());
        if (centres.empty()) return {};
        return OneOf(centres);
    }

    // Now and then from a strip onto the page, or off its edge.
    void Scribble() {
        std::vector<Point> path{Roll(4) == 0 ? Point{Roll(800), 510 + Roll(85)}
                                             : Point{112 + Roll(600), 48 + Roll(452)}};
        for (int legs = 1 + Roll(5); legs > 0; --legs)
            path.push_back(Roll(3) == 0 ? Anywhere() : path.back() + Point{Roll(61) - 30, Roll(61) - 30});
        Stroke(path, AnyModifiers());
    }

    void Stroke(const std::vector<Point>& path, platform::Modifiers modifiers) {
        Trace("stroke from " + std::to_string(path.front().x) + "," + std::to_string(path.front().y));
        MoveMouse(path.front(), modifiers);
        ++mEvents;
        if (!IsScreenClear()) return;
        PressMouse(path.front(), modifiers);
        ++mEvents;
        for (const Point point : path) {
            if (IsScreenClear()) {
                MoveMouse(point, modifiers);
                ++mEvents;
            }
            if (IsScreenClear() && Roll(15) == 0) HitTheKeyboard();
        }
        if (IsRunning()) {
            ReleaseMouse(modifiers);
            ++mEvents;
        }
    }

    void HitTheKeyboard() {
        const Key key = OneOf(std::array{Key::kA, Key::kZ, Key::kX, Key::kC, Key::kV, Key::k7, Key::kSpace,
                                         Key::kReturn, Key::kEscape, Key::kBackspace, Key::kDelete, Key::kTab,
                                         Key::kLeft, Key::kUp, Key::kRight, Key::kDown});
        Trace("key " + std::to_string(static_cast<int>(key)));
        PressKey(key, AnyModifiers());
        mEvents += 2;
    }

    // Submenus too, such as the photos and music and the recent pictures.
    static void AddItemsOf(const platform::Menu& menu, std::vector<std::string>& items) {
        for (const platform::MenuItem& item : menu.items) {
            if (!item.enabled || item.IsSeparator() || item.text.starts_with("Quit")) continue;
            if (item.submenuId == 0)
                items.push_back(item.text);
            else if (const platform::Menu* submenu = platform::Menu::Find(item.submenuId))
                AddItemsOf(*submenu, items);
        }
    }

    void ChooseFromAMenu() {
        std::vector<std::string> items;
        for (const platform::Menu* menu : platform::MenuBarMenus()) AddItemsOf(*menu, items);
        if (items.empty()) return;
        // Half the time one that has not been chosen yet, when there is one.
        std::vector<std::string> untried;
        std::ranges::copy_if(items, std::back_inserter(untried),
                             [this](const std::string& item) { return !mChosen.contains(item); });
        std::vector<std::string> waysIn;
        std::ranges::copy_if(items, std::back_inserter(waysIn),
                             [](const std::string& item) { return item.starts_with("Add ") || item == "Stick Down…"; });
        const std::string item = !waysIn.empty() && Roll(kWayInOdds) == 0
                                     ? OneOf(waysIn)
                                     : OneOf(untried.empty() || Roll(2) == 0 ? items : untried);
        mChosen.insert(item);
        Tell("menu " + item);
        platform::InjectMenuChoice(item);
        ++mEvents;
        Wait();
    }

    std::mt19937 mDice;
    const Logbook& mLogbook;
    fs::path mHome;
    fs::path mPrinted;
    int mPrintJobs = 0;
    Timeline* mTimeline;
    std::set<std::string> mScreens;
    std::string mFront;
    // What it has pressed and chosen, which it is more curious about than the rest.
    std::set<std::string> mPressed;
    std::set<std::string> mChosen;
    // What it has brought onto the page, as the logbook names it.
    std::set<std::string> mAdded;
    long mEvents = 0;
};

// A child's home on a later day: three pictures, and a slide show of them that Play in the picker plays.
void KeepASlideShow() {
    PaintAndKeep("Apple", 40);
    PaintAndKeep("Boat", 120);
    PaintAndKeep("Cloud", 200);
    Click("Show");
    PutIntoSlot(1, "Apple");
    PutIntoSlot(2, "Boat");
    PutIntoSlot(3, "Cloud");
    Click("Save");
    ChooseFile("Trip");
}

// While it lives, a line of the seconds since it began and the resident size in KiB, then its anonymous part (the heap,
// stacks) and the part that maps files (the code and data of libraries, paged in as they are first used), every ten
// seconds of the wall clock at the program's next rest, from a thread of its own, so that a long move does not delay a
// sample.
class MemorySampler {
public:
    MemorySampler(fs::path file, std::chrono::steady_clock::time_point start)
        : mFile(std::move(file)), mStart(start), mThread([this] { Sample(); }) {}
    MemorySampler(const MemorySampler&) = delete;
    MemorySampler& operator=(const MemorySampler&) = delete;
    ~MemorySampler() {
        {
            const std::lock_guard lock(mMutex);
            mDone = true;
        }
        mWake.notify_one();
        mThread.join();
    }

private:
    static std::string MemoryFigures() {
        std::map<std::string, std::string> figures;
        std::ifstream status("/proc/self/status");
        for (std::string line; std::getline(status, line);)
            if (const auto colon = line.find(':'); colon != std::string::npos)
                figures[line.substr(0, colon)] = std::to_string(std::atol(line.c_str() + colon + 1));
        // Then what the program holds from the allocator, and how often it has come to rest and handed its free
        // memory back: the resident size alone does not tell memory held from memory freed and kept.
        return figures["VmRSS"] + ' ' + figures["RssAnon"] + ' ' + figures["RssFile"] + ' ' +
               std::to_string(platform::HeapBytesInUse() / 1024) + ' ' +
               std::to_string(platform::TimesFreeMemoryReturned());
    }

    // Each sample waits for the program's next rest, up to the next ten seconds, and is read as the rest wakes it: a
    // sample read at a moment of the play comes amid a piece of work, whose freed temporaries stay resident until the
    // rest that ends it, some 2 to 17 MiB of the heap in most samples of the monkey's play. Its last figure tells
    // whether it came at rest, 1, or after 9.5 s without one or at the start, 0.
    void Sample() {
        std::ofstream out(mFile, std::ios::trunc);
        std::unique_lock lock(mMutex);
        for (auto next = mStart; !mDone; next += std::chrono::seconds(10)) {
            if (mWake.wait_until(lock, next, [this] { return mDone; })) break;
            lock.unlock();
            // The first sample is the program as it starts, read at once.
            const bool atRest =
                next != mStart && platform::WaitForFreeMemoryReturnedAfter(platform::TimesFreeMemoryReturned(),
                                                                           std::chrono::milliseconds(9500));
            const std::string figures = MemoryFigures();
            lock.lock();
            const auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - mStart).count();
            out << seconds << ' ' << figures << ' ' << (atRest ? 1 : 0) << std::endl;
        }
    }

    fs::path mFile;
    std::chrono::steady_clock::time_point mStart;
    std::mutex mMutex;
    std::condition_variable mWake;
    bool mDone = false;
    std::thread mThread;
};

class MonkeyPlay : public Scenario, public testing::WithParamInterface<int> {};

TEST_P(MonkeyPlay, TheProgramNeitherCrashesNorHangs) {
    const int seed = Setting("MONKEY_SEED", GetParam());
    // Only CI's own afternoons count towards the screens that the set reaches.
    const bool ofTheSet = !std::getenv("MONKEY_SEED") && !std::getenv("MONKEY_MOVES");
    if (ofTheSet) fs::remove(monkey::ScreensFileOf(seed));
    // Movies, animations, pictures, sounds and the photo and music libraries, for the child to add.
    ASSERT_EQ(monkey::MakeMedia(Home()), "");
    Run(KeepASlideShow);
    // Every other afternoon begins as the program does for a child who has not changed its preferences: the splash,
    // then the log-in.
    const bool fromTheStart = seed % 2 == 0;
    if (fromTheStart) {
        SetPreference("Skip Startup Movie", 0);
        SetPreference("Loginless", 0);
    }

    const Logbook logbook(Home() / "Caught.txt");
    const fs::path printed = Home() / "Printed";
    Run({.user = fromTheStart ? "" : "Mia"}, [&] {
        PutStandInsFirstOnPath(Home() / "Stand-ins", logbook);
        // No print server: the print dialog offers only a file.
        setenv("CUPS_SERVER", (Home() / "no print server").c_str(), 1);
        const auto start = std::chrono::steady_clock::now();
        Timeline timeline(std::getenv("MONKEY_LOG"), start);
        Monkey monkey(seed, logbook, Home(), printed, &timeline);
        std::optional<MemorySampler> sampler;
        if (const char* const samples = std::getenv("MONKEY_MEMORY")) sampler.emplace(samples, start);
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(Setting("MONKEY_SECONDS", 1 << 30));
        // The scenario keeps up to a minute of what the speaker played, some 21 MB, for a test to listen to; nobody
        // listens here, and the memory of a long afternoon is the program's alone, at every sample.
        platform::KeepHeardSound(false);
        for (int moves = Setting("MONKEY_MOVES", monkey::kMoves);
             moves > 0 && IsRunning() && std::chrono::steady_clock::now() < end; --moves)
            monkey.Move();
    });

    const std::vector<std::string> events = logbook.Lines("events");
    ASSERT_EQ(events.size(), 1U) << "The monkey's afternoon did not end.";
    std::map<std::string, std::size_t> caught;
    for (const char* what : {"print", "mail", "launch"}) caught[what] = logbook.Lines(what).size();
    std::size_t sheets = 0;
    if (fs::exists(printed))
        for ([[maybe_unused]] const fs::directory_entry& file : fs::directory_iterator(printed)) ++sheets;
    RecordProperty("events", events.front());
    RecordProperty("print jobs", std::to_string(caught["print"]));
    RecordProperty("mails", std::to_string(caught["mail"]));
    RecordProperty("launches", std::to_string(caught["launch"]));
    std::fprintf(stderr,
                 "The monkey of seed %d made %s events on the screens %s. It added %s. It printed %zu times into %zu "
                 "files, sent %zu mails and launched %zu programs, all caught.\n",
                 seed, events.front().c_str(), monkey::Joined(logbook.Lines("screen")).c_str(),
                 monkey::Joined(logbook.Lines("added")).c_str(), caught["print"], sheets, caught["mail"],
                 caught["launch"]);
    EXPECT_THAT(logbook.Lines("real"), testing::IsEmpty()) << "A printer, mail program or browser was reached.";
    if (ofTheSet && !HasFailure()) {
        fs::create_directories(monkey::ScreensFileOf(seed).parent_path());
        std::ofstream file(monkey::ScreensFileOf(seed));
        for (const std::string& screen : logbook.Lines("screen")) file << screen << '\n';
        for (const std::string& thing : logbook.Lines("added")) file << monkey::kAdded << thing << '\n';
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, MonkeyPlay, testing::ValuesIn(monkey::kSeeds));

// The monkey answers "All done painting?" as a child would, now Cancel, now Quit: a quit ends the afternoon there, and
// is no failure of the program's.
TEST_F(Scenario, AMonkeyThatQuitsEndsItsAfternoon) {
    const Logbook logbook(Home() / "Caught.txt");
    Run([&] {
        Monkey monkey(1, logbook, Home(), Home() / "Printed");
        for (int asked = 0; asked < 20 && IsRunning(); ++asked) {
            Click("Bye");
            ASSERT_THAT(AlertText(), testing::HasSubstr("All done"));
            monkey.Move();
        }
        EXPECT_FALSE(IsRunning());
    });
    EXPECT_EQ(logbook.Lines("events").size(), 1U);
}

}  // namespace
}  // namespace test
