// Keeping the templates in the user's own files, when the host launches the module with "CONFLOCAL".

#include "module/UNmTrasg/Controles.h"
#include "platform/runtime/Events.h"
#include "platform/ui/Prompts.h"

#include <QMenu>

namespace {

bool ConConfLocal()
{
    return TFrmNmTrasg::TieneParametro("CONFLOCAL");
}

} // namespace

void TFrmNmTrasg::ConfigurarConfLocal()
{
    const auto agregar = [this](const char* nombre, const QString& texto, void (TFrmNmTrasg::*click)()) {
        QAction* const opcion = MnuParametros->addAction(texto);
        opcion->setObjectName(nombre);
        Connect(opcion, &QAction::triggered, this, [this, click] {
            ExigirReposo();
            if (CommitFocusedEditor())
                (this->*click)();
        });
        return opcion;
    };
    ui->MniConfLocalOpen =
        agregar("MniConfLocalOpen", "Abrir Parámetros por contrato", &TFrmNmTrasg::MniConfLocalOpenClick);
    ui->MniConfLocalSave =
        agregar("MniConfLocalSave", "Guardar Parámetros por contrato", &TFrmNmTrasg::MniConfLocalSaveClick);
}

void TFrmNmTrasg::MostrarConfLocal(bool porContrato)
{
    for (QAction* opcion : {ui->MniConfLocalOpen, ui->MniConfLocalSave})
        opcion->setVisible(porContrato && ConConfLocal());
}

void TFrmNmTrasg::MniConfLocalOpenClick()
{
    if (FDatos.DatosEnCds() && !Confirm({.Text = "Se eliminará la parametrización actual. ¿Desea continuar?",
                                         .Caption = "Abrir parametrización",
                                         .Icon = Prompt::Warning}))
        return;
    FDatos.InicCdsProc(false, true);
    if (FDatos.DatosEnCds())
        ShowMessage("¡Parametrización cargada!");
}

void TFrmNmTrasg::MniConfLocalSaveClick()
{
    if (FDatos.DatosEnCds())
        FDatos.FinaCdsProc(false, true);
}

void TFrmNmTrasg::OfrecerGuardarPlantillas()
{
    const Prompt pregunta{.Text = "Ha seleccionado cancelar este proceso. \r\n"
                                  "La información que ha modificado podría no recuperarse.\r\n\r\n"
                                  "¿Desea guardar los parámetros por contrato?",
                          .Caption = "Sustitución patronal",
                          .Icon = Prompt::Question,
                          .OnTop = true};
    if (FDatos.DatosEnCds() && ConConfLocal() && Confirm(pregunta))
        FDatos.FinaCdsProc(false, true);
}
