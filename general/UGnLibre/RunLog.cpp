/*
 * Writes the error log of a run to GN_DLOGE. InicLog or InicLogCache comes first: they set the
 * company, session, user, program and thread that identify the run, and InicLog prepares SQL for
 * the database driver. Each message then passes through GrabarLinea, which either writes it at
 * once, adding to the run's existing row, or queues it as a row of its own. Queued rows are sent
 * in batches; a smaller remainder waits until AplicarLogCache is called.
 */
#include "general/UGnLibre.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Text.h"

namespace {

constexpr qsizetype LargoDeFilaNueva = 1024;
constexpr int LineasPorLote = 50;

// Adds a line to the text already stored, after a line break. Only the concatenation differs by
// driver; the columns are trimmed and uppercased to match the key that GrabarDirecto prepares.
QString SentenciaAgregar(const QString& driver)
{
    return JoinLines({
        " UPDATE GN_DLOGE SET ",
        driver == "MSSQL"
            ? " TXT_ERRO = CAST(TXT_ERRO AS NVARCHAR(MAX)) + CHAR(13) + CHAR(10) + :PST_TXT_ERRO "
            : " TXT_ERRO = TXT_ERRO || CHR(13)||CHR(10) || :PST_TXT_ERRO ",
        " WHERE COD_EMPR = :PSM_COD_EMPR ",
        "   AND RMT_LOGP = :PIN_RMT_LOGP ",
        "   AND UPPER(RTRIM(COD_USUA)) = UPPER(:PST_COD_USUA) ",
        "   AND UPPER(RTRIM(COD_PROG)) = UPPER(:PST_COD_PROG) ",
        "   AND RMT_THRD = :PIN_RMT_THRD ",
    });
}

// The extra Oracle column has its counterpart in FilaDelLog, which supplies its value under the
// same condition. Change both together, or the parameters no longer match the statement.
QString SentenciaInsertar(const QString& driver)
{
    QStringList columnas{
        " INSERT INTO GN_DLOGE (ACT_USUA, ACT_HORA, ACT_ESTA, ",
        "                       COD_EMPR, RMT_LOGP, COD_USUA, ",
        "                       COD_PROG, FEC_PROC, ",
        "                       RMT_THRD, TXT_ERRO  ",
    };
    QStringList valores{
        " VALUES (:PST_ACT_USUA, :PDT_ACT_HORA, :PST_ACT_ESTA, ",
        "         :PSM_COD_EMPR, :PIN_RMT_LOGP, :PST_COD_USUA, ",
        "         :PST_COD_PROG, :PDT_FEC_PROC, ",
        "         :PIN_RMT_THRD, :PST_TXT_ERRO  ",
    };
    if (driver == "ORA") {
        columnas << ", RMT_ERRO ";
        valores << ", :PIN_RMT_ERRO ";
    }
    return JoinLines(columnas << ") " << valores << ") ");
}

void Asignar(SQuery& query, const QList<Param>& valores)
{
    for (const Param& valor : valores)
        query.ParamByName(valor.Name) = valor;
}

/// "PST_ACT_USUA" is for ACT_USUA.
QString ColumnaDe(const Param& param)
{
    return param.Name.section(u'_', 1);
}

bool EsOracle(const SQuery& query)
{
    return query.Connection && query.Connection->DriverName == "ORA";
}

} // namespace

