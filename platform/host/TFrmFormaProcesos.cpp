/*
 * Builds the common frame of the process forms and keeps its company selector in step with the
 * session. The constructor makes and lays out the widgets; Create then connects, fills the
 * selector and makes the first switch through cmbEmpresaChange. Later switches start from the
 * user's choice and pass through CompanyChosen, which decides whether cmbEmpresaChange runs. The
 * current company is held in gStCodiEmpr and in the application's Tag, and the selector is set
 * back from gStCodiEmpr after each choice.
 */
#include "platform/host/TFrmFormaProcesos.h"

#include "platform/host/Session.h"
#include "platform/report/Report.h"
#include "platform/runtime/Events.h"
#include "platform/runtime/Format.h"
#include "platform/ui/Application.h"
#include "platform/ui/TVSDBQbe.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QMenuBar>

#include <algorithm>

namespace {

template <typename Control>
Control* Named(const char* name, QWidget* parent)
{
    auto* control = new Control(parent);
    control->setObjectName(name);
    return control;
}

QLayout* Header(QComboBox* companies)
{
    auto* label = new QLabel("&Empresa:");
    label->setBuddy(companies);
    auto* user = new QLabel("Usuario: " + gStCodiUsua);
    // Plain, so that a user code with a < in it is shown as it is and not read as markup.
    user->setTextFormat(Qt::PlainText);

    auto* header = new QHBoxLayout;
    header->addWidget(label);
    header->addWidget(companies);
    header->addStretch();
    header->addWidget(user);
    return header;
}

} // namespace

// Members are made in their declared order, which puts a parent before its children: MainMenu
// before MnuParametros, PnlOkCancel before BitBtnAcepta. A MaxThreads option of 0 or -4 becomes 1.
TFrmFormaProcesos::TFrmFormaProcesos()
    : Flag(gProcessOptions.Flag), MaxThreads(std::max<qint16>(1, gProcessOptions.MaxThreads)),
      MainMenu(Named<QMenuBar>("MainMenu", this)), MnuParametros(Named<QMenu>("MnuParametros", MainMenu)),
      cmbEmpresa(Named<QComboBox>("cmbEmpresa", this)), PnlCliente(Named<QWidget>("PnlCliente", this)),
      PnlOkCancel(Named<QWidget>("PnlOkCancel", this)), VSDBQbe1(Named<TVSDBQbe>("VSDBQbe1", PnlOkCancel)),
      BitBtnAcepta(Named<QPushButton>("BitBtnAcepta", PnlOkCancel))
{
    QryEmpresa.RemoteServer = &DCOMCnction;
    QryEmpresa.SetSQL(
        "SELECT COD_EMPR, NOM_EMPR, NIT_EMPR, PAI_EMPR, BMP_REPO FROM GN_EMPRE WHERE COD_EMPR = :COD_EMPR");

    MnuParametros->setTitle("&Parámetros");
    MainMenu->addMenu(MnuParametros)->setVisible(false);
    MnuParametros->installEventFilter(this);

    cmbEmpresa->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    cmbEmpresa->setFocusPolicy(Qt::StrongFocus);
    cmbEmpresa->installEventFilter(this);
    // The activated signal comes only from the user, even for the item already shown. Setting the
    // index in code does not send it, so filling or restoring the selector starts no switch.
    Connect(cmbEmpresa, &QComboBox::activated, this, [this] { CompanyChosen(); });

    BitBtnAcepta->setText("&Aceptar");
    auto* buttons = new QHBoxLayout(PnlOkCancel);
    buttons->setContentsMargins({});
    buttons->addStretch();
    buttons->addWidget(VSDBQbe1);
    buttons->addWidget(BitBtnAcepta);

    auto* frame = new QVBoxLayout(this);
    frame->setMenuBar(MainMenu);
    frame->addLayout(Header(cmbEmpresa));
    frame->addWidget(PnlCliente, 1);
    frame->addWidget(PnlOkCancel);
}

// Kept out of the constructor, where these virtual calls would not reach a descendant's overrides.
void TFrmFormaProcesos::Create()
{
    FormCreate();
    GnProceFormCreate();
}

void TFrmFormaProcesos::XqAsignarRptPreview(const QList<QObject*>& dataModules)
{
    for (const QObject* dataModule : dataModules)
        for (Report* report : dataModule->findChildren<Report*>())
            report->PreviewParent = this;
}

void TFrmFormaProcesos::FormCreate()
{
    TFrmCliAncestro::FormCreate();
    FillCompanies();
    cmbEmpresaChange();
}

void TFrmFormaProcesos::GnProceFormCreate()
{
    // The descendant's pages came later, which put them behind the buttons in the tab order.
    QWidget* previous = previousInFocusChain();
    // The form's previous widget is the last of its circular focus chain; each button is put
    // behind the one before it. Buttons nested deeper in the panel keep their place.
    for (QPushButton* button : PnlOkCancel->findChildren<QPushButton*>(Qt::FindDirectChildrenOnly))
        setTabOrder(std::exchange(previous, button), button);
}

void TFrmFormaProcesos::cmbEmpresaChange()
{
    const int company = cmbEmpresa->currentData().toInt();
    // Both are set before the query: if Open raises, they already name the new company, and the
    // selector then shows it too.
    Application().Tag = company;
    gStCodiEmpr = QString::number(company);

    QryEmpresa.Close();
    QryEmpresa.ParamByName("COD_EMPR").Value = company;
    QryEmpresa.Open();
}

void TFrmFormaProcesos::AddButton(QPushButton* button)
{
    PnlOkCancel->layout()->addWidget(button);
}

bool TFrmFormaProcesos::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (watched == MnuParametros && (type == QEvent::ActionAdded || type == QEvent::ActionChanged))
        MnuParametros->menuAction()->setVisible(!MnuParametros->isEmpty());
    // A switch discards the user's work: a turn of the wheel must not make one.
    return (watched == cmbEmpresa && type == QEvent::Wheel) || TFrmCliAncestro::eventFilter(watched, event);
}

void TFrmFormaProcesos::FillCompanies()
{
    SClientDataSet companies(nullptr, "QryEmpresas",
                             "SELECT COD_EMPR, NOM_EMPR FROM GN_EMPRE WHERE COD_EMPR <> 0 ORDER BY COD_EMPR");
    companies.RemoteServer = &DCOMCnction;
    for (companies.Open(); !companies.Eof(); companies.Next()) {
        const int code = companies["COD_EMPR"].AsInteger();
        cmbEmpresa->addItem(Format("%d - %s", code, companies["NOM_EMPR"].Trimmed()), code);
    }
    ShowCurrentCompany();
    // A code that is not in the list gives index -1, which clears the selection that adding the
    // first item had made.
    if (cmbEmpresa->currentIndex() < 0)
        throw Exception(Format("La empresa %s no existe.", gStCodiEmpr));
}

void TFrmFormaProcesos::ShowCurrentCompany()
{
    cmbEmpresa->setCurrentIndex(cmbEmpresa->findData(StrToInt(gStCodiEmpr)));
}

void TFrmFormaProcesos::CompanyChosen()
{
    const auto showOutcome = qScopeGuard([this] { ShowCurrentCompany(); });
    if (InNestedLoop() || (switched_ && cmbEmpresa->currentData().toInt() == Application().Tag))
        return;
    // Stays false when cmbEmpresaChange raises. With Tag already at 3, choosing 3 again then
    // repeats the switch instead of returning above.
    switched_ = false;
    cmbEmpresaChange();
    switched_ = true;
}
