#include "plugins/MusicBrowserPanel/MusicPanelWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "plugins/MusicBrowserPanel/MusicBrowserPanel.h"

namespace {

QString Text(const MusicBrowserPanelBundleID& bundle, const char* key) {
    return QString::fromStdString(bundle.localizedString(key));
}

template <typename Widget>
Widget* Named(Widget* widget, const char* name, const char* command = nullptr) {
    widget->setObjectName(name);
    if (command) widget->setProperty("command", command);
    return widget;
}

QTreeWidget* List(const char* name, const QStringList& titles, const QStringList& properties) {
    auto* list = Named(new QTreeWidget, name);
    list->setHeaderLabels(titles);
    for (int column = 0; column < properties.size(); ++column) {
        list->headerItem()->setData(column, Qt::UserRole, properties[column]);
    }
    return list;
}

QPushButton* IconButton(const MusicBrowserPanelBundleID& bundle, const char* name, const char* command,
                        const char* icon, const QString& text) {
    auto* button = Named(new QPushButton(text), name, command);
    button->setIcon(QIcon(QString::fromStdString(bundle.bundle().ResourcePath(icon).string())));
    button->setIconSize(QSize(22, 22));
    button->setAutoDefault(false);
    return button;
}

}  // namespace

void BuildMusicPanelWindow(QDialog& window, std::string_view name, const MusicBrowserPanelBundleID& bundle) {
    if (name != "MainWindow") return;
    window.setWindowTitle(Text(bundle, "WindowTitle"));
    window.resize(980, 640);
    auto* layout = new QVBoxLayout(&window);
    auto* heading = new QLabel(Text(bundle, "Heading"));
    QFont big = heading->font();
    big.setPointSizeF(big.pointSizeF() > 0 ? big.pointSizeF() * 1.4 : 14);
    big.setBold(true);
    heading->setFont(big);
    layout->addWidget(heading);

    auto* lists = new QHBoxLayout;
    auto* playlists = List("BWSR:0", {Text(bundle, "Playlists")}, {"FLDR"});
    playlists->setIconSize(QSize(20, 20));
    lists->addWidget(playlists);
    lists->addWidget(List("BWSR:2", {Text(bundle, "Artists")}, {"FLDR"}));
    lists->addWidget(List("BWSR:3", {Text(bundle, "Albums")}, {"FLDR"}));
    layout->addLayout(lists, 2);

    auto* songs =
        List("BWSR:1", {Text(bundle, "Song"), Text(bundle, "Artist"), Text(bundle, "Album"), "#", Text(bundle, "Time")},
             {"NAME", "ARTT", "ALBM", "NUMB", "TIME"});
    songs->setColumnWidth(0, 300);
    songs->setColumnWidth(1, 200);
    songs->setColumnWidth(2, 200);
    songs->setColumnWidth(3, 40);
    layout->addWidget(songs, 3);

    auto* player = new QHBoxLayout;
    player->addWidget(IconButton(bundle, "OPT :11", "PREV", "Previous.svg", QString()));
    player->addWidget(IconButton(bundle, "OPT :0", "PLAY", "Play.svg", Text(bundle, "Listen")));
    player->addWidget(IconButton(bundle, "OPT :12", "NEXT", "Next.svg", QString()));
    auto* time = Named(new QLabel, "OPT :6");
    time->setMinimumWidth(90);
    player->addWidget(time);
    player->addSpacing(20);
    auto* test = Named(new QLabel(Text(bundle, "UseLabel")), "OPT :7");
    player->addWidget(test);
    auto* entire = Named(new QRadioButton(Text(bundle, "WholeSong")), "RANG:0");
    auto* custom = Named(new QRadioButton(Text(bundle, "TheFirst")), "RANG:1");
    entire->setAutoExclusive(false);
    custom->setAutoExclusive(false);
    player->addWidget(entire);
    player->addWidget(custom);
    auto* durations = Named(new QComboBox, "RANG:2");
    for (const char* key : {"5s", "10s", "15s", "20s", "30s", "60s"}) durations->addItem(Text(bundle, key));
    player->addWidget(durations);
    player->addStretch();
    layout->addLayout(player);

    auto* switches = new QHBoxLayout;
    switches->addWidget(Named(new QLabel(Text(bundle, "ImportLabel")), "OPT :8"));
    switches->addWidget(Named(new QCheckBox(Text(bundle, "Fade")), "OPT :9", "FADE"));
    switches->addWidget(Named(new QCheckBox(Text(bundle, "Loop")), "OPT :10", "LOOP"));
    switches->addWidget(Named(new QCheckBox(Text(bundle, "AlsoKeep")), "OPT :1", "ATLT"));
    switches->addStretch();
    layout->addLayout(switches);

    auto* buttons = new QHBoxLayout;
    auto* open = Named(new QPushButton(Text(bundle, "OpenFolder")), "BUTN:2", "OiTu");
    open->setIconSize(QSize(24, 24));
    open->setAutoDefault(false);
    buttons->addWidget(open);
    buttons->addWidget(Named(new QLabel, "iApp:0"));
    buttons->addStretch();
    auto* cancel = Named(new QPushButton(Text(bundle, "Cancel")), "BUTN:1", "not!");
    cancel->setAutoDefault(false);
    auto* ok = Named(new QPushButton(Text(bundle, "Choose")), "BUTN:0", "ok  ");
    ok->setDefault(true);
    buttons->addWidget(cancel);
    buttons->addWidget(ok);
    layout->addLayout(buttons);
}
