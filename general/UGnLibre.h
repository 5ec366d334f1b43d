#pragma once

#include "forms/general/DatosGnLibre.h"
#include "platform/data/SDataSource.h"
#include "platform/report/Report.h"
#include "platform/runtime/Files.h"

#include <array>
#include <memory>

class TVorelaDBgrid;

enum TTipoRedondeo { trNormal, trPorArriba, trPorAbajo };
using TArrayPalabras = QStringList;
using TArrayVar = std::array<Variant, 2>;

/// The general library that every process module carries. Creating one opens no window and no connection.
class TDtmGnLibre : public QObject {
public:
    explicit TDtmGnLibre(QObject* owner = nullptr);

    TQryPais QryPais{this};
    TQryDpto QryDpto{this};
    TQryMpio QryMpio{this};
    TQryLoca QryLoca{this};
    /// The client's own error lines, which the report prints before the server's.
    TCdsRptErrores CdsRptErrores{this};
    TCdsRptErrorAux CdsRptErrorAux{this};
    TQryGnDloge QryGnDloge{this};

    Report RptErrores;
    SDataSource frxDtsErrorres{&RptErrores, "CdsRptErrores", &CdsRptErrores};
    SDataSource frxDtsGnEmpre{&RptErrores, "QryGnEmpre"};
    SDataSource frxDtsGnDloge{&RptErrores, "QryGnDloge", &QryGnDloge};

    /// Serves the flags and the record numbers; whoever uses those gives it its settings first.
    SDatabase DBGnLibre{this, "DBGnLibre", "MSSQL"};
    SQuery QryTemporal{this, "QryTemporal"};
    SQuery QryGnProgr{this, "QryGnProgr", SqlGnLibre::Programa};
    SQuery QryInsGnDloge{this, "QryInsGnDloge", SqlGnLibre::FilaDelLog};
    SQuery QryGnDlogeCount{this, "QryGnDlogeCount", SqlGnLibre::ConteoDelLog};
    SQuery QryGnDlogeIns{this, "QryGnDlogeIns"};
    SQuery QryUpdGnDloge{this, "QryUpdGnDloge"};
    TQryInsGnDlogeCache QryInsGnDlogeCache{this};

    // Whose rows the log, the flags and the report deal with.
    qint16 gSmCodigoEmpresa = 0;
    QString gStCodUsua;
    QString gStCodProg;
    DateTime gDtFecProc;
    qint32 gInRmtLogP = 0;
    qint32 gInRmtThrd = 0;

    QString gStTituloRpt;
    QString gStRptDefinicion;
    /// A line was recorded since the log was initialised.
    bool gBoIndErro = false;

    // The caller opens both files, and says so in their flags.
    TextFile gTxArcErro;
    bool gBoArchivoAbierto = false;
    TextFile gTxArcBand;
    bool gBoBanderasAbierto = false;

    /// The flags' query and their request to GenerarRMT.
    std::unique_ptr<SQuery> gQrTemporalB;
    Variant gDataIB;
    /// For the caller's use.
    QPointer<QObject> gDtsProvider;

    // Connection and server settings

    /// What a connection of that driver runs as soon as it is open.
    static QStringList SentenciasDeSesion(const QString& pStDriver);
    static void DBGnLibreAfterConnect(SDatabase& Sender);
    static QString FechaServidor(DateTime pDTFecha);
    static qint16 VersionMSSQL();

    // Queries

    /// Opens the query with these values for its parameters, by position, and goes to its first row. Null
    /// keeps a parameter's former value. A query that is open with the same values is not run again, unless
    /// pBoSiempre is set.
    static void ReConsultar(SClientDataSet& pQry, const VariantArray& pValores, bool pBoSiempre = false);
    static void ReConsultar(SQuery& pQry, const VariantArray& pValores, bool pBoSiempre = false);
    /// From "WHERE" up to "ORDER BY", or else up to "GROUP BY".
    static QString SentenciaWhere(const SClientDataSet& pQry);
    /// The column list becomes SQL as it stands: never pass text that a user typed.
    static void VerOrden(SQuery& pQuery, const QString& pStFiltro);
    static TArrayPalabras SepararPalabras(const QString& pStFrase);
    /// For a dataset whose owner has an underscore in its name, its namesake under the application.
    static DataSet& BuscarDataset(DataSet& pDataset);
    /// Letter case counts. Raises when the grid doesn't show that field.
    static qint32 NumeroColumna(const TVorelaDBgrid& Grilla, const QString& NomCampo);

    // Run log in the database

