#pragma once

#include <QFormLayout>
#include <QWidget>
#include <functional>

#include "platform/base/Value.h"

class CRNPrefPanel;
class QCheckBox;
class QComboBox;

// Controls know their setting by a tag; Resources/preferences.keyvalue gives each tag its key.
enum class PreferenceTag {
    kLastPage = 1,
    kMenuBarHiding = 101,
    kFontName,
    kFontSize,
    kSkipStartupMovie,
    kLoginless,
    kToolSounds = 201,
    kPlayAdded,
    kReadAloud,
    kSlideShowSounds = 301,
    kSlideShowReadAloud,
    kTransition,
    kTransitionSound,
    kInterval,
    kBackground,
    kCoaching = 401,
    kCoachingDelay,
    kHints,
    kSpokenHints,
    kSpokenHintsDelay,
    kReadAlerts,
    kAutomaticUpdates = 501,
    kManualUpdates,
};

// The table of the colours around the slides, among the lists that the panel asks of the program.
inline constexpr char kBackgroundColors[] = "BackgroundColors";

// One page of the panel: a column of controls that edit the panel's working copy of the preferences.
class PreferencesPage : public QWidget {
public:
    // By the name that Resources/preferences.inspector gives; null for an unknown one.
    static PreferencesPage* Make(const std::string& className, CRNPrefPanel& owner);

    explicit PreferencesPage(CRNPrefPanel& owner);

    // Called each time the page is shown, before its controls are set.
    virtual void updateWithOwner() {}
    // Sets every control from the working copy.
    void updatePreferencesView();
    // Only the update page shows that a check runs.
    virtual void _startProgressAnimation() {}
    virtual void _stopProgressAnimation() {}

protected:
    using Changed = std::function<void(const platform::Value&)>;

    // A stored -1 disables the box. A click writes the box's state, unless it has an action of its own.
    QCheckBox* addCheckBox(PreferenceTag tag, const QString& title, std::function<void(bool)> action = {});
    // The setting is the data of the chosen item. A pop-up of a kind of its own may be given.
    QComboBox* addPopUp(PreferenceTag tag, const QString& label, QComboBox* popUp = nullptr);
    // The setting is the title of the chosen item.
    void addNumberPopUp(PreferenceTag tag, const QString& label, std::initializer_list<int> numbers);
    void addRow(PreferenceTag tag, const QString& label, QWidget* control, Changed show);

    CRNPrefPanel& mOwner;
    QFormLayout* mForm = nullptr;

private:
    std::vector<std::pair<PreferenceTag, Changed>> mControls;
};
