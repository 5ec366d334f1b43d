/*
 * Keeps an ordered list of named values and turns it into the flat variant array in which
 * parameters travel, and back. All access by name goes through Buscar, so the matching rule lives
 * in one place. The static functions for special parameters don't use the list: they append, find
 * and take out marked text elements in whatever array they are given.
 */
#include "framework/uTxqParametros.h"

#include "framework/Utils.h"
#include "platform/runtime/Exception.h"
#include "platform/runtime/Text.h"

#include <algorithm>

QString TxqParametro::AsString() const
{
    try {
        return Valor.AsString();
    } catch (const Exception&) {
        // A value that can't be read as text counts as empty, so ToString can list every
        // parameter.
        return {};
    }
}

TxqParametros::Lista::iterator TxqParametros::Buscar(const QString& pNombre)
{
    // Both sides are normalised for the comparison only: " codigo" finds "CODIGO", and the stored
    // name keeps its first spelling.
    return std::ranges::find(FLista, UpperCase(Trim(pNombre)),
                             [](const auto& parametro) { return UpperCase(Trim(parametro->Nombre)); });
}

TxqParametros& TxqParametros::SetParam(const QString& pNombre, const Variant& pValor)
{
    // A known name keeps its place in the list and only its value changes.
    GetParametro(pNombre).Valor = pValor;
    return *this;
}

TxqParametro& TxqParametros::GetParametro(const QString& pNombre)
{
    if (const auto hallado = Buscar(pNombre); hallado != FLista.end())
        return **hallado;
    // Each parameter has its own heap object, so references handed out earlier survive when the
    // vector grows.
    return *FLista.emplace_back(std::make_unique<TxqParametro>(TxqParametro{pNombre}));
}

void TxqParametros::DeleteParam(const QString& pNombre)
{
    if (const auto hallado = Buscar(pNombre); hallado != FLista.end())
        FLista.erase(hallado);
}

TxqParametros& TxqParametros::Clear()
{
    FLista.clear();
    return *this;
}

TxqParametro* TxqParametros::ByIndex(int Index) const
{
    return Index >= 0 && Index < Count() ? FLista[Index].get() : nullptr;
}

QString TxqParametros::ToString() const
{
    QStringList lineas;
    for (const auto& parametro : FLista)
        lineas << parametro->Nombre + " = " + parametro->AsString();
    return JoinLines(lineas);
}

TxqParametros& TxqParametros::AssignToVarArray(Variant& pVarArray)
{
    QStringList nombres;
    VariantArray valores;
    for (const auto& parametro : FLista) {
        nombres << parametro->Nombre;
        valores << parametro->Valor;
    }
    // A=1 and B=2 become {Marca, "A;B", 1, 2, Empty}. Value i sits at element i + 2, and a name
    // must not contain ";", or the names and values no longer line up.
    pVarArray =
        FLista.empty() ? VariantArray() : VariantArray{Marca, nombres.join(u';')} << valores << Variant();
    return *this;
}

TxqParametros& TxqParametros::AssignFromVarArray(const Variant& pVarArray)
{
    // A copy: the array may be the value of a parameter that is about to go.
    const VariantArray elementos = EsFormaArreglo(pVarArray) ? pVarArray.Elements() : VariantArray();
    Clear();
    const QStringList nombres = DividirTexto(elementos.value(1).AsString(), ";");
    // Names without a value are dropped: {Marca, "A;B", 1} sets only A. When a name comes twice,
    // the later value stays.
    for (qsizetype i = 0; i < nombres.size() && i + 2 < elementos.size(); ++i)
        SetParam(nombres[i], elementos[i + 2]);
    return *this;
}

int TxqParametros::LongitudVarArray(const Variant& pArray)
{
    return LongitudArregloVariant(pArray);
}

bool TxqParametros::EsFormaArreglo(const Variant& pVarArray)
{
    // value(0) gives an empty Variant for an array without elements, where direct indexing would
    // be out of range.
    const Variant primero = pVarArray.Elements().value(0);
    return primero.IsText() && primero.AsString() == Marca;
}

void TxqParametros::IncludeSpecialParam(const QString& pParametro, const QString& pValor, Variant& pVarArray)
{
    // Only the marker is put in upper case: "<%x%>" with "7" is added as "<%X%>7". An older
    // element with the same marker stays in the array.
    pVarArray = VariantArray(pVarArray.Elements()) << UpperCase(pParametro) + pValor;
}

int TxqParametros::GetIndexParametro(const QString& pParametro, const Variant& pVarArray)
{
    const QString marca = UpperCase(pParametro);
    // Searching from the end makes the element added last win over older ones with the same
    // marker.
    for (int i = LongitudVarArray(pVarArray) - 1; i >= 0; --i)
        if (const Variant& elemento = pVarArray.At(i);
            elemento.IsText() && elemento.AsString().contains(marca))
            return i;
    return -1;
}

QString TxqParametros::ExtractSpecialParam(const QString& pParametro, Variant& pVarArray)
{
    const int indice = GetIndexParametro(pParametro, pVarArray);
    if (indice < 0)
        return {};
    // The element is taken from a copy that then replaces the array. "<%X%> 7" gives "7", and a
    // bare "<%X%>" gives "NULL", which tells it apart from a marker that wasn't found.
    VariantArray elementos = pVarArray.Elements();
    const QString valor = Trim(elementos.takeAt(indice).AsString().remove(UpperCase(pParametro)));
    pVarArray = elementos;
    return valor.isEmpty() ? "NULL" : valor;
}
