/*
 * Lets the user pick a node of a tree by walking down from the top, one combo per level, in a
 * modal dialog. A single query, with company and tree set once, is opened again with another
 * parent at each choice and fills the next combo. EjecutarFrmNiveles owns both query and dialog
 * for one run and leaves the outcome in Aceptado and RmtNivel.
 */
#include "platform/ui/TVNivel.h"

#include "platform/remote/SClientDataSet.h"
#include "platform/runtime/Events.h"
#include "platform/runtime/Format.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/TVsCmbCodigo.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>

namespace {

// Sets the number of combos and also the highest level that can be required.
constexpr int Levels = 7;

constexpr const char* ChildrenSql = R"(
SELECT DISTINCT AN.RMT_ANIV, AN.COD_NIVE, NV.NOM_NIVE
  FROM GN_ANIVE AN, GN_NIVEL NV
 WHERE AN.COD_EMPR = NV.COD_EMPR AND AN.COD_ARBO = NV.COD_ARBO AND AN.IDE_ARBO = NV.IDE_ARBO
   AND AN.NUM_NIVE = NV.NUM_NIVE AND AN.COD_NIVE = NV.COD_NIVE AND AN.IDE_NIVE = NV.IDE_NIVE
   AND AN.COD_EMPR = :COD_EMPR AND AN.COD_ARBO = :COD_ARBO AND AN.IDE_ARBO = :IDE_ARBO
   AND AN.RMT_ANTE = :RMT_ANTE
 ORDER BY AN.COD_NIVE, AN.RMT_ANIV)";

// Closes the query first, so that it runs again with the new parent. Each choice has the node's
// RMT_ANIV as its code, which Node() later turns back into a number, and "code - name" as its
// text.
QList<Choice> ChildrenOf(SClientDataSet& query, qint32 parent)
{
    query.Close();
    query.ParamByName("RMT_ANTE").Value = parent;
    QList<Choice> children;
    for (query.Open(); !query.Eof(); query.Next())
        children << Choice{query["RMT_ANIV"].Trimmed(),
                           query["COD_NIVE"].Trimmed() + " - " + query["NOM_NIVE"].Trimmed()};
    return children;
}

class LevelDialog : public QDialog {
public:
    LevelDialog(QWidget* parent, SClientDataSet& children, int requiredLevel);

    /// The deepest one chosen; 0 for none.
    qint32 Node() const { return chosenLevel_ > 0 ? combos_[chosenLevel_ - 1]->Code().toInt() : 0; }

private:
    void Choose(int level);

    SClientDataSet& children_;
    const int requiredLevel_;
    // Levels 1 to this one are chosen; those below are empty, except that the next may offer
    // choices.
    int chosenLevel_ = 0;
    QList<TVsCmbCodigo*> combos_;
    QPushButton* accept_ = nullptr;
};

LevelDialog::LevelDialog(QWidget* parent, SClientDataSet& children, int requiredLevel)
    : QDialog(parent), children_(children), requiredLevel_(requiredLevel)
{
    setObjectName("FrmNiveles");
    setWindowTitle("Selección de niveles");
    setMinimumWidth(480);

    auto* form = new QFormLayout(this);
    form->addRow(
        new QLabel(Format("Elija la ubicación nivel por nivel, al menos hasta el nivel %d.", requiredLevel)));
    for (int level = 1; level <= Levels; ++level) {
        auto* combo = new TVsCmbCodigo;
        combo->setObjectName(Format("CmbNivel%d", level));
        // The activated signal comes from the user's choice alone, so refilling a combo in Choose
        // doesn't call Choose again.
        Connect(combo, &QComboBox::activated, this, [this, level] { Choose(level); });
        form->addRow(Format("Nivel &%d", level), combo);
        combos_ << combo;
    }

    auto* buttons = new QDialogButtonBox;
    accept_ = buttons->addButton("&Aceptar", QDialogButtonBox::AcceptRole);
    accept_->setObjectName("BtnAceptar");
    accept_->setDefault(true);
    buttons->addButton("&Cancelar", QDialogButtonBox::RejectRole)->setObjectName("BtnCancelar");
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    form->addRow(buttons);

    // With no level chosen Node() is 0, so the first combo lists the nodes whose parent is 0. This
    // needs all combos and the accept button to exist.
    Choose(0);
    combos_.first()->setFocus();
}

// Levels count from 1 and combos_ from 0, so index `level` is the combo below the chosen one.
// Choosing level 2 empties combos 3 to 7, then fills combo 3 with the children of the node in
// combo 2.
void LevelDialog::Choose(int level)
{
    // Set before anything else, since Node() reads it to find the parent for the next combo.
    chosenLevel_ = level;
    accept_->setEnabled(level >= requiredLevel_);
    for (TVsCmbCodigo* lower : combos_.mid(level)) {
        lower->SetChoices({});
        lower->setEnabled(false);
    }
    // Null after level 7, where nothing follows. A node without children leaves the next combo
    // disabled.
    if (TVsCmbCodigo* next = combos_.value(level)) {
        next->SetChoices(ChildrenOf(children_, Node()));
        next->setEnabled(next->count() > 0);
    }
}

} // namespace

TVNivel::TVNivel(QWidget* parent) : QPushButton("Elegir por &niveles...", parent) {}

void TVNivel::EjecutarFrmNiveles(int company, int tree, const QString& treeKind)
{
    // Cleared first, so that an exception on the way doesn't leave an earlier acceptance standing.
    Aceptado = false;
    // The types follow the order of the parameters in the SQL: company, tree, kind of tree,
    // parent.
    SClientDataSet children(nullptr, "QryNiveles", ChildrenSql,
                            {DataType::SmallInt, DataType::SmallInt, DataType::Text, DataType::Integer});
    children.RemoteServer = Servidor;
    children.ParamByName("COD_EMPR").Value = company;
    children.ParamByName("COD_ARBO").Value = tree;
    children.ParamByName("IDE_ARBO").Value = treeKind;

    // A required level of 0 becomes 1, and 9 becomes 7. The dialog keeps a reference to the query,
    // which must therefore outlive it.
    LevelDialog dialog(this, children, std::clamp(NivelCaptura, 1, Levels));
    Aceptado = ShowModal(dialog);
    RmtNivel = Aceptado ? dialog.Node() : 0;
}
