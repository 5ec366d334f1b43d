// The query bar, and what the form says about the population.

#include "module/UNmTrasg/Controles.h"
#include "platform/runtime/Events.h"
#include "platform/ui/Application.h"
#include "platform/ui/TVSDBQbe.h"

void TFrmNmTrasg::ConfigurarPoblacion()
{
    DtsFrm.SetDataSet(&FDatos.QryNmSuspg);
    VSDBQbe1->SetDataset(&FDatos.QryNmSuspg);
    VSDBQbe1->setText("&Consultar población");
    VSDBQbe1->ExcludedFields = {FDatos.QryNmSuspg.COD_EMPR.Name};
    VSDBQbe1->FixedCondition = [] { return "S.COD_EMPR = " + SqlLiteral(Application().Tag); };
    VSDBQbe1->BeforeAsking = [this] {
        ExigirReposo();
        if (!FEmpresaPreparada)
            cmbEmpresaChange();
    };

    // Every query closes the population first, and one that fails leaves it so.
    Connect(&DtsFrm, &SDataSource::StateChanged, this, [this] {
        if (!FDatos.QryNmSuspg.Active())
            MostrarSinPoblacion();
    });
    Connect(&DtsNmContr, &SDataSource::RowsChanged, this, [this] { MostrarSiguientePaso(); });
    MostrarSinPoblacion();
}

void TFrmNmTrasg::MostrarPoblacion(int registros)
{
    PageControl::SetPageCaption(*ui->tabRegistros, "Registros a procesar: " + QString::number(registros));
    FConsultaVacia = registros == 0;
    HabilitarInicio(registros > 0);
}

void TFrmNmTrasg::MostrarSinPoblacion()
{
    PageControl::SetPageCaption(*ui->tabRegistros, "Registros a Procesar");
    FConsultaVacia = false;
    HabilitarInicio(false);
}

void TFrmNmTrasg::VaciarPoblacion()
{
    VSDBQbe1->Vquery(" AND 1 = 0");
    // Emptied on purpose, the grid asks for the next query instead of saying that one found nothing.
    FConsultaVacia = false;
    MostrarSiguientePaso();
}

void TFrmNmTrasg::HabilitarInicio(bool habilitar)
{
    BitBtnAcepta->setEnabled(habilitar);
    MostrarSiguientePaso();
}

void TFrmNmTrasg::MostrarSiguientePaso()
{
    const QString paso = SiguientePaso();
    ui->lblSiguientePaso->setText(paso);
    ui->lblSiguientePaso->setVisible(!paso.isEmpty());
}

QString TFrmNmTrasg::SiguientePaso() const
{
    if (FDatos.QryNmSuspg.IsEmpty() && FConsultaVacia)
        return VSDBQbe1->HasCriteria()
                   ? "Ninguna sustitución pendiente cumple los criterios de la consulta. Para quitarlos, pulse "
                     "«Consultar población» y luego «Limpiar»."
                   : "Esta empresa no tiene sustituciones pendientes.";
    if (FDatos.QryNmSuspg.IsEmpty())
        return "Pulse «Consultar población» para elegir los contratos que va a sustituir.";
    if (FDatos.PorContrato() && FDatos.CdsNmContr.IsEmpty())
        return "Pulse «Consultar población» para cargar los datos del contrato que va a sustituir.";
    if (!BitBtnAcepta->isEnabledTo(PnlOkCancel))
        return "Pulse de nuevo «Consultar población» para poder iniciar la sustitución.";
    return {};
}

void TFrmNmTrasg::ExigirReposo()
{
    if (InNestedLoop())
        throw Exception("Espere a que termine la operación en curso.");
}
