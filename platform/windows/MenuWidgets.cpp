/*
 * Builds the toolkit's menus from the plain Menu data and runs them until they close. Fill makes
 * one action per item, and a triggered action writes its place into a MenuSelection that the
 * caller owns. The bar is one widget on the full-screen window: DrawMenuBar marks it stale, and
 * PresentMenuBar creates, rebuilds, shows or hides it. A press on the bar is only reported as a
 * click; the menu opens when RunMenuBarWidget is called. Pop-ups are built for a single use.
 */
#include "platform/windows/MenuWidgets.h"

#include <QApplication>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

#include "platform/base/Immortal.h"
#include "platform/base/ScopeExit.h"
#include "platform/events/EventLoop.h"
#include "platform/events/Input.h"
#include "platform/graphics/Image.h"
#include "platform/windows/Application.h"
#include "platform/windows/Desktop.h"
#include "platform/windows/ToolkitKeys.h"
#include "platform/windows/WindowWidget.h"

namespace platform {
namespace {

constexpr Duration kFlashTime = FromTicks(4);

QString Label(const std::string& text) {
    // The toolkit takes a single "&" as the mark of an access key and a tab as the start of the
    // shortcut column, so "A&B" becomes "A&&B" and tabs become spaces.
    return QString::fromStdString(text).replace('&', "&&").replace('\t', ' ');
}

bool IsUsable(const Menu& menu) {
    const auto isChoice = [](const MenuItem& item) { return item.enabled && !item.IsSeparator(); };
    return menu.enabled && (!menu.autoDisable || std::ranges::any_of(menu.items, isChoice));
}

// A menu whose window, and the picture behind it, can be let go of while it is closed. A closed menu of the bar keeps
// them otherwise until the bar is next rebuilt: the picture is as big as the menu (some 850 KiB for the File menu),
// shared with the display.
class BarMenu : public QMenu {
public:
    BarMenu(const QString& title, QWidget* parent) : QMenu(title, parent) {}

    void Rest() {
        // Submenus are children of their parent menu, so the call passes down level by level. The
        // toolkit makes a new window when a menu is next shown.
        for (BarMenu* submenu : findChildren<BarMenu*>(Qt::FindDirectChildrenOnly)) submenu->Rest();
        destroy();
    }
};

// The actions keep a reference to `picked`, which must outlive the widget. Separators are numbered
// too, so that a place matches the item's position in Menu::items. Past kMaxMenuDepth an item with
// a submenu becomes an ordinary action, which ends menus that contain themselves.
void Fill(QMenu& widget, const Menu& menu, MenuSelection& picked, int depth = 0) {
    int number = 0;
    for (const MenuItem& item : menu.items) {
        const MenuSelection place{menu.id, ++number};
        const Menu* const submenu = depth < kMaxMenuDepth ? Menu::Find(item.submenuId) : nullptr;
        QAction* action = nullptr;
        if (item.IsSeparator()) {
            action = widget.addSeparator();
        } else if (submenu) {
            auto* const subwidget = new BarMenu(Label(item.text), &widget);
            widget.addMenu(subwidget);
            Fill(*subwidget, *submenu, picked, depth + 1);
            action = subwidget->menuAction();
        } else {
            // Text after the tab is only drawn, in the shortcut column; the key itself is handled
            // by ChooseMenuShortcut.
            const QString shortcut = item.key == Key::kNone ? "" : '\t' + ShortcutText(item.key, item.modifiers);
            action = widget.addAction(Label(item.text) + shortcut);
            action->setCheckable(item.checked);
            action->setChecked(item.checked);
            QObject::connect(action, &QAction::triggered, [&picked, place] { picked = place; });
        }
        if (item.bold) {
            QFont font = widget.font();
            font.setBold(true);
            action->setFont(font);
        }
        action->setEnabled(item.enabled && menu.enabled);
    }
}

// Paints the items' pictures over rows that are left blank, and scrolls when it is taller than the screen.
class PopUpWidget : public QMenu {
public:
    // mItems refers to the menu's own items and pairs them with the actions by index, so the menu
    // must live, and keep its number of items, as long as this widget. A picture 100 wide asks for
    // a menu of at least 100 + 2 * 28 = 156.
    PopUpWidget(QWidget* parent, const Menu& menu, MenuSelection& picked) : QMenu(parent), mItems(menu.items) {
        setCursor(Qt::ArrowCursor);
        Fill(*this, menu, picked);
        int width = menu.minimumWidth;
        bool hasPictures = false;
        for (int index = 0; index < std::ssize(mItems); ++index) {
            if (!mItems[index].picture) continue;
            hasPictures = true;
            actions()[index]->setText(" ");
            width = std::max(width, mItems[index].picture->GetSize().width + 2 * kPictureIndent);
        }
        setMinimumWidth(width);
        if (hasPictures)
            setStyleSheet("QMenu { menu-scrollable: 1 } QMenu::item { height: 32px } QMenu::scroller { height: 24px }");
    }

private:
    static constexpr int kPictureIndent = 28;
    static constexpr int kScrollerHeight = 24;

