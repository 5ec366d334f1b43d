/*
 * Lays out one line per searchable column, with an operator and one or two values, and turns the
 * lines into SQL conditions. AddColumn fills the grid before the dialog is shown, and the widgets
 * themselves hold the criteria: Row::Read and Row::Show move them out and in. On accept each row
 * goes through CriterionSql, and the dialog closes only when none of them raises. Rows keep the
 * address of their Field, so the fields must outlive the dialog.
 */
#include "platform/ui/CriteriaDialog.h"

#include "platform/runtime/Events.h"
#include "platform/runtime/Format.h"
#include "platform/ui/TVsCmbCodigo.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>

namespace {

/// In the order of Criterion::Operators.
constexpr const char* OperatorCaptions[] = {
    "igual a",           "distinto de", "menor que", "menor o igual que", "mayor que",
    "mayor o igual que", "entre",       "contiene",  "empieza por",       "termina en"};

constexpr int DialogWidth = 720;
constexpr int TallestList = 460;

QLineEdit* NewValueEdit(const Field& field, const QString& name)
{
    auto* edit = new QLineEdit;
    edit->setObjectName(name);
    // The hint follows the configured format with the Spanish letter for the year: dd/MM/yyyy is
    // shown as dd/mm/aaaa.
    if (field.Type.Kind == DataType::DateTime)
        edit->setPlaceholderText(Formats().ShortDateFormat.toLower().replace('y', 'a'));
    return edit;
}

} // namespace

CriteriaDialog::CriteriaDialog(QWidget* parent, bool anyCase)
    : QDialog(parent), anyCase_(anyCase), list_(new QScrollArea), grid_(new QGridLayout)
{
    setObjectName("CriteriaDialog");
    setWindowTitle("Criterios de consulta");

    list_->setWidgetResizable(true);
    list_->setFocusPolicy(Qt::NoFocus);
    list_->setWidget(new QWidget);
    auto* column = new QVBoxLayout(list_->widget());
    column->addLayout(grid_);
    // The stretch takes the spare height, so that a few rows stay together at the top.
    column->addStretch();
    grid_->setVerticalSpacing(3);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel("Escriba las condiciones que deben cumplir los registros. "
                                 "Sin condiciones se consultan todos."));
    layout->addWidget(list_);
    layout->addWidget(NewButtons());
}

QWidget* CriteriaDialog::NewButtons()
{
    auto* buttons = new QDialogButtonBox;
    const auto add = [&](const char* name, const char* caption, QDialogButtonBox::ButtonRole role) {
        QPushButton* button = buttons->addButton(caption, role);
        button->setObjectName(name);
        return button;
    };
    add("BtnConsultar", "&Consultar", QDialogButtonBox::AcceptRole)->setDefault(true);
    add("BtnCancelar", "Cancelar", QDialogButtonBox::RejectRole);
    // The reset role neither accepts nor rejects, so the dialog stays open with its rows emptied.
    connect(add("BtnLimpiar", "&Limpiar", QDialogButtonBox::ResetRole), &QPushButton::clicked, this, [this] {
        for (const Row& row : std::as_const(rows_))
            row.Show({});
    });
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    return buttons;
}

void CriteriaDialog::AddColumn(const Field& field, const QString& column, const Criterion& initial)
{
    // A field without operators gets no line, and so no entry in Criteria either.
    const QList<Criterion::Operators> operators = OperatorsFor(field);
    if (operators.isEmpty())
        return;

    const Row row{&field, column, new TVsCmbCodigo, NewValueEdit(field, field.Name),
                  NewValueEdit(field, field.Name + "_upper")};
    row.Operator->setObjectName(field.Name + "_operator");
    row.Operator->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // The operator travels as item data because a combo that offers only some of them has other
    // indexes: with just "igual a" and "entre", the second item has index 1 but operator 6.
    for (const Criterion::Operators each : operators)
        row.Operator->addItem(OperatorCaptions[each], int(each));

    auto* range = new QHBoxLayout;
    range->setSpacing(6);
    auto* conjunction = new QLabel("y");
    range->addWidget(row.Value);
    range->addWidget(conjunction);
    range->addWidget(row.UpperValue);
    auto* label = new QLabel(field.DisplayLabel);
    // Plain text keeps a caption that contains markup from being interpreted.
    label->setTextFormat(Qt::PlainText);
    row.Value->setAccessibleName(field.DisplayLabel);

    const int line = int(rows_.size());
    grid_->addWidget(label, line, 0);
    grid_->addWidget(row.Operator, line, 1);
    grid_->addLayout(range, line, 2);
    rows_ << row;

    // The row is captured by value, since the handler outlives this call; the copy points to the
    // same widgets.
    const auto showRange = [row, conjunction] {
        const bool between = row.Read().Operator == Criterion::Between;
        conjunction->setVisible(between);
        row.UpperValue->setVisible(between);
    };
    connect(row.Operator, &QComboBox::currentIndexChanged, this, showRange);
    // The combo selected its first item when it was filled, so showing a criterion with that
    // operator signals no change. The direct call to showRange covers that case.
    row.Show(initial);
    showRange();
    if (line == 0)
        row.Value->setFocus();
}

QSize CriteriaDialog::sizeHint() const
{
    // Replaces the scroll area's own height in the dialog's hint with that of its contents, up to
    // the limit where scrolling starts. If the dialog asks for 400, of which 192 for the list,
    // contents of 300 with a frame of 1 give 400 - 192 + 302 = 510; contents of 900 give 400 - 192
    // + 460 = 668.
    const int listHeight =
        std::min(list_->widget()->sizeHint().height() + 2 * list_->frameWidth(), TallestList);
    return {DialogWidth, QDialog::sizeHint().height() - list_->sizeHint().height() + listHeight};
}

QHash<QString, Criterion> CriteriaDialog::Criteria() const
{
    QHash<QString, Criterion> criteria;
    for (const Row& row : rows_)
        criteria.insert(row.Source->Name, row.Read());
    return criteria;
}

void CriteriaDialog::accept()
{
    // An earlier attempt may have stopped at a bad row, leaving the conditions of the rows before
    // it.
    conditions_.clear();
    for (const Row& row : std::as_const(rows_)) {
        if (!Guarded([&] { conditions_ << CriterionSql(row.Column, *row.Source, row.Read(), anyCase_); })) {
            list_->ensureWidgetVisible(row.Value);
            // The Tab reason makes the edit select its text, so that typing replaces the refused
            // value.
            row.Value->setFocus(Qt::TabFocusReason);
            return;
        }
    }
    // Empty conditions must go before Condition joins the list, or a blank row between two filled
    // ones would leave two ANDs in a row.
    conditions_.removeAll(QString());
    QDialog::accept();
}

Criterion CriteriaDialog::Row::Read() const
{
    return {Criterion::Operators(Operator->currentData().toInt()), Value->text(), UpperValue->text()};
}

void CriteriaDialog::Row::Show(const Criterion& criterion) const
{
    // An operator that the combo doesn't offer gives index -1: nothing is selected, and Read then
    // returns operator 0, "igual a".
    Operator->setCurrentIndex(Operator->findData(int(criterion.Operator)));
    Value->setText(criterion.Value);
    UpperValue->setText(criterion.UpperValue);
}
