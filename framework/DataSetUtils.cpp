#include "framework/DataSetUtils.h"

#include "framework/Utils.h"
#include "platform/data/XmlPacket.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Text.h"

#include <algorithm>

namespace {

/// Frees the name of a damaged file, and says what became of it.
QString Apartar(const QString& pRuta)
{
    try {
        return "Se conservó como " + NativePath(SetFileAside(pRuta));
    } catch (const Exception& falla) {
        return falla.Message();
    }
}

void CargarArchivo(ClientDataSet& pDataSet, const QString& pRuta)
{
    const QByteArray contenido = ReadFile(pRuta);
    try {
        pDataSet.SetXMLData(contenido);
    } catch (const Exception& falla) {
        throw Exception(Format("No se pudo cargar el archivo %s.\r\n%s\r\n%s", ExtractFileName(pRuta),
                               falla.Message(), Apartar(pRuta)));
    }
}

bool EstaExcluido(const Field& pCampo, const QStringList& pExcluir)
{
    return std::ranges::any_of(
        pExcluir, [&](const QString& nombre) { return SameText(Trim(nombre), Trim(pCampo.Name)); });
}

void CopiarValor(Field& pDestino, const Variant& pValor)
{
    if (pDestino.Type.Kind == DataType::Blob || pDestino.Type.Kind == DataType::Memo) {
        try {
            pDestino.Set(pValor);
        } catch (const Exception&) {
            // A picture or note that can't be copied doesn't cost the rest of the record.
        }
    } else if (pDestino.Value() != pValor) {
        pDestino.Set(pValor);
    }
}

QStringList NombresDeCampos(const DataSet& pDataSet, const QString& pCampos)
{
    if (pDataSet.IsEmpty())
        return {};
    if (!IsBlank(pCampos))
        return DividirTexto(pCampos, ";");
    QStringList nombres;
    for (const Field* campo : pDataSet.Fields())
        nombres << campo->Name;
    return nombres;
}

} // namespace

void CargarDesdeArchivoOXML(ClientDataSet& pDataSet, const QString& pArchivoOXML)
{
    if (!pDataSet.IsLocal())
        return;
    pDataSet.CreateDataSet();
    if (IsBlank(pArchivoOXML))
        return;
    if (FileExists(pArchivoOXML))
        CargarArchivo(pDataSet, pArchivoOXML);
    else if (pArchivoOXML.contains("<?xml", Qt::CaseInsensitive))
        pDataSet.SetXMLData(Trim(pArchivoOXML));
}

void GuardarComoXML(ClientDataSet& pDataSet, const QString& pRuta)
{
    GuardarComoXML({{&pDataSet, pRuta}});
}

void GuardarComoXML(const QList<TArchivoXML>& pArchivos)
{
    for (const TArchivoXML& archivo : pArchivos)
        archivo.Datos->Post();

    QList<FileContent> contenidos;
    for (const TArchivoXML& archivo : pArchivos)
        if (!IsBlank(archivo.Ruta))
            contenidos.append({archivo.Ruta, archivo.Datos->XMLData().toUtf8()});
    WriteFiles(contenidos);
}

QString RangoRegistrosAXML(const DataSet& pDataSet, int pPrimero, int pUltimo)
{
    if (!pDataSet.Active())
        return {};
    Table tabla = pDataSet.ToTable();
    const qsizetype anteriores = std::max(pPrimero, 1) - 1;
    tabla.Rows = tabla.Rows.mid(anteriores, std::max<qsizetype>(pUltimo - anteriores, 0));
    try {
        return WritePacket(tabla);
    } catch (const Exception&) {
        return {};
    }
}

void CopiarRegistro(DataSet& pDestino, const DataSet& pOrigen, const QStringList& pExcluir)
{
    if (pOrigen.IsEmpty())
        return;
    pDestino.Edit();
    for (Field* campo : pDestino.Fields())
        if (const Field* origen = pOrigen.FindField(campo->Name); origen && !EstaExcluido(*campo, pExcluir))
            CopiarValor(*campo, origen->Value());
}

void CopiarRegistros(DataSet& pDestino, DataSet& pOrigen, const QStringList& pExcluir)
{
    if (pOrigen.IsEmpty())
        return;
    pDestino.Cancel();

    const auto origenEnSilencio = pOrigen.DisableControls();
    const auto destinoEnSilencio = pDestino.DisableControls();
    const int posicion = pOrigen.RecNo();
    try {
        for (pOrigen.First(); !pOrigen.Eof(); pOrigen.Next()) {
            pDestino.Append();
            CopiarRegistro(pDestino, pOrigen, pExcluir);
            pDestino.Post();
        }
        pDestino.First();
    } catch (...) {
        // Not left to a scope guard: a move runs handlers, and they may throw.
        pOrigen.SetRecNo(posicion);
        throw;
    }
    pOrigen.SetRecNo(posicion);
}

VariantArray CamposAArreglo(const DataSet& pDataSet, const QString& pCampos)
{
    VariantArray valores;
    for (const QString& nombre : NombresDeCampos(pDataSet, pCampos)) {
        const Field* campo = pDataSet.FindField(nombre);
        valores << (campo ? campo->Value() : Variant(Null));
    }
    return valores;
}

QString CamposFaltantes(const DataSet& pDataSet, const QString& pCampos)
{
    QStringList nombres = NombresDeCampos(pDataSet, pCampos);
    nombres.removeIf([&](const QString& nombre) { return pDataSet.FindField(nombre) != nullptr; });
    return nombres.join(u';');
}

DataSet& IrARegistro(DataSet& pDataSet, int pNumero)
{
    if (pNumero >= 1 && pNumero != pDataSet.RecNo()) {
        const auto enSilencio = pDataSet.DisableControls();
        pDataSet.MoveBy(pNumero - pDataSet.RecNo());
    }
    return pDataSet;
}

DataSet& IrAlPrimero(DataSet& pDataSet)
{
    pDataSet.First();
    return pDataSet;
}

DataSet& IrAlSiguiente(DataSet& pDataSet)
{
    pDataSet.Next();
    return pDataSet;
}
