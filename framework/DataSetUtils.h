#pragma once

#include "platform/data/ClientDataSet.h"

// Loading and saving

/// Re-creates a local dataset empty, then loads it when the text is an existing file's path or an XML data
/// packet. A failure raises and leaves it empty; its message names the file. A damaged file is set aside,
/// and the message says where; one that can't be opened is left alone.
void CargarDesdeArchivoOXML(ClientDataSet& pDataSet, const QString& pArchivoOXML);

/// Posts a pending edit and, unless the path is blank, replaces the file atomically.
void GuardarComoXML(ClientDataSet& pDataSet, const QString& pRuta);

struct TArchivoXML {
    ClientDataSet* Datos;
    QString Ruta;
};

/// The same for datasets that belong together: all are posted before any is written, and no file is
/// replaced until all are written.
void GuardarComoXML(const QList<TArchivoXML>& pArchivos);

/// The packet of the records from the first number to the last (from 1); empty when it can't be written.
QString RangoRegistrosAXML(const DataSet& pDataSet, int pPrimero, int pUltimo);

// Copying by field name. Nothing happens when the source is closed or empty.

/// Assigns the values that differ to the destination's current record, or to a new one when it is empty,
/// and leaves it in edit.
void CopiarRegistro(DataSet& pDestino, const DataSet& pOrigen, const QStringList& pExcluir = {});
/// Cancels the destination's pending edit, appends and posts every record of the source, and leaves the
/// destination on its first record. The source stays where it was.
void CopiarRegistros(DataSet& pDestino, DataSet& pOrigen, const QStringList& pExcluir = {});

// Field lists are written "A;B"; a blank one stands for all fields. An empty dataset gives nothing.

/// The current record's values; Null for a field that the dataset lacks.
VariantArray CamposAArreglo(const DataSet& pDataSet, const QString& pCampos);
/// The list of those that the dataset lacks.
QString CamposFaltantes(const DataSet& pDataSet, const QString& pCampos);

// Moves

/// A number below 1 moves nothing.
DataSet& IrARegistro(DataSet& pDataSet, int pNumero);
DataSet& IrAlPrimero(DataSet& pDataSet);
DataSet& IrAlSiguiente(DataSet& pDataSet);
