// The kind of contract with the kind of its term, and the way it is carried out with its modality.

#include "module/DNmTrasg/TiposContrato.h"

#include "module/DNmTrasg/Reglas.h"

// 'A' and 'U' give 'S'; 'E', 'G' and 'X' give 'I'; whatever is left gives 'F', including 'N' and a
// blank, so callers deal with 'N' themselves.
QChar TipoContratoDe(QChar tipCnfj)
{
    if (QString("AU").contains(tipCnfj))
        return u'S';
    return QString("EGX").contains(tipCnfj) ? u'I' : u'F';
}

QChar TipoFijoAdmitido(QChar tipCont, QChar tipCnfj)
{
    // 'F' admits any term, 'I' only 'E', 'G' or 'X'. So 'I' with 'E' keeps 'E', while 'I' with
    // 'A', or 'S' with any term, gives 'N'.
    const bool admitido = tipCont == u'F' || (tipCont == u'I' && TipoContratoDe(tipCnfj) == u'I');
    return admitido ? tipCnfj : u'N';
}

void TDtmNmTrasg::EnlazarTiposContrato()
{
    CdsNmContr.TIP_CONT.OnValidate = [this] { CdsNmContrTIP_CONTValidate(); };
    CdsNmContr.TIP_CNFJ.OnValidate = [this] { CdsNmContrTIP_CNFJValidate(); };
    CdsNmContr.EJE_CONT.OnValidate = [this] { CdsNmContrEJE_CONTValidate(); };
    CdsNmContr.EJE_CONT.OnChange = [this] { CdsNmContrEJE_CONTChange(); };
    CdsNmContr.MOD_ALID.OnValidate = [this] { CdsNmContrMOD_ALIDValidate(); };
}

// Outside loading, the form's two radio groups keep the two kinds in step.

void TDtmNmTrasg::CdsNmContrTIP_CONTValidate()
{
    if (!FLlenarCDS)
        return;
    const QChar tipCont = LeerCaracter(CdsNmContr.TIP_CONT);
    const QChar tipCnfj = TipoFijoAdmitido(tipCont, LeerCaracter(CdsNmContr.TIP_CNFJ));
    // Written without validation, so that the rule of TIP_CNFJ does not run in answer to this one.
    if (tipCnfj == u'N')
        AsignarSinValidar(CdsNmContr.TIP_CNFJ, QString(tipCnfj));
    Forma().SetUITipCont(tipCont, tipCnfj);
}

void TDtmNmTrasg::CdsNmContrTIP_CNFJValidate()
{
    if (!FLlenarCDS)
        return;
    // The other rule may write 'N' into the blank term, as it does for contract kind 'I'. That is
    // why the term is read only afterwards, and why 'N' ends the method.
    if (EnBlanco(CdsNmContr.TIP_CNFJ))
        CdsNmContrTIP_CONTValidate();
    const QChar tipCnfj = LeerCaracter(CdsNmContr.TIP_CNFJ);
    if (tipCnfj == u'N')
        return;
    const QChar tipCont = TipoContratoDe(tipCnfj);
    // The term decides here and overwrites the contract kind; skipping validation keeps
    // CdsNmContrTIP_CONTValidate from judging the term again.
    AsignarSinValidar(CdsNmContr.TIP_CONT, QString(tipCont));
    Forma().SetUITipCont(tipCont, tipCnfj);
}

bool TDtmNmTrasg::EsTeletrabajo() const
{
    return CdsNmContr.EJE_CONT.AsString() == "T";
}

void TDtmNmTrasg::CdsNmContrEJE_CONTValidate() const
{
    if (!Codigos(Choices::EjecucionesContrato()).contains(CdsNmContr.EJE_CONT.AsString()))
        throw Exception("Valor No válido para Ejecución del Contrato ...");
}

void TDtmNmTrasg::CdsNmContrEJE_CONTChange()
{
    Forma().MostrarModalidad(EsTeletrabajo());
    // Each change of EJE_CONT discards the former modality: "T" starts again with "A", anything
    // else leaves Null.
    CdsNmContr.MOD_ALID.Set(EsTeletrabajo() ? Variant("A") : Null);
}

void TDtmNmTrasg::CdsNmContrMOD_ALIDValidate() const
{
    const Field& modalidad = CdsNmContr.MOD_ALID;
    // A blank modality passes, and outside telework no value is checked.
    if (EsTeletrabajo() && !EnBlanco(modalidad) &&
        !Codigos(Choices::ModalidadesTeletrabajo()).contains(modalidad.AsString()))
        throw Exception("Valor No valido para Modalidad ...");
}