    // Without the strips of the arrows that say there is more.
    QRect ItemArea() const {
        // Rows scrolled off the top have negative positions. In a menu 600 high whose last row
        // ends at 800, the lowest 24 pixels belong to the arrow. The calls in paintEvent come
        // after the test for a picture, so there is at least one action.
        const bool moreAbove = actionGeometry(actions().front()).top() < 0;
        const bool moreBelow = actionGeometry(actions().back()).bottom() > height();
        return rect().adjusted(0, moreAbove ? kScrollerHeight : 0, 0, moreBelow ? -kScrollerHeight : 0);
    }

    void paintEvent(QPaintEvent* event) override {
        QMenu::paintEvent(event);
        QPainter painter(this);
        for (int index = 0; index < std::ssize(mItems); ++index) {
            const Image* const picture = mItems[index].picture.get();
            const QRect row = actionGeometry(actions()[index]);
            if (!picture || !ItemArea().contains(row.center())) continue;
            const Size size = picture->GetSize();
            // Borrows the picture's pixels for this one drawing. No line length is given, so the
            // rows must follow each other without gaps.
            const QImage image(reinterpret_cast<const uchar*>(&picture->View().At(0, 0)), size.width, size.height,
                               QImage::Format_ARGB32_Premultiplied);
            painter.setClipRect(row & ItemArea());
            // Centred in the row: a picture 20 high starts 6 below the top of a row of 32, and one
            // 40 high starts 4 above it and is clipped.
            painter.drawImage(row.left() + kPictureIndent, row.top() + (row.height() - size.height) / 2, image);
        }
    }

    const std::vector<MenuItem>& mItems;
};

void WaitForPopUpsToClose() {
    WaitUntil([] { return !QApplication::activePopupWidget(); });
}

// Reports a press to the program, and comes alive only when the program answers with Track.
class MenuBarWidget : public QMenuBar {
public:
    explicit MenuBarWidget(QWidget* parent) : QMenuBar(parent) {
        setCursor(Qt::ArrowCursor);
        // Keeps presses on the bar from reaching the full-screen window underneath as well.
        setAttribute(Qt::WA_NoMousePropagation);
    }

    bool IsTracking() const { return mTracking; }

    void Rebuild() {
        // Destroying the old menus also takes their actions off the bar, so the titles do not pile
        // up.
        mMenus.clear();
        for (const Menu* menu : MenuBarMenus()) {
            BarMenu& widget = *mMenus.emplace_back(std::make_unique<BarMenu>(Label(menu->title), this));
            addMenu(&widget);
            widget.menuAction()->setEnabled(IsUsable(*menu));
            Fill(widget, *menu, mPicked);
        }
    }

