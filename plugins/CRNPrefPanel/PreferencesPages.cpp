/*
 * Builds the pages of the panel and picks one by class name in Make. The constructors add rows
 * through the helpers of PreferencesPage, which tie a control to its setting; a page writes its
 * own handler where one setting affects another or a control needs different signals. The font
 * list is filled late, from data the panel's delegate supplies, while the lists of transitions and
 * colours are read from the owner's options during construction. The update page hands its button
 * to the owner and is told by it when to animate.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QPushButton>
#include <QStylePainter>

#include "plugins/CRNPrefPanel/CRNPrefPanel.h"
#include "plugins/CRNPrefPanel/CRNProgressIndicator.h"
#include "plugins/CRNPrefPanel/NumberTextFormatter.h"
#include "plugins/CRNPrefPanel/PreferencesPage.h"

namespace {

using platform::Value;
using enum PreferenceTag;

QString TextOf(const Value& value) {
    return QString::fromStdString(value.AsString());
}

// Null unless the entry's pixels are all there.
QImage FontImage(const Value& entry) {
    const int width = entry["Image Width"].AsInt();
    const int height = entry["Image Height"].AsInt();
    const platform::Bytes& pixels = entry["Image Raw Data"].AsData();
    // Four bytes for each pixel, so a picture 10 wide and 8 high needs exactly 320. Starting the
    // product with a size_t keeps it from overflowing an int.
    if (width <= 0 || height <= 0 || pixels.size() != std::size_t{4} * width * height) return {};
    // The QImage built on the entry's bytes only borrows them. copy() gives the result pixels of
    // its own, so it can outlive the entry.
    return QImage(pixels.data(), width, height, width * 4, QImage::Format_RGBA8888_Premultiplied).copy();
}

// Seconds for each slide. What is typed is held to the formatter's rules; a number out of range is brought into it
// when the entry ends.
class IntervalField : public QDoubleSpinBox {
public:
    QValidator::State validate(QString& input, int& position) const override {
        if (!mFormatter.isPartialStringValid(input)) return QValidator::Invalid;
        const QValidator::State state = QDoubleSpinBox::validate(input, position);
        // Softening the verdict lets a number such as 75 stand while it is being typed; when the
        // entry ends, the correction mode turns it into 60.
        return state == QValidator::Invalid ? QValidator::Intermediate : state;
    }

private:
    // Four characters with one decimal: "60.0" fits, "100" does not.
    NumberTextFormatter mFormatter{4, 1};
};

// The font pop-up: it says when it is about to open, before its list is shown, and shows a family's picture at its own
// size from the left, clipped to the button's face.
class FontPopUpButtonCell : public QComboBox {
public:
    std::function<void()> willPopUp;

    void showPopup() override {
        if (willPopUp) willPopUp();
        QComboBox::showPopup();
    }

    // Where the picture of the chosen item goes, for a face of `bounds`.
    static QRect imageRectForBounds(QSize image, QSize bounds) {
        // The width leaves out a square at the right end, as wide as the face is high, and 12
        // more. A picture of 200 by 20 on a face of 180 by 30 lands at (9, 5) and keeps 180 - 30 -
        // 12 = 138 of its width.
        return {9, (bounds.height() - image.height()) / 2,
                std::min(image.width(), bounds.width() - bounds.height() - 12), image.height()};
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        QStyleOptionComboBox option;
        initStyleOption(&option);
        const QList<QSize> sizes = option.currentIcon.availableSizes();
        // Items with a title, or without a picture, are drawn the usual way. Font items have no
        // title, so they reach the code below.
        if (!option.currentText.isEmpty() || sizes.isEmpty()) return QComboBox::paintEvent(event);
        QStylePainter painter(this);
        painter.drawComplexControl(QStyle::CC_ComboBox, option);
        drawImageWithFrame(painter, option.currentIcon.pixmap(sizes.front()));
    }

private:
    void drawImageWithFrame(QPainter& painter, const QPixmap& image) {
        const QRect place = imageRectForBounds(image.deviceIndependentSize().toSize(), size());
        painter.save();
        painter.setClipRect(rect().adjusted(0, 3, 0, -4));
        // The source rectangle counts the pixmap's own pixels, hence the pixel ratio. A picture
        // wider than its place is cut off at the right, not shrunk.
        painter.drawPixmap(place.topLeft(), image, QRect({0, 0}, place.size() * image.devicePixelRatio()));
        painter.restore();
    }
};

class PreferencesGeneralPage : public PreferencesPage {
public:
    explicit PreferencesGeneralPage(CRNPrefPanel& owner) : PreferencesPage(owner) {
        addCheckBox(kMenuBarHiding, "Hide the menu bar (Ctrl+M brings it back)");
        addCheckBox(kSkipStartupMovie, "Skip the opening animation");
        addCheckBox(kLoginless, "Start without asking who is painting");
        mFontBox = new FontPopUpButtonCell;
        addPopUp(kFontName, "Letters for new text:", mFontBox);
        addNumberPopUp(kFontSize, "Size of the letters:", {12, 14, 18, 24, 28, 32, 36, 48, 72, 96});
    }

    // The program may have put the chosen family's picture among the preferences, to be shown at once; every family
    // is asked for when the pop-up first opens.
    void updateWithOwner() override {
        mFontBox->willPopUp = [this] { onPopup(); };
        // More than one item means that the full list has come already; it is kept, and so is the
        // choice in it.
        if (mFontBox->count() <= 1) updateFontPopUpWithData(mOwner.userDefaults());
    }

private:
    void onPopup() {
        // Removed before the request, so that opening the list again asks for nothing.
        // updateWithOwner puts the hook back when the page is next shown.
        mFontBox->willPopUp = nullptr;
        updateFontPopUp();
    }

    void updateFontPopUp() {
        if (UPPanelDelegate* const delegate = mOwner.delegate()) {
            const Value answer = delegate->requestPanelOptions(Value::Array{kFontDataArray});
            // A null answer must not get through, because the update clears the list before it
            // looks at the data.
            if (!answer.IsNull()) updateFontPopUpWithData(answer);
        }
    }

    // Each family with a picture becomes an item showing it. The family chosen before stays chosen when it is still
    // there.
    void updateFontPopUpWithData(const Value& data) {
        // Read before clear(), which would lose it. An empty list has no choice to keep, and the
        // invalid QVariant says so.
        const QVariant chosen = mFontBox->count() > 0 ? mFontBox->currentData() : QVariant();
        mFontBox->clear();
        if (data.IsNull()) return;
        for (const Value& font : data[kFontDataArray].AsArray()) {
            const QString name = TextOf(font["Font Name"]);
            const QImage image = FontImage(font);
            if (name.isEmpty() || image.isNull()) continue;
            mFontBox->addItem(QPixmap::fromImage(image), QString(), name);
            // Grows to the largest picture so far, but not beyond 240 by 32.
            mFontBox->setIconSize(mFontBox->iconSize().expandedTo(image.size()).boundedTo({240, 32}));
        }
        if (!chosen.isValid()) return;
        // The first item is the choice when the earlier family is gone.
        mFontBox->setCurrentIndex(0);
        if (const int index = mFontBox->findData(chosen); index >= 0) mFontBox->setCurrentIndex(index);
    }

    static constexpr char kFontDataArray[] = "Font Data Array";
    FontPopUpButtonCell* mFontBox = nullptr;
};

class PreferencesDrawingPage : public PreferencesPage {
public:
    explicit PreferencesDrawingPage(CRNPrefPanel& owner) : PreferencesPage(owner) {
        addCheckBox(kToolSounds, "Tools and buttons make sounds");
        addCheckBox(kPlayAdded, "Play the music and sounds on a picture");
        addCheckBox(kReadAloud, "Read the words on a picture aloud");
    }
};

class PreferencesSlideShowPage : public PreferencesPage {
public:
    explicit PreferencesSlideShowPage(CRNPrefPanel& owner) : PreferencesPage(owner) {
        addCheckBox(kSlideShowSounds, "Play the music and sounds of each slide");
        addCheckBox(kSlideShowReadAloud, "Read the words of each slide aloud");
        // The handler that addPopUp connected stores the transition, and the one connected below
        // then reads it back for the sound. Qt calls them in the order of connection, so this
        // pop-up has to be made first.
        QComboBox* const transition = addTransitionPopUp(kTransition, "Change between new slides:", "Transition Names");
        addTransitionPopUp(kTransitionSound, "Sound of the change:", "Transition Sound Names");
        // Each transition has the sound of the same number as its own.
        connect(transition, &QComboBox::activated,
                [this] { mOwner.change(kTransitionSound, mOwner.setting(kTransition)); });
        addIntervalField();
        addColorPopUp();
    }

private:
    static constexpr int kNoTransition = 30;

    QComboBox* addTransitionPopUp(PreferenceTag tag, const QString& label, const char* namesKey) {
        QComboBox* const popUp = addPopUp(tag, label);
        const Value names = mOwner.option(namesKey);
        // The names get the numbers 0 to 29 at most, so that none takes the 30 that means "None".
        for (int i = 0; i < kNoTransition && i < std::ssize(names.AsArray()); ++i)
            popUp->addItem(TextOf(names.At(i)), i);
        popUp->insertSeparator(popUp->count());
        popUp->addItem("None", kNoTransition);
        return popUp;
    }

    void addIntervalField() {
        auto* const field = new IntervalField;
        field->setDecimals(1);
        field->setRange(1, 60);
        field->setWrapping(true);
        // Without this, valueChanged would be sent for each key typed and half-typed numbers would
        // be stored.
        field->setKeyboardTracking(false);
        field->setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
        addRow(kInterval, "Seconds for each new slide:", field, [field](const Value& value) {
            // valueChanged is also sent when code sets the value; unblocked, a refresh would write
            // the setting back.
            const QSignalBlocker quiet(field);
            field->setValue(value.AsReal());
        });
        connect(field, &QDoubleSpinBox::valueChanged, [this](double seconds) { mOwner.change(kInterval, seconds); });
    }

    void addColorPopUp() {
        QComboBox* const popUp = addPopUp(kBackground, "Colour around the slides:");
        const Value colors = mOwner.option(kBackgroundColors);
        for (const Value& color : colors.AsArray()) {
            QPixmap swatch(popUp->iconSize());
            swatch.fill(QColor::fromRgb(static_cast<QRgb>(color["Color"].AsInt())));
            // The setting is the position in the table: count() is read before the item goes in,
            // which gives 0 for the first colour.
            popUp->addItem(swatch, TextOf(color["Name"]), popUp->count());
        }
    }
};

class PreferencesHelpPage : public PreferencesPage {
public:
    explicit PreferencesHelpPage(CRNPrefPanel& owner) : PreferencesPage(owner) {
        addCheckBox(kHints, "Show a hint when the pointer rests on a button");
        addCheckBox(kSpokenHints, "Say the hint aloud");
        addNumberPopUp(kSpokenHintsDelay, "Seconds before it is said:", {0, 1, 2, 3, 5, 10});
        addCheckBox(kCoaching, "Offer ideas when nothing is happening");
        addNumberPopUp(kCoachingDelay, "Seconds before an idea:", {15, 30, 45, 60, 120, 300});
        addCheckBox(kReadAlerts, "Read questions and warnings aloud");
    }
};

// Two check boxes act as one choice, and one button both starts and cancels a check. The button's
// title and the animation follow the owner's calls, not the click, so they also change back when a
// check ends by itself.
class PreferencesUpdatePage : public PreferencesPage {
public:
    explicit PreferencesUpdatePage(CRNPrefPanel& owner) : PreferencesPage(owner) {
        addCheckBox(kAutomaticUpdates, "Look for a newer Crayonia at each log-in",
                    [this](bool on) { _onChangeUpdates(kAutomaticUpdates, on); });
        addCheckBox(kManualUpdates, "Look only when I ask", [this](bool on) { _onChangeUpdates(kManualUpdates, on); });
        mCheckButton->setAutoDefault(false);
        mProgressIndicator->setObjectName("Chasing");
        mForm->addRow(mCheckButton, mProgressIndicator);
        connect(mCheckButton, &QPushButton::clicked, [this] { mOwner.onCheckNowUpdates(); });
        // Gives the button its first title. The qualified name shows that a virtual call in a
        // constructor stops at this class.
        PreferencesUpdatePage::_stopProgressAnimation();
    }

    void _startProgressAnimation() override {
        mCheckButton->setText("Cancel");
        mProgressIndicator->start();
    }

    void _stopProgressAnimation() override {
        mCheckButton->setText("Check Now");
        mProgressIndicator->stop();
    }

private:
    // The box switched on turns the other off. The one that is on stays on when clicked, so that one of the two always
    // says what happens.
    void _onChangeUpdates(PreferenceTag tag, bool on) {
        // A box clicked off has already lost its tick; showing the unchanged setting again brings
        // it back.
        if (on)
            mOwner.onChangeUpdates(tag, on);
        else
            updatePreferencesView();
    }

    QPushButton* mCheckButton = new QPushButton;
    // mOwner can be used here because the base class is built before these members.
    CRNProgressIndicator* mProgressIndicator = new CRNProgressIndicator(mOwner.image("Chasing.svg"));
};

}  // namespace

// The new page has no parent, so it belongs to the caller until it is put into a window.
PreferencesPage* PreferencesPage::Make(const std::string& className, CRNPrefPanel& owner) {
    if (className == "PreferencesGeneralPage") return new PreferencesGeneralPage(owner);
    if (className == "PreferencesDrawingPage") return new PreferencesDrawingPage(owner);
    if (className == "PreferencesSlideShowPage") return new PreferencesSlideShowPage(owner);
    if (className == "PreferencesHelpPage") return new PreferencesHelpPage(owner);
    if (className == "PreferencesUpdatePage") return new PreferencesUpdatePage(owner);
    return nullptr;
}
