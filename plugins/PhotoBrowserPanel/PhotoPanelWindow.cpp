#include "plugins/PhotoBrowserPanel/PhotoPanelWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "plugins/PhotoBrowserPanel/PhotoBrowserPanel.h"

namespace {

QString Text(const PhotoBrowserPanelBundleID& bundle, const char* key) {
    return QString::fromStdString(bundle.localizedString(key));
}

template <typename Widget>
Widget* Named(Widget* widget, const char* name, const char* command = nullptr) {
    widget->setObjectName(name);
    if (command) widget->setProperty("command", command);
    return widget;
}

}  // namespace

void BuildPhotoPanelWindow(QDialog& window, std::string_view name, const PhotoBrowserPanelBundleID& bundle) {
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

    auto* middle = new QHBoxLayout;
    auto* albums = Named(new QTreeWidget, "BWSR:0");
    albums->setHeaderLabels({Text(bundle, "Albums")});
    albums->headerItem()->setData(0, Qt::UserRole, "FLDR");
    albums->setIconSize(QSize(20, 20));
    albums->setFixedWidth(200);
    middle->addWidget(albums);

    auto* gridColumn = new QVBoxLayout;
    auto* grid = Named(new QWidget, "BWSR:1");
    grid->setMinimumSize(420, 360);
    gridColumn->addWidget(grid, 1);
    auto* zoom = new QHBoxLayout;
    auto* smaller = Named(new QToolButton, "OPT :7", "PMIN");
    smaller->setIcon(QIcon(QString::fromStdString(bundle.bundle().ResourcePath("ZoomMin.svg").string())));
    smaller->setToolTip(Text(bundle, "Smaller"));
    auto* slider = Named(new QSlider(Qt::Horizontal), "OPT :4");
    slider->setRange(2, 10);
    slider->setPageStep(1);
    auto* larger = Named(new QToolButton, "OPT :8", "PMAX");
    larger->setIcon(QIcon(QString::fromStdString(bundle.bundle().ResourcePath("ZoomMax.svg").string())));
    larger->setToolTip(Text(bundle, "Larger"));
    zoom->addStretch();
    zoom->addWidget(smaller);
    zoom->addWidget(slider);
    zoom->addWidget(larger);
    gridColumn->addLayout(zoom);
    middle->addLayout(gridColumn, 1);

    auto* previewColumn = new QVBoxLayout;
    auto* preview = Named(new QWidget, "OPT :6");
    preview->setFixedSize(280, 210);
    previewColumn->addWidget(preview);
    previewColumn->addWidget(Named(new QCheckBox(Text(bundle, "ShowOnPage")), "OPT :5", "PREV"));
    auto* choices = new QGridLayout;
    auto* importAs = Named(new QComboBox, "OPT :2");
    importAs->addItems({Text(bundle, "OntoPage"), Text(bundle, "AsBackground")});
    auto* importHow = Named(new QComboBox, "OPT :3");
    importHow->addItems({Text(bundle, "Stretch"), Text(bundle, "Fit"), Text(bundle, "OwnSize"), Text(bundle, "Tile")});
    choices->addWidget(new QLabel(Text(bundle, "PutIt")), 0, 0);
    choices->addWidget(importAs, 0, 1);
    choices->addWidget(new QLabel(Text(bundle, "HowBig")), 1, 0);
    choices->addWidget(importHow, 1, 1);
    previewColumn->addLayout(choices);
    previewColumn->addWidget(Named(new QCheckBox(Text(bundle, "AlsoKeep")), "OPT :1", "ATLT"));
    previewColumn->addStretch();
    middle->addLayout(previewColumn);
    layout->addLayout(middle, 1);

    auto* buttons = new QHBoxLayout;
    auto* open = Named(new QPushButton(Text(bundle, "OpenFolder")), "BUTN:2", "OiPh");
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
