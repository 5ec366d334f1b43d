// The three tabs that show their template either as a table or one record at a time.

#include "module/UNmTrasg/Controles.h"
#include "platform/runtime/Events.h"
#include "platform/ui/Application.h"

namespace {
enum TVIdxFront { vifForm, vifTable };
}

struct TFrmNmTrasg::Detalle {
    DataSet& Datos;
    QStackedWidget* Vistas;
    QWidget* Panel;
    QWidget* PrimerControl;
    TVorelaDBgrid* Tabla;
    TVNavegador* Navegador;
    QPushButton* Alternar;

    TVIdxFront IdxFront() const { return Vistas->currentWidget() == Panel ? vifForm : vifTable; }
    void MostrarVistaDetalle(TVIdxFront vista) const;
    void SeguirNavegador(TVNavegador::Buttons boton) const;
};

/// A pending change never survives the switch; in the record view it starts afresh.
void TFrmNmTrasg::Detalle::MostrarVistaDetalle(TVIdxFront vista) const
{
    const bool editando = Datos.IsEditing();
    const bool insertando = Datos.State() == DataSet::States::Insert;
    Datos.Cancel();
    Vistas->setCurrentWidget(vista == vifForm ? Panel : Tabla);
    Alternar->setText(vista == vifForm ? "Ver tabla" : "Ver registro");
    if (vista == vifTable || !editando)
        return;

    if (CanFocus(*PrimerControl))
        PrimerControl->setFocus();
    if (insertando)
        Datos.Append();
    else
        Datos.Edit();
}

void TFrmNmTrasg::Detalle::SeguirNavegador(TVNavegador::Buttons boton) const
{
    using enum TVNavegador::Buttons;
    if (boton == Insert || boton == Edit)
        MostrarVistaDetalle(vifForm);
    else if (boton == Delete || boton == Post || boton == Cancel)
        MostrarVistaDetalle(vifTable);
}

std::array<TFrmNmTrasg::Detalle, 3> TFrmNmTrasg::Detalles() const
{
    return {{
        {FDatos.CdsNmHocof, ui->StkHocof, ui->PnlHocof, ui->DBCCBNUM_CONC, ui->DBGrdHocof, ui->DBNvgNmHocof,
         ui->BtnTblFrmHocof},
        {FDatos.CdsNmDisev, ui->StkDisev, ui->PnlDisev, ui->DBEdtARB_SUCU, ui->DBGrid2, ui->DBNvgNmDisev,
         ui->BtnTblFrmDisev},
        {FDatos.CdsNmCuent, ui->StkCuent, ui->PnlCuent, ui->DBRGtip_enti, ui->DBGrid3, ui->VNavegador1,
         ui->BtnTblFrmCuent},
    }};
}

void TFrmNmTrasg::ConfigurarDetalles()
{
    for (const Detalle& detalle : Detalles()) {
        Connect(detalle.Tabla, &TVorelaDBgrid::DblClick, this,
                [detalle] { detalle.MostrarVistaDetalle(vifForm); });
        Connect(detalle.Navegador, &TVNavegador::Clicked, this,
                [detalle](TVNavegador::Buttons boton) { detalle.SeguirNavegador(boton); });
        Connect(detalle.Alternar, &QPushButton::clicked, this, [detalle] {
            detalle.MostrarVistaDetalle(detalle.IdxFront() == vifForm ? vifTable : vifForm);
        });
    }
}

void TFrmNmTrasg::MostrarTablas()
{
    for (const Detalle& detalle : Detalles())
        detalle.MostrarVistaDetalle(vifTable);
}
