/*
 * Ties form controls to settings by tag. Each row added leaves a closure in mControls that shows a
 * setting's value, and updatePreferencesView runs them all; a change by the user goes the other
 * way, through the owner's change(). The check boxes and pop-ups listen to signals that Qt does
 * not send when code sets the control, so a refresh writes nothing back.
 */
#include "plugins/CRNPrefPanel/PreferencesPage.h"

#include <QCheckBox>
#include <QComboBox>

#include "plugins/CRNPrefPanel/CRNPrefPanel.h"

using platform::Value;

PreferencesPage::PreferencesPage(CRNPrefPanel& owner) : mOwner(owner), mForm(new QFormLayout(this)) {
    mForm->setVerticalSpacing(10);
}

void PreferencesPage::updatePreferencesView() {
    for (const auto& [tag, show] : mControls) show(mOwner.setting(tag));
}

void PreferencesPage::addRow(PreferenceTag tag, const QString& label, QWidget* control, Changed show) {
    control->setObjectName(QString::fromStdString(mOwner.keyOf(tag)));
    if (label.isEmpty())
        mForm->addRow(control);
    else
        mForm->addRow(label, control);
    mControls.emplace_back(tag, std::move(show));
}

QCheckBox* PreferencesPage::addCheckBox(PreferenceTag tag, const QString& title, std::function<void(bool)> action) {
    auto* const box = new QCheckBox(title);
    addRow(tag, {}, box, [box](const Value& value) {
        // A value of -1 gives a disabled, unchecked box, 0 an enabled, unchecked one and 1 an
        // enabled, checked one.
        box->setEnabled(value.AsInt() != -1);
        box->setChecked(value.AsInt() > 0);
    });
    if (!action) action = [this, tag](bool on) { mOwner.change(tag, int{on}); };
    connect(box, &QCheckBox::clicked, std::move(action));
    return box;
}

QComboBox* PreferencesPage::addPopUp(PreferenceTag tag, const QString& label, QComboBox* popUp) {
    if (!popUp) popUp = new QComboBox;
    popUp->setMaxVisibleItems(14);
    addRow(tag, label, popUp, [popUp](const Value& value) {
        const QVariant data =
            value.IsString() ? QVariant(QString::fromStdString(value.AsString())) : QVariant(value.AsInt());
        // A value that no item carries leaves the choice as it was. Callers add the items after
        // addPopUp returns, so the search has to wait for a refresh.
        if (const int index = popUp->findData(data); index >= 0) popUp->setCurrentIndex(index);
    });
    connect(popUp, &QComboBox::activated, [this, tag, popUp](int index) {
        const QVariant data = popUp->itemData(index);
        mOwner.change(tag,
                      data.typeId() == QMetaType::Int ? Value(data.toInt()) : Value(data.toString().toStdString()));
    });
    return popUp;
}

void PreferencesPage::addNumberPopUp(PreferenceTag tag, const QString& label, std::initializer_list<int> numbers) {
    QComboBox* const popUp = addPopUp(tag, label);
    for (const int number : numbers) popUp->addItem(QString::number(number), QString::number(number));
}
