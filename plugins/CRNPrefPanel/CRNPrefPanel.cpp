/*
 * Builds the preferences window from the bundle's description and keeps a working copy of the
 * preferences in step with it. setPanelOptions fills the copy, and has to come before makeWindow
 * if the last used page is to open. Pages write through change, which maps a tag to its key and
 * refreshes the page shown. windowWillClose hands the copy back with the number of the button
 * pressed. While an update check runs, the window neither closes nor changes its page.
 */
#include "plugins/CRNPrefPanel/CRNPrefPanel.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QPainter>
#include <QPushButton>
#include <QShortcut>
#include <QStackedWidget>
#include <QSvgRenderer>
#include <QToolButton>
#include <algorithm>
#include <utility>

#include "platform/windows/Theme.h"

namespace {

using platform::Value;
namespace theme = platform::theme;

constexpr char kPreferencesKey[] = "CRNPreferences";
// The numbers handed back in the result. They run against QDialog's own codes, where Accepted is 1
// and Rejected 0.
enum Result { kOK = 0, kCancel = 1 };
constexpr int kIconSize = 40;

// Stays open while an update check runs.
class PreferencesWindow : public QDialog {
public:
    PreferencesWindow(QWidget* parent, const CRNPrefPanel& panel) : QDialog(parent), mPanel(panel) {
        setObjectName("Preferences");
        connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_W), this), &QShortcut::activated, this, &QWidget::close);
        setStyleSheet(QString("#Preferences { border: 3px solid %1; }"
                              "QToolButton { border: none; border-radius: 12px; padding: 6px; min-width: 84px; }")
                          .arg(QColor(theme::kNight).name()));
    }

    // Accept, reject, Escape and the close box all end here, so one test keeps the window open.
    void done(int code) override {
        if (!mPanel.isInUpdateMode()) QDialog::done(code);
    }

private:
    const CRNPrefPanel& mPanel;
};

}  // namespace

// Drawn at twice the size for sharp edges on any screen.
QPixmap CRNPrefPanel::image(std::string_view name, QSize size) const {
    QSvgRenderer picture(QString::fromStdString(mBundle.ResourcePath(name).string()));
    if (!picture.isValid()) return {};
    if (size.isEmpty()) size = picture.defaultSize();
    // A request for 40 x 40 gives 80 x 80 pixels, which the ratio of 2 has Qt lay out as 40 x 40.
    QPixmap image(2 * size);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    picture.render(&painter);
    image.setDevicePixelRatio(2);
    return image;
}

void CRNToolbarItem::setHighlighted(bool highlighted) {
    if (std::exchange(mIsHighlighted, highlighted) != highlighted) update();
}

void CRNToolbarItem::validate(const CRNPrefPanel& panel) {
    setEnabled(!panel.isInUpdateMode());
}

// The page shown is marked by a light shade with a fine frame, drawn under the icon and label.
void CRNToolbarItem::paintEvent(QPaintEvent* event) {
    if (mIsHighlighted) {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setBrush(QColor(0, 0, 0, 26));
        painter.setPen(QPen(QColor(0, 0, 0, 77), 0.5));
        painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 12, 12);
    }
    QToolButton::paintEvent(event);
}

extern "C" UPUniPanel* CreateCRNPrefPanel() {
    std::optional<platform::Bundle> bundle = platform::Bundle::Containing(kPreferencesKey);
    return bundle ? new CRNPrefPanel(std::move(*bundle)) : nullptr;
}

// mBundle is declared before mValueByKey and so is filled first; the table is read through the
// member because the parameter has been moved from.
CRNPrefPanel::CRNPrefPanel(platform::Bundle bundle)
    : mBundle(std::move(bundle)), mValueByKey(mBundle.ReadResource("preferences.keyvalue")) {}

void CRNPrefPanel::setPanelOptions(const Value& options) {
    setUserDefaults(options[kPreferencesKey]);
}

void CRNPrefPanel::setUserDefaults(const Value& preferences) {
    mUserDefaults = preferences;
    mUpdatesURLStr = mUserDefaults["CFBundleDownloadUrl"].AsString();
    mCrayoniaVersion = mUserDefaults["CrayoniaVersion"].AsString();
    if (PreferencesPage* page = currentPage()) page->updatePreferencesView();
}

std::string CRNPrefPanel::keyOf(PreferenceTag tag) const {
    // The table is keyed by the tag's number as text, so a tag of 7 is looked up as "7".
    return mValueByKey[std::to_string(static_cast<int>(tag))].AsString();
}

void CRNPrefPanel::change(PreferenceTag tag, const Value& value) {
    if (const std::string key = keyOf(tag); !key.empty()) mUserDefaults.Set(key, value);
    if (PreferencesPage* page = currentPage()) page->updatePreferencesView();
}

void CRNPrefPanel::onChangeUpdates(PreferenceTag tag, bool on) {
    // Any tag but kAutomaticUpdates switches the automatic box off, so only the two update tags
    // belong here. Switching one off leaves both off.
    change(tag == PreferenceTag::kAutomaticUpdates ? PreferenceTag::kManualUpdates : PreferenceTag::kAutomaticUpdates,
           0);
    change(tag, int{on});
}

Value CRNPrefPanel::option(const std::string& name) const {
    // The preferences win over the delegate. Its answer is not added to the working copy, so it is
    // asked for again at the next call and doesn't go back with the result.
    if (mUserDefaults.Contains(name) || !delegate()) return mUserDefaults[name];
    const Value answer = delegate()->requestPanelOptions(Value::Array{name});
    return answer[name];
}

