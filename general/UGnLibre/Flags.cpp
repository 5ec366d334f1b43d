/*
 * Records the messages of a running process twice: as a line in a text file and as a row in the
 * database. InicBanderas has to run first, because it creates the query that GenerarBandera writes
 * with; CerrarBanderas drops it again. Each row takes its number from GenerarRMT, which works from
 * a counter and the rows already stored.
 */
#include "general/UGnLibre.h"
#include "platform/runtime/Clock.h"

void TDtmGnLibre::InicBanderas(const QString& pStArchivoBanderas, SDatabase& pDataBase,
                               const QString& pStCodUsua, DateTime pDtFecProc)
{
    ForceDirectories(ExtractFilePath(pStArchivoBanderas));
    AsignarConexion(pDataBase);
    gQrTemporalB = std::make_unique<SQuery>();
    gQrTemporalB->Connection = &DBGnLibre;
    // Program and user codes that are already set win; only empty ones are filled in.
    if (gStCodProg.isEmpty())
        gStCodProg = NombreDelEjecutable();
    if (gStCodUsua.isEmpty())
        gStCodUsua = pStCodUsua;
    gDtFecProc = pDtFecProc;
    // GenerarRMT reads these by position: company, table, column. The company is copied here, so a
    // later change of gSmCodigoEmpresa does not reach the numbering.
    gDataIB = VariantArray{gSmCodigoEmpresa, "GN_DLOGF", "RMT_FLAG"};
}

void TDtmGnLibre::GenerarBandera(const QString& pStMenBand)
{
    gTxArcBand.WriteLine(pStMenBand);
    if (!gQrTemporalB)
        throw Exception("No se han iniciado las banderas del proceso");
    gQrTemporalB->SetSQL(SqlGnLibre::InsertarBandera);
    gQrTemporalB->Params = {
        {"PSTACT_USUA", DataType::Text, gStCodUsua},
        {"PDTACT_HORA", DataType::DateTime, Now()},
        {"PSTACT_ESTA", DataType::Text, "A"},
        {"PSMCOD_EMPR", DataType::SmallInt, gSmCodigoEmpresa},
        {"PINRMT_LOGP", DataType::Integer, gInRmtLogP},
        {"PSTCOD_USUA", DataType::Text, gStCodUsua},
        {"PSTCOD_PROG", DataType::Text, gStCodProg},
        {"PDTFEC_PROC", DataType::DateTime, gDtFecProc},
        {"PINRMT_FLAG", DataType::Integer, GenerarRMT(gDataIB)},
        {"PSTTXT_FLAG", DataType::Text, pStMenBand},
    };
    gQrTemporalB->ExecSQL();
}

void TDtmGnLibre::CerrarBanderas(DateTime /*pDtHorInic*/, DateTime /*pDtHorFina*/)
{
    if (gBoBanderasAbierto)
        gTxArcBand.Close();
    gBoBanderasAbierto = false;
    gQrTemporalB.reset();
}

// Takes the larger of the stored counter and the highest number in the table, plus one, so a
// counter that lags behind cannot repeat a number: counter 40 and maximum 57 give 58.
qint32 TDtmGnLibre::GenerarRMT(const Variant& pDataIn)
{
    const QString tabla = pDataIn.At(1).AsString();
    const QString columna = pDataIn.At(2).AsString();
    QList<Param> params{{"P_COD_EMPR", DataType::Integer, pDataIn.At(0).AsInteger()},
                        {"P_NOM_TABL", DataType::Text, tabla}};

    const Table contador = DBGnLibre.Select(SqlGnLibre::LeerContador, params);
    // Identifiers cannot be bound as parameters, so pDataIn must carry plain table and column
    // names.
    const Table maximo = DBGnLibre.Select(" SELECT MAX (" + columna + ") AS SECUENCIAL " + " FROM " + tabla +
                                              " WHERE (COD_EMPR = :P_COD_EMPR) ",
                                          params);
    const auto numeroDe = [](const Table& resultado) { return resultado.Rows.value(0).value(0).AsInteger(); };
    const qint32 numero = std::max(numeroDe(contador), numeroDe(maximo)) + 1;

    params.append({"P_RMT_MAXI", DataType::Integer, numero});
    // The first number for a company and table finds no counter row and has to create it.
    DBGnLibre.ExecSQL(contador.Rows.isEmpty() ? SqlGnLibre::CrearContador : SqlGnLibre::AvanzarContador,
                      params);
    return numero;
}
