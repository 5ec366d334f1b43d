#pragma once

#include "platform/data/SDataSource.h"
#include "platform/host/TFrmCliAncestro.h"

class QComboBox;
class QMenu;
class QMenuBar;
class QPushButton;
class TVSDBQbe;

/// The frame of a process: a menu and the company selector on top, the process's own pages in the middle,
/// and the query bar and the start button below.
class TFrmFormaProcesos : public TFrmCliAncestro {
    Q_OBJECT

public:
    TFrmFormaProcesos();

    /// Runs the creation handlers, FormCreate and then GnProceFormCreate, once the object is whole.
    void Create();

    /// The caption of the form's messages.
    QString Title() const { return windowTitle(); }
    /// 1 offers the newer contributor types and the pension regime.
    const int Flag;
    /// Never below 1.
    const qint16 MaxThreads;

    /// Gives the report previews of these data modules this form as their parent window.
    void XqAsignarRptPreview(const QList<QObject*>& dataModules);

    /// The population grid's data source.
    SDataSource DtsFrm{this, "DtsFrm"};
    /// The current company's row: COD_EMPR, NOM_EMPR, NIT_EMPR, PAI_EMPR and BMP_REPO.
    SClientDataSet QryEmpresa{this, "QryEmpresa"};

    QMenuBar* const MainMenu;
    /// Shown while it has a visible item.
    QMenu* const MnuParametros;
    QComboBox* const cmbEmpresa;
    /// Empty and without a layout: the descendant sets up its pages in it.
    QWidget* const PnlCliente;
    QWidget* const PnlOkCancel;
    TVSDBQbe* const VSDBQbe1;
    QPushButton* const BitBtnAcepta;

protected:
    /// Connects, logs in, fills the company selector and runs the first company switch.
    void FormCreate() override;
    virtual void GnProceFormCreate();
    /// Makes the selected company the current one. A choice made in a NestedLoop is undone instead.
    virtual void cmbEmpresaChange();

    /// Adds a button at the right of the start button.
    void AddButton(QPushButton* button);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FillCompanies();
    void ShowCurrentCompany();
    void CompanyChosen();

    /// False after a switch that failed: the same company can then be chosen again.
    bool switched_ = true;
};
