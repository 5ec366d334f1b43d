#pragma once

#include "platform/remote/SClientDataSet.h"

/// The six templates, by the table that each comes from.
enum class Plantilla { BiEmple, NmContr, NmDecon, NmHocof, NmDisev, NmCuent };

/// What the data module asks of the main form.
class IFrmNmTrasg {
public:
    virtual ~IFrmNmTrasg() = default;

    // The session

    /// DCOMCnction.
    virtual SDCOMConnection& Conexion() = 0;
    /// CdsTemporal. The data module hands it back closed, with no SQL and no filter.
    virtual SClientDataSet& ConsultaTemporal() = 0;
    /// ExecRemoteFunction.
    virtual int EjecutarFuncionRemota(const QString& nombre, const Variant& entrada, Variant& salida,
                                      QString& error) = 0;
    virtual DateTime BuscarFechaServidor() = 0;
    virtual QString CodUsua() const = 0;

    // What the form shows

    /// FFrmActive.
    virtual bool EstaActiva() const = 0;
    /// The caption of the form's messages.
    virtual QString Titulo() const = 0;
    /// The caption of the tab that shows a template.
    virtual QString TituloPestana(Plantilla plantilla) const = 0;

    // What the rules change on it

    virtual void SetUIProc(bool MostrarTabs) = 0;
    virtual void SetUITipCont(QChar TipCont, QChar TipCnfj) = 0;
    /// The group boxes gbxIndIceo and gbxIndCced, with all inside them.
    virtual void HabilitarIndIceo(bool habilitar) = 0;
    virtual void HabilitarIndCced(bool habilitar) = 0;
    /// lblModAlid and DBCmbModAlid.
    virtual void MostrarModalidad(bool visible) = 0;
    /// DBCcbClaCuen.
    virtual void HabilitarClaseCuenta(bool habilitar) = 0;
    /// Counts the population on tabRegistros, and enables the start button unless it is empty. Never throws.
    virtual void MostrarPoblacion(int registros) = 0;
    /// Brings the page of the cost distribution to the front.
    virtual void MostrarDistribucion() = 0;
    /// Loads the roots of the contract's tree (COD_ARBO, IDE_ARBO), in the destination company, into the
    /// tree control.
    virtual void MostrarArbol() = 0;
    /// Places the tree control on the contract's node (RMT_NIVE) in that tree, when it can take the focus.
    virtual void MostrarNodo() = 0;
};
