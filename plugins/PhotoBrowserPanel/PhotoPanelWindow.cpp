/*
 * Builds the photo panel's main window as plain Qt widgets: three columns side by side, with the
 * panel's buttons below them. Widgets that carry a choice or a view are tagged through NibControl,
 * some with a second four-character string, while labels and layouts stay untagged. No signal is
 * connected and no stored option is read here, so the window comes out in its widgets' default
 * state.
 */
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

#include "frameworks/QNDiAppsImport/XNib.h"
#include "plugins/PhotoBrowserPanel/PhotoBrowserPanel.h"

void BuildPhotoPanelWindow(QDialog& window, std::string_view name, const PhotoBrowserPanelBundleID& bundle) {
    // Any other name leaves the dialog untouched and reports nothing.
    if (name != "MainWindow") return;
    QVBoxLayout* layout = BeginPanelWindow(window, NibText(bundle, "WindowTitle"), NibText(bundle, "Heading"));

    auto* middle = new QHBoxLayout;
    // The part before the colon is four characters long, so the blank in "OPT " further down
    // belongs to the tag.
    auto* albums = NibControl(new QTreeWidget, "BWSR:0");
    albums->setHeaderLabels({NibText(bundle, "Albums")});
    albums->headerItem()->setData(0, Qt::UserRole, "FLDR");
    albums->setIconSize(QSize(20, 20));
    albums->setFixedWidth(200);
    middle->addWidget(albums);

    auto* gridColumn = new QVBoxLayout;
    auto* grid = NibControl(new QWidget, "BWSR:1");
    grid->setMinimumSize(420, 360);
    // The grid alone takes spare height in its column; the zoom row keeps its own.
    gridColumn->addWidget(grid, 1);
    auto* zoom = new QHBoxLayout;
    auto* smaller = NibControl(new QToolButton, "OPT :7", "PMIN");
    smaller->setIcon(QIcon(QString::fromStdString(bundle.bundle().ResourcePath("ZoomMin.svg").string())));
    smaller->setToolTip(NibText(bundle, "Smaller"));
    auto* slider = NibControl(new QSlider(Qt::Horizontal), "OPT :4");
    slider->setRange(2, 10);
    // Qt's default page step of 10 would jump from one end of this short range to the other.
    slider->setPageStep(1);
    auto* larger = NibControl(new QToolButton, "OPT :8", "PMAX");
    larger->setIcon(QIcon(QString::fromStdString(bundle.bundle().ResourcePath("ZoomMax.svg").string())));
    larger->setToolTip(NibText(bundle, "Larger"));
    zoom->addStretch();
    zoom->addWidget(smaller);
    zoom->addWidget(slider);
    zoom->addWidget(larger);
    gridColumn->addLayout(zoom);
    middle->addLayout(gridColumn, 1);

    auto* previewColumn = new QVBoxLayout;
    auto* preview = NibControl(new QWidget, "OPT :6");
    preview->setFixedSize(280, 210);
    previewColumn->addWidget(preview);
    previewColumn->addWidget(NibControl(new QCheckBox(NibText(bundle, "ShowOnPage")), "OPT :5", "PREV"));
    auto* choices = new QGridLayout;
    auto* importAs = NibControl(new QComboBox, "OPT :2");
    // A combo box reports its choice by position, here 0 for the page and 1 for the background, so
    // reordering the entries changes what an index means.
    importAs->addItems({NibText(bundle, "OntoPage"), NibText(bundle, "AsBackground")});
    auto* importHow = NibControl(new QComboBox, "OPT :3");
    importHow->addItems(
        {NibText(bundle, "Stretch"), NibText(bundle, "Fit"), NibText(bundle, "OwnSize"), NibText(bundle, "Tile")});
    choices->addWidget(new QLabel(NibText(bundle, "PutIt")), 0, 0);
    choices->addWidget(importAs, 0, 1);
    choices->addWidget(new QLabel(NibText(bundle, "HowBig")), 1, 0);
    choices->addWidget(importHow, 1, 1);
    previewColumn->addLayout(choices);
    previewColumn->addWidget(NibControl(new QCheckBox(NibText(bundle, "AlsoKeep")), "OPT :1", "ATLT"));
    previewColumn->addStretch();
    middle->addLayout(previewColumn);
    layout->addLayout(middle, 1);

    AddPanelButtons(*layout, NibText(bundle, "OpenFolder"), "OiPh", NibText(bundle, "Cancel"),
                    NibText(bundle, "Choose"));
}
