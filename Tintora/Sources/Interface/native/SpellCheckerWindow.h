#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

class QDialog;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace Tintora {

// The desktop window of a SpellCheckerDialog: a word, its guesses, a field for the replacement and four buttons.
class SpellCheckerWindow {
public:
    enum class Command { kChange, kIgnore, kLearn, kDone };

    explicit SpellCheckerWindow(bool canLearn);
    ~SpellCheckerWindow();

    void SetVisible(bool visible);
    void ShowWord(const std::u16string& word, const std::vector<std::u16string>& guesses,
                  const std::u16string& replacement);
    // Leaves only the Done button.
    void Finish();
    std::u16string GetReplacement() const;
    Command WaitForCommand();

private:
    QPushButton* MakeButton(const char* key, Command command);

    std::optional<Command> mCommand;
    std::unique_ptr<QDialog> mWindow;
    QLabel* mHeading = nullptr;
    QLabel* mWord = nullptr;
    QLineEdit* mReplacement = nullptr;
    QListWidget* mGuesses = nullptr;
    QPushButton* mChange = nullptr;
    QPushButton* mIgnore = nullptr;
    QPushButton* mLearn = nullptr;
    QPushButton* mDone = nullptr;
};

}  // namespace Tintora
