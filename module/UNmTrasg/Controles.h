/*
 * Joins the generated classes of all the pages into one struct, so the form's bodies reach any
 * control through a single pointer. Each base brings its own setupUi, so a call must name its
 * base, as CrearControles does.
 */
#pragma once

// For the form's own bodies.

#include "forms/NmTrasg/ui_Conceptos.h"
#include "forms/NmTrasg/ui_Contrato.h"
#include "forms/NmTrasg/ui_Cuentas.h"
#include "forms/NmTrasg/ui_Distribucion.h"
#include "forms/NmTrasg/ui_Empleado.h"
#include "forms/NmTrasg/ui_Parametros.h"
#include "forms/NmTrasg/ui_Principal.h"
#include "module/DNmTrasg.h"
#include "module/UNmTrasg.h"

/// The controls of all the pages, by name. The form owns them.
struct TFrmNmTrasg::Controles : Ui::Principal,
                                Ui::Parametros,
                                Ui::Empleado,
                                Ui::Contrato,
                                Ui::Conceptos,
                                Ui::Distribucion,
                                Ui::Cuentas {
    // No setupUi fills these three; they stay null until the form's own code assigns them.
    QPushButton* BitBtnErrores = nullptr;
    QAction* MniConfLocalOpen = nullptr;
    QAction* MniConfLocalSave = nullptr;
};

// Every pointer in the list must be valid, since none is tested.
inline void Habilitar(std::initializer_list<QWidget*> controles, bool habilitar)
{
    for (QWidget* control : controles)
        control->setEnabled(habilitar);
}
