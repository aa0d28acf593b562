/*
 * Builds the widgets of the music panel's main window in code and connects no signals itself:
 * names such as "BWSR:1" and four-letter commands such as "PLAY" are what mark each control.
 * BuildMusicPanelWindow stacks the rows from top to bottom, first the three source lists, then the
 * songs, the player, the import switches and the closing buttons. The helpers before it make the
 * lists and the icon buttons in one uniform way. The texts come from the bundle by key, apart from
 * the "#" column title.
 */
#include "plugins/MusicBrowserPanel/MusicPanelWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

#include "frameworks/QNDiAppsImport/XNib.h"
#include "plugins/MusicBrowserPanel/MusicBrowserPanel.h"

namespace {

// Titles and properties go by position: in the song list "NUMB" at index 3 belongs to the "#"
// column. The property sits in the header item under Qt::UserRole, so a column can be told by it
// and not by its shown title.
QTreeWidget* List(const char* name, const QStringList& titles, const QStringList& properties) {
    auto* list = NibControl(new QTreeWidget, name);
    list->setHeaderLabels(titles);
    for (int column = 0; column < properties.size(); ++column) {
        list->headerItem()->setData(column, Qt::UserRole, properties[column]);
    }
    return list;
}

// A button that shows its titles in turn and is never squeezed below the width of the longest of them: the row of
// the player is wider than a small screen leaves it, and a squeezed button cuts the end of its word.
class TitledIconButton : public QPushButton {
public:
    explicit TitledIconButton(QStringList titles) : mTitles(std::move(titles)) {
        if (!mTitles.isEmpty()) setText(mTitles.front());
    }

protected:
    // The style gives every button a least width of its own, which is what a full row squeezes it to.
    bool event(QEvent* event) override {
        // The base class goes first, so that its own handling of the change is done before the
        // widths are measured.
        const bool handled = QPushButton::event(event);
        const QEvent::Type type = event->type();
        if (type == QEvent::Polish || type == QEvent::FontChange || type == QEvent::StyleChange) {
            // sizeHint only knows the text now on the button, so each title is set in turn and the
            // shown one is put back afterwards.
            const QString shown = text();
            int widest = 0;
            for (const QString& title : mTitles) {
                setText(title);
                widest = std::max(widest, sizeHint().width());
            }
            setText(shown);
            // The minimum only grows: titles 80 and 64 wide make it at least 80, and a smaller
            // font later leaves it there. Without titles widest stays 0 and the minimum is
            // unchanged.
            setMinimumWidth(std::max(minimumWidth(), widest));
        }
        return handled;
    }

private:
    QStringList mTitles;
};

QPushButton* IconButton(const MusicBrowserPanelBundleID& bundle, const char* name, const char* command,
                        const char* icon, QStringList titles = {}) {
    auto* button = NibControl(new TitledIconButton(std::move(titles)), name, command);
    button->setIcon(QIcon(QString::fromStdString(bundle.bundle().ResourcePath(icon).string())));
    button->setIconSize(QSize(22, 22));
    // Push buttons in a QDialog are auto-default unless told otherwise, and Enter could then press
    // a player button.
    button->setAutoDefault(false);
    return button;
}

}  // namespace

void BuildMusicPanelWindow(QDialog& window, std::string_view name, const MusicBrowserPanelBundleID& bundle) {
    // Any other window name leaves the dialog untouched.
    if (name != "MainWindow") return;
    QVBoxLayout* layout = BeginPanelWindow(window, NibText(bundle, "WindowTitle"), NibText(bundle, "Heading"));

    auto* lists = new QHBoxLayout;
    auto* playlists = List("BWSR:0", {NibText(bundle, "Playlists")}, {"FLDR"});
    playlists->setIconSize(QSize(20, 20));
    lists->addWidget(playlists);
    lists->addWidget(List("BWSR:2", {NibText(bundle, "Artists")}, {"FLDR"}));
    lists->addWidget(List("BWSR:3", {NibText(bundle, "Albums")}, {"FLDR"}));
    // Height is shared 2 to 3 with the song list below, as far as size limits allow: of 500 pixels
    // these lists get about 200.
    layout->addLayout(lists, 2);

    auto* songs = List(
        "BWSR:1",
        {NibText(bundle, "Song"), NibText(bundle, "Artist"), NibText(bundle, "Album"), "#", NibText(bundle, "Time")},
        {"NAME", "ARTT", "ALBM", "NUMB", "TIME"});
    songs->setColumnWidth(0, 300);
    songs->setColumnWidth(1, 200);
    songs->setColumnWidth(2, 200);
    songs->setColumnWidth(3, 40);
    layout->addWidget(songs, 3);

    auto* player = new QHBoxLayout;
    // The photo panel's controller uses "PREV" for its preview switch, so a command code has to be
    // read together with its panel.
    player->addWidget(IconButton(bundle, "OPT :11", "PREV", "Previous.svg"));
    player->addWidget(
        IconButton(bundle, "OPT :0", "PLAY", "Play.svg", {NibText(bundle, "Listen"), NibText(bundle, "Stop")}));
    player->addWidget(IconButton(bundle, "OPT :12", "NEXT", "Next.svg"));
    auto* time = NibControl(new QLabel, "OPT :6");
    // Keeps the check box beside it from shifting while the time text is empty or narrower than 90
    // pixels.
    time->setMinimumWidth(90);
    player->addWidget(time);
    // Only the listening here goes round again: a song on the page always does.
    player->addWidget(NibControl(new QCheckBox(NibText(bundle, "Loop")), "OPT :10", "LOOP"));
    player->addSpacing(20);
    auto* test = NibControl(new QLabel(NibText(bundle, "UseLabel")), "OPT :7");
    player->addWidget(test);
    auto* entire = NibControl(new QRadioButton(NibText(bundle, "WholeSong")), "RANG:0");
    auto* custom = NibControl(new QRadioButton(NibText(bundle, "TheFirst")), "RANG:1");
    // Radio buttons under one parent exclude each other by default. With that off, checking one
    // does not clear the other, and both can be off, so each value has to be set on its own.
    entire->setAutoExclusive(false);
    custom->setAutoExclusive(false);
    player->addWidget(entire);
    player->addWidget(custom);
    auto* durations = NibControl(new QComboBox, "RANG:2");
    // The combo box index follows this order, from 0 for "5s" to 5 for "60s"; moving a key changes
    // what a given index means.
    for (const char* key : {"5s", "10s", "15s", "20s", "30s", "60s"}) durations->addItem(NibText(bundle, key));
    player->addWidget(durations);
    player->addStretch();
    layout->addLayout(player);

    auto* switches = new QHBoxLayout;
    switches->addWidget(NibControl(new QLabel(NibText(bundle, "ImportLabel")), "OPT :8"));
    switches->addWidget(NibControl(new QCheckBox(NibText(bundle, "Fade")), "OPT :9", "FADE"));
    switches->addWidget(NibControl(new QCheckBox(NibText(bundle, "AlsoKeep")), "OPT :1", "ATLT"));
    switches->addStretch();
    layout->addLayout(switches);

    AddPanelButtons(*layout, NibText(bundle, "OpenFolder"), "OiTu", NibText(bundle, "Cancel"),
                    NibText(bundle, "Choose"));
}
