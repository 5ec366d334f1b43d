#pragma once

#include "framework/TxqLogErrores.h"
#include "platform/data/Statement.h"

class QMenu;
class QMenuBar;

/// The side on which a line or an error was produced.
enum TTipoEntorno : quint8 { teNoDefinido, teCliente, teServidor };

/// "CLI", "SRV" or nothing.
QString SiglaEntorno(TTipoEntorno pEntorno);

/// The developer log: time-stamped lines, which are written only while it is on, and an error list.
/// One thread uses a log at a time.
class TxqDevLog {
public:
    TxqDevLog();
    ~TxqDevLog();
    Q_DISABLE_COPY_MOVE(TxqDevLog)

    /// An ephemeral log: it is on, and each save writes a file of its own in that folder. All logs share
    /// the folder, and creating any other log forgets it.
    static std::unique_ptr<TxqDevLog> NewObj(TTipoEntorno pEntorno, const QString& pPath = {});
    static QString FmtValor(double pValor);

    QString CodPrograma;
    TTipoEntorno Entorno = teNoDefinido;
    bool DebugMode = false;
    QString Archivo;
    /// The highest level that AddLvl and AddNearLvl still write.
    int Nivel = 0;
    QChar CaracterProfundidad = u' ';

    // Writing. A value is written as "text = value".

    TxqDevLog& Add(const QString& pTexto);
    TxqDevLog& Add(const QString& pTexto, const Variant& pValor);
    TxqDevLog& SetLog(const QString& pTexto) { return Add(pTexto); }
    /// Continues the last line, even while the log is off.
    TxqDevLog& AddNear(const QString& pTexto);
    TxqDevLog& AddNear(const QString& pTexto, const Variant& pValor);
    TxqDevLog& AddLvl(const QString& pTexto, int pNivel);
    TxqDevLog& AddLvl(const QString& pTexto, int pNivel, const Variant& pValor);
    TxqDevLog& AddNearLvl(const QString& pTexto, int pNivel);
    TxqDevLog& AddNearLvl(const QString& pTexto, int pNivel, const Variant& pValor);
    /// Empty lines.
    TxqDevLog& AddBreak(int pCuantos = 1);
    /// A rule. With no count it underlines the text of the last line, and pTop overlines it too.
    TxqDevLog& AddBreak(const QString& pSeparador, int pVeces = 0, bool pTop = false);
    /// A block of lines without time stamps, between empty lines.
    TxqDevLog& AttachLog(const QString& pTexto);
    TxqDevLog& AttachOleArrayToLog(const QString& pNombre, const Variant& pVariant);
    TxqDevLog& Entra(const QString& pModulo);
    TxqDevLog& Sale(const QString& pModulo = {});
    TxqDevLog& PrintParams(const QList<Param>& pParams);
    TxqDevLog& PrintOleVariant(const Variant& pParams, const QString& pTitulo);
    TxqDevLog& PrintCurrentRecord(const DataSet& pDataset);

    // Depth and level

    int Profundidad() const { return FProfundidad; }
    /// Never below 0.
    TxqDevLog& SetProfundidad(int pValor);
    TxqDevLog& SubirProfundidad(int pValor = 1) { return SetProfundidad(FProfundidad + pValor); }
    TxqDevLog& BajarProfundidad(int pValor = 1) { return SetProfundidad(FProfundidad - pValor); }
    TxqDevLog& SetCaracterProfundidad(QChar pValor);
    TxqDevLog& SetNivel(int Value);
    /// The indentation.
    QString getCarcaterProfundidad() const
    {
        return QString(qsizetype{2} * FProfundidad, CaracterProfundidad);
    }

    // Reading and clearing

    QString Text() const;
    QString GetLog() const { return Text(); }
    bool HayLog() const { return !FlstLOG.isEmpty(); }
    TxqDevLog& Clear(bool pBoclearErrors = false);
    TxqDevLog& ClearLog() { return Clear(true); }
    TxqDevLog& ClearErrors();

    // The error list, which is kept also while the log is off.

    TxqDevLog& AddError(const QString& pMensaje, const QString& pClave = {}, const QString& pParametros = {},
                        const QString& pModulo = {});
    TxqDevLog& AddWarning(const QString& pMensaje, const QString& pClave = {},
                          const QString& pParametros = {}, const QString& pModulo = {});
    TxqDevLog& AppendErrors(const QString& pXML);
    TxqDevLog& ShowErrors(const QString& pNombreArchivo = {}, const QString& pTipo = {});
    QString GetXMLErrors() const { return FxqLogErrores.GetXMLErrors(); }
    bool HayErrores() const { return FxqLogErrores.HayErrores(); }
    bool HayWarnings() const { return FxqLogErrores.HayWarnings(); }
    bool HayErrorOAviso() const { return FxqLogErrores.HayErrorOAviso(); }

    // Files and switches

    /// Makes Archivo the program's file in the per-user folder "Wrk".
    TxqDevLog& setRutaArchivo(const QString& pStCodProg);
    /// A file like Archivo with the extension ".bgr" switches the log on, once.
    TxqDevLog& CheckDebugRequest();
    /// Nothing is saved while the log is off or empty. The lines stay.
    TxqDevLog& GuardarLog(const QString& pStCodProg = {}, bool pAppend = false);
    TxqDevLog& ShowLog();
    /// Opens Archivo or else the program's file; false when neither exists.
    bool AbrirLog(const QString& pStCodProg) const;
    /// Adds the menu "Opciones", which goes with this log.
    void ConfigurarMenuDebug(QMenuBar& pMainMenu);

private:
    QString Subrayado(const QString& pSeparador) const;
    /// False for a log that is not ephemeral, and when the shared folder has been forgotten.
    bool GuardarEfimero(const QString& pStCodProg, bool pAppend) const;

    bool FEsEfimero = false;
    TxqLogErrores FxqLogErrores{this};
    QStringList FlstLOG;
    int FProfundidad = 0;
    std::unique_ptr<QMenu> FMenuDebug;
};

/// Forgets the folder and the file id of the ephemeral logs. The module calls it when it is unloaded.
void FinalizarDevLog();
