/*
 * Builds a row of buttons from one table that gives each its caption, the dataset method it runs
 * and the test that enables it. Press runs the method on the open dataset and emits Clicked, while
 * the source's signals make EnableButtons repeat the tests. A value of Buttons is the index into
 * both the table and buttons_, so all three must keep the same order.
 */
#include "platform/ui/TVNavegador.h"

#include "platform/runtime/Events.h"
#include "platform/ui/BoundEdit.h"
#include "platform/ui/Prompts.h"

#include <QHBoxLayout>
#include <QStyle>
#include <QToolButton>

namespace {

// One button of the row. Possible takes a reference, so the dataset must be checked for null
// before the call.
struct Action {
    const char* Caption;
    void (DataSet::*Run)();
    bool (*Possible)(const DataSet&);
    /// A button without one shows its caption.
    std::optional<QStyle::StandardPixmap> Icon;
};

// Rows count from 1: with 3 rows, row 1 has no prior and, in HasNext, row 3 has no next.
bool HasPrior(const DataSet& data)
{
    return data.RecNo() > 1;
}
bool HasNext(const DataSet& data)
{
    return data.RecNo() < data.RowCount();
}
bool HasRow(const DataSet& data)
{
    return !data.IsEmpty();
}
bool IsEditing(const DataSet& data)
{
    return data.IsEditing();
}

/// In the order of TVNavegador::Buttons.
constexpr Action Actions[] = {
    {"Primero", &DataSet::First, HasPrior, QStyle::SP_MediaSkipBackward},
    {"Anterior", &DataSet::Prior, HasPrior, QStyle::SP_MediaSeekBackward},
    {"Siguiente", &DataSet::Next, HasNext, QStyle::SP_MediaSeekForward},
    {"Último", &DataSet::Last, HasNext, QStyle::SP_MediaSkipForward},
    {"Nuevo", &DataSet::Append, [](const DataSet&) { return true; }},
    {"Borrar", &DataSet::Delete, HasRow},
    {"Editar", &DataSet::Edit, [](const DataSet& data) { return HasRow(data) && !data.IsEditing(); }},
    {"Guardar", &DataSet::Post, IsEditing},
    {"Cancelar", &DataSet::Cancel, IsEditing},
};

} // namespace

TVNavegador::TVNavegador(QWidget* parent) : QWidget(parent), BoundControl(static_cast<QWidget&>(*this))
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins({});
    row->setSpacing(2);
    for (const Action& action : Actions) {
        auto* button = new QToolButton(this);
        button->setText(action.Caption);
        button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Minimum);
        if (action.Icon) {
            button->setIcon(style()->standardIcon(*action.Icon));
            button->setToolTip(action.Caption);
        }
        // The size is read before the button is added, so the first button gets 0 (First) and the
        // ninth 8 (Cancel).
        Connect(button, &QToolButton::clicked, this, [this, id = Buttons(buttons_.size())] { Press(id); });
        row->addWidget(button);
        buttons_ << button;
    }
    EnableButtons();
}

void TVNavegador::Bind(SDataSource& source)
{
    BoundControl::Bind(source);
    // Indices 0 to 3 move and stay; those from Insert on are hidden. The property is read at
    // binding, so setting it later hides nothing.
    if (property("movesOnly").toBool())
        for (QToolButton* button : buttons_.mid(Insert))
            button->hide();
    connect(&source, &SDataSource::StateChanged, this, &TVNavegador::EnableButtons);
    connect(&source, &SDataSource::DataChanged, this, &TVNavegador::EnableButtons);
    EnableButtons();
}

void TVNavegador::Press(Buttons button)
{
    // What is still being typed must reach the dataset before the method moves or posts; if it
    // can't be committed, the press is dropped.
    if (!CommitFocusedEditor())
        return;
    if (button == Delete && !Confirm({.Text = "¿Desea borrar el registro?", .Icon = Prompt::Question}))
        return;
    // Fetched after the question, because its dialog lets events run that may change which dataset
    // is open.
    if (DataSet* data = OpenData()) {
        std::invoke(Actions[button].Run, data);
        emit Clicked(button);
    }
}

void TVNavegador::EnableButtons()
{
    const DataSet* data = OpenData();
    // The loop takes Cancel as the last value; a button added after it would be passed over.
    for (int button = First; button <= Cancel; ++button)
        buttons_[button]->setEnabled(data && Actions[button].Possible(*data));
}