    /// Direct mode: one row per thread, to which every line is added at once.
    void InicLog(const QString& pStNomProg, qint16 pSmCodigoEmpresa, qint32 pInSessionID,
                 SDatabase& pDataBase, const QString& pStCodUsua, DateTime pDtFecProc,
                 const QString& pStSqlQbe, qint32 pInThreadID);
    /// Cache mode: one row per line, written in batches. The connection must carry no other pending work.
    void InicLogCache(const QString& pStNomProg, qint16 pSmCodigoEmpresa, qint32 pInSessionID,
                      SDatabase& pDataBase, const QString& pStCodUsua, DateTime pDtFecProc,
                      const QString& pStSqlQbe, qint32 pInThreadID);
    void GrabarLog(const Variant& pVaCodigo, const QString& pStMenErro);
    void GrabarLogQ2(const QString& pStMenErro);
    void GrabarTitulo(const QString& pStMenErro);
    /// Never raises: lines that couldn't be written wait for the next call.
    void AplicarLogCache();
    /// Leaves the cache as it is.
    static void CerrarLog(DateTime pDtHorInic, DateTime& pDtHorFina);

    // The client's error list

    void InicLog();
    void GrabarLogCli(const Variant& pVaCodigo, const QString& pStMenErro);
    void GrabarLogQ2Cli(const QString& pStMenErro);
    /// Takes a data packet with the field TEX_EROR.
    void CopiarErrores(const QString& pStErrores);

    // A session's rows on the server

    static void LimpiarLogErrores(SDCOMConnection& pDcomCnction, qint16 pSmCodEmpr, qint32 pInSessionID,
                                  const QString& pStCodUsua, const QString& pStCodProg);
    static void LimpiarRegistroProc(SDCOMConnection& pDcomCnction, qint16 pSmCodEmpr, qint32 pInSessionID,
                                    const QString& pStCodUsua, const QString& pStCodProg);

    // Error report

    /// Shows the client's lines and the session's log in a modal preview, under the current row of the
    /// company dataset, whose connection it uses. When the log can't be read it raises, unless the client has
    /// lines of its own to show.
    void GenerarRptError(qint32 pInSessionID, SClientDataSet& pQryGnEmpre, bool pBoCliente = false);
    void RptErroresGetValue(const QString& VarName, Variant& Value) const;

    // Flags, record numbers and file names

    void InicBanderas(const QString& pStArchivoBanderas, SDatabase& pDataBase, const QString& pStCodUsua,
                      DateTime pDtFecProc);
    void GenerarBandera(const QString& pStMenBand);
    void CerrarBanderas(DateTime pDtHorInic, DateTime pDtHorFina);
    /// Takes [company, table, column]; the two names become SQL as they stand. It takes no lock.
    qint32 GenerarRMT(const Variant& pDataIn);
    /// The first free name of "base_001.ext", "base_002.ext"... With pBoUseExist, also one that is not in
    /// use.
    static QString GenerarSecuenciaArchivo(const QString& pStFileName, bool pBoUseExist);
    /// One of "name000.ext" to "name099.ext", at random, that is not in use.
    static void GenerarSecuenciaArchivo(const QString& pStFileName, const QString& pStFileExt,
                                        QString& pStArchivoError);
    static bool ArchivoenUso(const QString& pStFileName);

    // Place names

    /// Reads the tables once, and answers from memory from then on.
    void LocalQuerys(SDCOMConnection& DComConnection, const Variant& Pais, const Variant& Dpto,
                     const Variant& Mpio, const Variant& Loca, QString& NomPais, QString& NomDpto,
                     QString& NomMpio, QString& NomLoca);
    /// Writes the server's names for the codes into those fields of a dataset in edit.
    static void DiviPol(SDCOMConnection& pDcomCnction, DataSet& pDataset, const VariantArray& pCodigos,
                        const QStringList& pCampos);

    // Calendar. Its type is "A" for actual days and "C" for commercial ones: twelve months of 30 days.