void TDtmGnLibre::InicLog(const QString& pStNomProg, qint16 pSmCodigoEmpresa, qint32 pInSessionID,
                          SDatabase& pDataBase, const QString& pStCodUsua, DateTime pDtFecProc,
                          const QString& /*pStSqlQbe*/, qint32 pInThreadID)
{
    // This overload creates the client's error table and switches the cache off, which is why
    // InicLogCache sets its flag only after coming through here.
    InicLog();
    if (IsBlank(gStCodUsua))
        gStCodUsua = pStCodUsua;
    gStCodProg = IsBlank(pStNomProg) ? NombreDelEjecutable() : pStNomProg;
    gSmCodigoEmpresa = pSmCodigoEmpresa;
    AsignarConexion(pDataBase);
    // Looks up gStCodProg, so that must be set by now. An unknown program throws here, before the
    // fields below are filled in.
    BuscarPrograma();
    gDtFecProc = pDtFecProc;
    gInRmtLogP = pInSessionID;
    gInRmtThrd = pInThreadID;
    QryUpdGnDloge.SetSQL(SentenciaAgregar(pDataBase.DriverName));
    QryGnDlogeIns.SetSQL(SentenciaInsertar(pDataBase.DriverName));
}

void TDtmGnLibre::InicLogCache(const QString& pStNomProg, qint16 pSmCodigoEmpresa, qint32 pInSessionID,
                               SDatabase& pDataBase, const QString& pStCodUsua, DateTime pDtFecProc,
                               const QString& pStSqlQbe, qint32 pInThreadID)
{
    InicLog(pStNomProg, pSmCodigoEmpresa, pInSessionID, pDataBase, pStCodUsua, pDtFecProc, pStSqlQbe,
            pInThreadID);
    // On Oracle FilaDelLog gives RMT_ERRO a value itself. The list is changed only while the query
    // is closed.
    if (EsOracle(QryInsGnDlogeCache) && !QryInsGnDlogeCache.Active())
        QryInsGnDlogeCache.GeneratedFields.clear();
    gBoCacheLogErrores = true;
}

void TDtmGnLibre::BuscarPrograma()
{
    // Closes the query on the way out, also when the lookup throws.
    const auto cerrar = qScopeGuard([this] { QryGnProgr.Close(); });
    ReConsultar(QryGnProgr, {gStCodProg});
    const QString programa = QryGnProgr["COD_PROG"].Trimmed();
    if (programa.isEmpty())
        throw Exception(
            "Error al iniciar Log de Errores: El código de programa no ha sido encontrado en el maestro de programas.");
    // From here on the log carries the code as the program master holds it, not as the caller
    // spelled it.
    gStCodProg = programa;
}

void TDtmGnLibre::GrabarLog(const Variant& pVaCodigo, const QString& pStMenErro)
{
    const QString linea = LineaConCodigo(pVaCodigo, LimpiarMensajeError(pStMenErro));
    // Only text that starts a row is cut to this length; a line added to an existing row goes in
    // whole. Cached lines each start a row, so they are cut too.
    GrabarLinea(linea, linea.left(LargoDeFilaNueva));
}

void TDtmGnLibre::GrabarLogQ2(const QString& pStMenErro)
{
    const QString linea = LimpiarMensajeError(pStMenErro);
    GrabarLinea(linea, linea);
}

// Raises gBoIndErro before writing, so the error is known even if the log cannot be written. Only
// failures of the direct path get the "Error GrabarLog: " heading.
void TDtmGnLibre::GrabarLinea(const QString& pStLinea, const QString& pStFilaNueva)
{
    gBoIndErro = true;
    if (gBoCacheLogErrores)
        return GrabarEnCache(pStFilaNueva);
    try {
        GrabarDirecto(pStLinea, pStFilaNueva);
    } catch (const Exception& error) {
        throw Exception("Error GrabarLog: " + error.Message());
    }
}

