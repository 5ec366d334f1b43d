#include "platform/ui/BoundRadioGroup.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QKeyEvent>
#include <QRadioButton>

namespace {

int IndexOf(const QList<Choice>& choices, const QString& code)
{
    const auto found = std::ranges::find(choices, code, &Choice::Code);
    return found == choices.end() ? -1 : int(found - choices.begin());
}

int ArrowStep(const QEvent& event)
{
    if (event.type() != QEvent::KeyPress)
        return 0;
    switch (static_cast<const QKeyEvent&>(event).key()) {
    case Qt::Key_Up:
    case Qt::Key_Left: return -1;
    case Qt::Key_Down:
    case Qt::Key_Right: return 1;
    default: return 0;
    }
}

} // namespace

BoundRadioGroup::BoundRadioGroup(QWidget* parent)
    : QGroupBox(parent), FieldControl(static_cast<QWidget&>(*this)), buttons_(new QButtonGroup(this))
{
    // Only a widget that takes the focus can be given a place in the tab order.
    setFocusPolicy(Qt::TabFocus);
    connect(buttons_, &QButtonGroup::idClicked, this, &BoundRadioGroup::Choose);
}

void BoundRadioGroup::SetChoices(const QList<Choice>& choices)
{
    qDeleteAll(buttons_->buttons());
    delete layout();
    choices_ = choices;

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(6, 4, 6, 4);
    grid->setVerticalSpacing(2);
    const int columns = std::max(1, property("columns").toInt());
    const int rows = (int(choices.size()) + columns - 1) / columns;

    setFocusPolicy(Qt::TabFocus);
    QWidget* previous = this;
    for (int index = 0; index < choices.size(); ++index) {
        auto* button = new QRadioButton(choices[index].Caption, this);
        button->installEventFilter(this);
        buttons_->addButton(button, index);
        grid->addWidget(button, index % rows, index / rows);
        setTabOrder(std::exchange(previous, button), button);
    }
    // From now on the group passes the focus on to its selected button.
    setFocusPolicy(Qt::NoFocus);
    ShowField();
}

void BoundRadioGroup::SetCaption(int index, const QString& caption)
{
    if (QAbstractButton* button = buttons_->button(index))
        button->setText(caption);
}

QRadioButton* BoundRadioGroup::Button(const QString& code) const
{
    return static_cast<QRadioButton*>(buttons_->button(IndexOf(choices_, code)));
}

void BoundRadioGroup::ShowField()
{
    const Field* field = BoundField();
    const int index = field && !field->IsNull() ? IndexOf(choices_, field->Trimmed()) : -1;

    // An exclusive group can't be left without a selection.
    buttons_->setExclusive(false);
    for (QAbstractButton* button : buttons_->buttons()) {
        button->setChecked(buttons_->id(button) == index);
        button->setFocusPolicy(buttons_->id(button) == std::max(index, 0) ? Qt::StrongFocus : Qt::ClickFocus);
    }
    buttons_->setExclusive(true);

    if (std::exchange(itemIndex_, index) != index)
        emit ValueShown();
}

void BoundRadioGroup::Choose(int index)
{
    if (Write(choices_[index].Code))
        emit Chosen();
}

// Qt's own arrow keys check the next button without clicking it.
bool BoundRadioGroup::eventFilter(QObject* watched, QEvent* event)
{
    const int step = ArrowStep(*event);
    if (step == 0)
        return QGroupBox::eventFilter(watched, event);

    const int count = int(choices_.size());
    const int index = (buttons_->id(static_cast<QAbstractButton*>(watched)) + step + count) % count;
    Choose(index);
    // Last, so that the arrows reach every item even when a choice moves the focus on.
    buttons_->button(index)->setFocus();
    return true;
}
