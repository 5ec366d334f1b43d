#pragma once

#include "platform/data/ClientDataSet.h"

class TxqDevLog;

/// The errors and warnings of a developer log. They travel between server and client as an XML data packet.
class TxqLogErrores {
public:
    /// The log, when there is one, gives new rows their environment and gets an echo of each.
    explicit TxqLogErrores(TxqDevLog* pXqDevLog = nullptr);

    // Adding and merging never raise. A text longer than its field is cut.
    TxqLogErrores& AddError(const QString& pMensaje, const QString& pClave = {},
                            const QString& pParametros = {}, const QString& pModulo = {});
    TxqLogErrores& AddWarning(const QString& pMensaje, const QString& pClave = {},
                              const QString& pParametros = {}, const QString& pModulo = {});
    /// Appends the rows of another list. A text that is no such list ("", "NULL") adds nothing.
    TxqLogErrores& AppendErrors(const QString& pXML);
    void Clear();

    /// Empty for an empty list.
    QString GetXMLErrors() const;
    bool HayErrorOAviso() const { return !FcdsErrores.IsEmpty(); }
    bool HayErrores() const;
    bool HayWarnings() const;

    /// Writes the rows of that type, or all, to a file and opens it in the text editor; nothing happens
    /// when there are none. Without a name the file is the log's own, with the extension ".ERR".
    TxqLogErrores& ShowErrors(const QString& pNombreArchivo = {}, const QString& pTipo = {});

private:
    struct TCdsErrores : ClientDataSet {
        Field& Fecha = Add("Fecha", Timestamp);
        Field& Tipo = Add("Tipo", Text(25));
        Field& Clave = Add("Clave", Text(250));
        Field& Mensaje = Add("Mensaje", Text(4000));
        Field& Parametros = Add("Parametros", Text(4000));
        Field& Entorno = Add("Entorno", Text(5));
        Field& Modulo = Add("Modulo", Text(4000));
    };

    TxqLogErrores& Agregar(const QString& pTipo, const QString& pMensaje, const QString& pClave,
                           const QString& pParametros, const QString& pModulo);
    QList<int> FilasDeTipo(const QString& pTipo) const;
    QString LineaCorta(int pFila) const;
    QString LineaLarga(int pFila) const;
    QString ArchivoPorDefecto() const;

    TxqDevLog* const FxqDevLog;
    TCdsErrores FcdsErrores;
};