// The names serve two ends: as parameters of the insert and, through ColumnaDe, as columns of the
// cache. "PDT_FEC_PROC" fills FEC_PROC, so a new entry must keep the prefix and underscore.
QList<Param> TDtmGnLibre::FilaDelLog(const QString& pStTexto) const
{
    QList<Param> fila{
        {"PST_ACT_USUA", DataType::Text, gStCodUsua},
        {"PDT_ACT_HORA", DataType::DateTime, Now()},
        {"PST_ACT_ESTA", DataType::Text, "A"},
        {"PSM_COD_EMPR", DataType::SmallInt, gSmCodigoEmpresa},
        {"PIN_RMT_LOGP", DataType::Integer, gInRmtLogP},
        {"PST_COD_USUA", DataType::Text, gStCodUsua},
        {"PST_COD_PROG", DataType::Text, gStCodProg},
        {"PDT_FEC_PROC", DataType::DateTime, gDtFecProc},
        {"PIN_RMT_THRD", DataType::Integer, gInRmtThrd},
        {"PST_TXT_ERRO", DataType::Memo, pStTexto},
    };
    if (EsOracle(QryGnDlogeIns))
        fila.append({"PIN_RMT_ERRO", DataType::Integer, 0});
    return fila;
}

void TDtmGnLibre::GrabarDirecto(const QString& pStLinea, const QString& pStFilaNueva)
{
    // User and program are uppercased and trimmed here for comparison only; the inserted row keeps
    // them as they are.
    const QList<Param> llave{
        {"PSM_COD_EMPR", DataType::SmallInt, gSmCodigoEmpresa},
        {"PIN_RMT_LOGP", DataType::Integer, gInRmtLogP},
        {"PST_COD_USUA", DataType::Text, UpperCase(Trim(gStCodUsua))},
        {"PST_COD_PROG", DataType::Text, UpperCase(Trim(gStCodProg))},
        {"PIN_RMT_THRD", DataType::Integer, gInRmtThrd},
    };
    QryGnDlogeCount.Close();
    Asignar(QryGnDlogeCount, llave);
    QryGnDlogeCount.Open();
    // The first line of a run and thread inserts the row and later ones extend it, so the count
    // has to be read afresh each time.
    if (QryGnDlogeCount["CONTEO"].AsInteger() > 0) {
        Asignar(QryUpdGnDloge, llave + QList<Param>{{"PST_TXT_ERRO", DataType::Memo, pStLinea}});
        QryUpdGnDloge.ExecSQL();
    } else {
        Asignar(QryGnDlogeIns, FilaDelLog(pStFilaNueva));
        QryGnDlogeIns.ExecSQL();
    }
}

void TDtmGnLibre::GrabarEnCache(const QString& pStFilaNueva)
{
    QryInsGnDlogeCache.Open();
    QryInsGnDlogeCache.Append();
    for (const Param& param : FilaDelLog(pStFilaNueva))
        QryInsGnDlogeCache[ColumnaDe(param)].Set(param.Value);
    QryInsGnDlogeCache.Post();
    // When a flush fails its rows stay pending and the count remains at or above the limit, so the
    // next line tries the whole batch again.
    if (QryInsGnDlogeCache.ChangeCount() >= LineasPorLote)
        AplicarLogCache();
}

void TDtmGnLibre::AplicarLogCache()
{
    SDatabase* conexion = QryInsGnDlogeCache.Connection;
    // Leaving before the rollback below keeps an idle flush from touching a transaction on this
    // connection.
    if (!conexion || QryInsGnDlogeCache.ChangeCount() == 0)
        return;
    // Undoes what the last flush wrote before some of its rows failed: all of them are written again now.
    conexion->Rollback();
    try {
        conexion->StartTransaction();
        // Zero means that no row failed. The cache forgets its rows only after the database has
        // committed them; with failed rows neither step runs and all stay pending.
        if (QryInsGnDlogeCache.ApplyUpdates() == 0) {
            conexion->Commit();
            QryInsGnDlogeCache.CommitUpdates();
        }
    } catch (const Exception&) {
        // The exception goes no further, so a failed flush does not stop the process being logged.
        conexion->Rollback();
    }
}

void TDtmGnLibre::GrabarTitulo(const QString& pStMenErro)
{
    gTxArcErro.WriteLine(pStMenErro + u' ');
}

void TDtmGnLibre::CerrarLog(DateTime /*pDtHorInic*/, DateTime& pDtHorFina)
{
    // Only reports the closing time; pending cached lines are not written here.
    pDtHorFina = Now();
}