PreferencesPage* CRNPrefPanel::currentPage() const {
    // Null before the window is made or while the stack is empty. The cast holds because
    // makeToolbar adds nothing but pages.
    return mMainView ? static_cast<PreferencesPage*>(mMainView->currentWidget()) : nullptr;
}

std::unique_ptr<QDialog> CRNPrefPanel::makeWindow(QWidget* parent) {
    const Value inspector = mBundle.ReadResource("preferences.inspector");
    auto dialog = std::make_unique<PreferencesWindow>(parent, *this);
    dialog->setWindowTitle(QString::fromStdString(inspector["DefaultInspectorTitle"].AsString()));
    // Has to exist before makeToolbar, which adds the pages to it and then opens one.
    mMainView = new QStackedWidget;
    auto* const column = new QVBoxLayout(dialog.get());
    column->setSizeConstraint(QLayout::SetFixedSize);
    column->addWidget(makeToolbar(inspector["Panels"]));
    column->addWidget(mMainView);
    column->addWidget(makeButtons(*dialog));
    return dialog;
}

// The pages in the order of their identifiers whatever their case, spread evenly by flexible spaces around them.
std::vector<std::string> CRNPrefPanel::toolbarItemIdentifiers(const Value& pages) {
    std::vector<std::string> identifiers;
    for (const auto& [identifier, description] : pages.AsDictionary()) identifiers.push_back(identifier);
    // Stable, so that names equal but for case keep the dictionary's order. Pages b and A end up
    // as space, A, space, b, space.
    std::ranges::stable_sort(identifiers, [](const std::string& a, const std::string& b) {
        return QString::fromStdString(a).compare(QString::fromStdString(b), Qt::CaseInsensitive) < 0;
    });
    std::vector<std::string> items;
    for (std::string& identifier : identifiers) {
        items.emplace_back(kFlexibleSpaceItemIdentifier);
        items.push_back(std::move(identifier));
    }
    items.emplace_back(kFlexibleSpaceItemIdentifier);
    return items;
}

QWidget* CRNPrefPanel::makeToolbar(const Value& pages) {
    auto* const toolbar = new QWidget;
    auto* const row = new QHBoxLayout(toolbar);
    const std::string lastActivePage = setting(PreferenceTag::kLastPage).AsString();
    CRNToolbarItem* first = nullptr;
    CRNToolbarItem* last = nullptr;
    for (const std::string& identifier : toolbarItemIdentifiers(pages)) {
        if (identifier == kFlexibleSpaceItemIdentifier) {
            row->addStretch();
            continue;
        }
        const Value& description = pages[identifier];
        PreferencesPage* const page = PreferencesPage::Make(description["PreferencesClass"].AsString(), *this);
        if (!page) continue;
        mMainView->addWidget(page);

        auto* const item = new CRNToolbarItem(identifier);
        item->setText(QString::fromStdString(description["PreferencesName"].AsString()));
        item->setIcon(image(description["PreferencesItemImage"].AsString(), {kIconSize, kIconSize}));
        item->setIconSize({kIconSize, kIconSize});
        item->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        row->addWidget(item);
        mToolbarItems.push_back(item);
        QObject::connect(item, &QToolButton::clicked, [this, item, page] { onSwitchProperties(*item, *page); });
        if (!first) first = item;
        if (identifier == lastActivePage) last = item;
    }
    // The page of last time, or else the first. A click takes the same way as the user's, so it
    // marks the item and fills the page.
    if (last || first) (last ? last : first)->click();
    return toolbar;
}

void CRNPrefPanel::onSwitchProperties(CRNToolbarItem& item, PreferencesPage& page) {
    if (isInUpdateMode()) return;
    for (CRNToolbarItem* other : mToolbarItems) other->setHighlighted(other == &item);
    // The selected identifier is empty at first, so the opening click gets past this even though
    // the stack already shows its first page.
    if (item.identifier() == mSelectedIdentifier) return;
    mSelectedIdentifier = item.identifier();
    mMainView->setCurrentWidget(&page);
    page.updateWithOwner();
    page.updatePreferencesView();
}

QWidget* CRNPrefPanel::makeButtons(QDialog& dialog) {
    auto* const buttons = new QWidget(&dialog);
    auto* const row = new QHBoxLayout(buttons);
    row->addStretch();
    for (const Result result : {kCancel, kOK}) {
        auto* const button = new QPushButton(result == kOK ? "OK" : "Cancel");
        (result == kOK ? mOkButton : mCancelButton) = button;
        row->addWidget(button);
        // In a dialog a push button is an auto default, and Cancel with the focus would take the
        // Return key from OK.
        button->setAutoDefault(false);
        button->setDefault(result == kOK);
        QObject::connect(button, &QPushButton::clicked, [this, &dialog, button, result] {
            // A number that is still being typed is taken when its field loses the focus.
            button->setFocus();
            // Cancel accepts too: windowWillClose tells the two apart by this number and ignores
            // the dialog's code.
            mResultNumber = result;
            dialog.accept();
        });
    }
    return buttons;
}

Value CRNPrefPanel::windowWillClose(int) {
    if (!mResultNumber) return Value::Dictionary();
    // Written before userDefaults is read below, so that the page is part of the result. Cancel
    // returns the edited copy as well, and its result of 1 is what tells the caller.
    change(PreferenceTag::kLastPage, mSelectedIdentifier);
    return Value::Dictionary{{kUPPanelResultKey, *mResultNumber}, {kPreferencesKey, userDefaults()}};
}