    // Rebuilds even when the bar is not stale, because the status handlers may just have changed
    // items. The press that led here was only reported, so a new one is made at `where`, in the
    // bar's own coordinates, to open the menu.
    MenuSelection Track(Point where) {
        Rebuild();
        mPicked = {};
        mTracking = true;
        // Runs however the wait ends: closes the menu, frees the menu windows, and returns the
        // focus to the full-screen window.
        const ScopeExit finish([this] {
            setActiveAction(nullptr);
            for (const auto& menu : mMenus) menu->Rest();
            mTracking = false;
            parentWidget()->setFocus();
        });
        const QPointF local(where.x, where.y);
        QMouseEvent press(QEvent::MouseButtonPress, local, mapToGlobal(local), Qt::LeftButton, Qt::LeftButton, {});
        QMenuBar::mousePressEvent(&press);
        WaitForPopUpsToClose();
        return mPicked;
    }

protected:
    void mousePressEvent(QMouseEvent* event) override {
        if (mTracking)
            QMenuBar::mousePressEvent(event);
        else
            input::ClickPart(nullptr, {event->pos().x(), event->pos().y()}, WindowPart::kMenuBar);
    }

    void mouseMoveEvent(QMouseEvent* event) override {
        if (mTracking) QMenuBar::mouseMoveEvent(event);
    }

private:
    std::vector<std::unique_ptr<BarMenu>> mMenus;
    MenuSelection mPicked;
    bool mTracking = false;
};

struct Bar {
    QPointer<MenuBarWidget> widget;  // Belongs to the full-screen window.
    bool stale = true;
};

}  // namespace

// Several changes in a row cost one rebuild, at the next PresentMenuBar.
void DrawMenuBar() {
    Immortal<Bar>().stale = true;
}

void desktop::PresentMenuBar() {
    auto& [widget, stale] = Immortal<Bar>();
    // A rebuild would destroy the menu that the user has open. The stale mark stays set for a
    // later call.
    if (widget && widget->IsTracking()) return;
    WindowWidget* const window = WindowWidget::FullScreen();
    if (!window || !IsMenuBarVisible() || MenuBarMenus().empty()) {
        if (widget) widget->hide();
        return;
    }
    // The bar is a child of its window and dies with it, which empties the QPointer. A different
    // full-screen window needs a new bar, and that one has no menus yet.
    if (!widget || widget->parentWidget() != window) {
        delete widget;
        widget = new MenuBarWidget(window);
        stale = true;
    }
    if (std::exchange(stale, false)) widget->Rebuild();
    if (widget->width() != window->width() || widget->isHidden()) {
        widget->setGeometry(0, 0, window->width(), kMenuBarHeight);
        widget->show();
    }
}

void FlashMenuTitle(int menuId) {
    desktop::PresentMenuBar();
    const QPointer<MenuBarWidget> widget = Immortal<Bar>().widget;
    const auto& menus = MenuBarMenus();
    const auto index = std::ranges::find(menus, menuId, &Menu::id) - menus.begin();
    // For an unknown id, the index equals the number of menus and so lies past the last title.
    if (!widget || widget->isHidden() || index >= widget->actions().size()) return;

    // Making the title active would open its menu, so a patch of colour goes over it.
    QWidget patch(widget);
    patch.setStyleSheet("background: rgba(255, 255, 255, 96); border-radius: 8px");
    patch.setGeometry(widget->actionGeometry(widget->actions()[index]));
    patch.show();
    // The patch goes when this function returns, so the delay is the time it can be seen.
    Delay(kFlashTime);
}

MenuSelection RunMenuBarWidget(Point where) {
    desktop::PresentMenuBar();
    MenuBarWidget* const widget = Immortal<Bar>().widget;
    return widget && !widget->isHidden() && !widget->IsTracking() ? widget->Track(where) : MenuSelection{};
}

// With a window under the point, the place is made local to it and mapped back by the toolkit, so
// the menu follows where the desktop really has the window. For bounds starting at (100, 50), the
// point (130, 90) becomes (30, 40).
MenuSelection RunPopUpWidget(const Menu& menu, Point where) {
    StartApplication();
    MenuSelection picked;
    const Window* const window = Window::At(where);
    QWidget* const parent = window ? window->Widget() : nullptr;
    const Point local = parent ? where - window->Bounds().TopLeft() : where;
    const QPoint place(local.x, local.y);

    // Declared after `picked`, so it is destroyed first and its actions do not outlive what they
    // write to.
    PopUpWidget widget(parent, menu, picked);
    widget.popup(parent ? parent->mapToGlobal(place) : place);
    WaitForPopUpsToClose();
    return picked;
}

}  // namespace platform