    static void ValidarLimFecCalComInic(quint16& pWoYear, quint16& pWoMonth, quint16& pWoDay);
    static void ValidarLimFecCalCom(quint16& pWoYear, quint16& pWoMonth, quint16& pWoDay);
    /// Both ends count. Any other calendar gives 0.
    static qint32 DiasEntre(DateTime pDTFechaIni, DateTime pDTFechaFin, const QString& pStTipoDeCalentario);
    /// The same, but actual days are signed and a commercial start on February's last day never moves.
    static qint32 DiasEntreConsol(DateTime pDTFechaIni, DateTime pDTFechaFin,
                                  const QString& pStTipoDeCalentario);
    /// Two Nulls when the ranges don't meet.
    static TArrayVar IntersecRangNum(const Variant& pVrRango1Izq, const Variant& pVrRango1Der,
                                     const Variant& pVrRango2Izq, const Variant& pVrRango2Der);
    /// Months outside 1 to 12 carry into the year; days up to 31 stop at the month's end.
    static DateTime EncodeDateC(int pSmAno, int pSmMes, int pSmDia);
    /// Units, in either case: 'D' days, 'S' weeks, 'M' months, 'A' or 'Y' years.
    static DateTime SumaAFecha(int pSmCantidad, QChar pChUnidad, DateTime pTDFecha, bool pBoAjusteUnDia);
    /// The same, but commercial days make up for every 31st that they pass.
    static DateTime SumaAFechaComerc(int pSmCantidad, QChar pChUnidad, DateTime pTDFecha, bool pBoAjusteUnDia,
                                     QChar pChTipoCalen);
    static bool EsFecha(const Variant& pVrFecha);
    static quint16 Year(DateTime pTDFecha);
    static quint16 Month(DateTime pTDFecha);
    static quint16 Day(DateTime pTDFecha);
    static DateTime EneroPrimero(DateTime pTDFecha);
    static DateTime DiciembreUltimo(DateTime pTDFecha);
    static DateTime PrimerDiaDelMes(DateTime pTDFecha);
    static DateTime UltimoDiaDelMes(DateTime pTDFecha);
    static bool EsBisiesto(quint16 Year);
    static QString FormatearFecha(DateTime pTDFecha, const QString& pStFormato);
    /// 'C' gives the whole name, any other letter its first three.
    static QString NombreMes(int pSmMes, QChar pChTipo);

    // Times. The stopwatches, 1 to 5, are shared by all instances.

    /// 'I' starts it and 'R' reads it.
    static DateTime Cronometro(quint8 pByCronometro, QChar pChAccion);
    static void IniciarCronometro(quint8 pByCronometro);
    static DateTime GetTiempoCronometro(quint8 pByCronometro);
    /// Units, in either case: 'H', 'M', 'S' and 'L' for milliseconds. Raises when it leaves the day.
    static DateTime SumaATiempo(int pSmCantidad, QChar pChUnidad, DateTime pTDTiempo);
    /// "1D:2H:3M:4S."
    static QString TimeEllapsed(DateTime pDtHorInic, DateTime pDtHorFina);

    // Numbers

    /// Half up to that power of ten; a negative number is cut toward zero.
    static double RedondearFloat(double pExNumero, int pSmPotenciaDiez);
    /// To a multiple of the unit; a negative quotient leaves the number as it is.
    static double RedondearValor(double pNumeroARedondear, qint32 pNumeroDeRedondeo,
                                 TTipoRedondeo pTipoRedondeo);
    /// To thousandths first, and then to cents.
    static double RedondearVenez(double pExNumero);
    /// The number as the pattern shows it.
    static double FormatearFloat(const QString& pStFormato, double pExNumero);
    static bool EsNumero(const Variant& pVrNumero);
    static QString FormatFloatDef(const QString& Format, const Variant& Value, double Default);
    /// With a decimal point, whatever the format settings.
    static QString FStFormatearFlotante(double PExValFlot);
    static QString FormatearNumero(double pExNumero, const QString& pStSeparador, int pSmDecimales);
    /// Cuts or pads a text to a length. The sides are 'D' (right) and 'I' (left): where a long text is cut,
    /// and where a short one stands. Any other letter gives an empty text.
    static QString CorregirLongitud(int pSmLongitud, const QString& pStCadena, QChar pChTruncamiento,
                                    QChar pChRelleno, QChar pChJustificacion);

private:
    static QString LimpiarMensajeError(QString pStMensaje);
    static QString LineaConCodigo(const Variant& pVaCodigo, const QString& pStMensaje);
    static QString NombreDelEjecutable();
    void AsignarConexion(SDatabase& pDataBase);
    void BuscarPrograma();
    void AgregarErrorCli(const QString& pStLinea);
    /// The second text is the line as it goes into a row of its own.
    void GrabarLinea(const QString& pStLinea, const QString& pStFilaNueva);
    void GrabarDirecto(const QString& pStLinea, const QString& pStFilaNueva);
    void GrabarEnCache(const QString& pStFilaNueva);
    QList<Param> FilaDelLog(const QString& pStTexto) const;

    bool gBoCacheLogErrores = false;
};

extern QPointer<TDtmGnLibre> DtmGnLibre;
