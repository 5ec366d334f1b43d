#pragma once

#include "platform/runtime/Variant.h"

#include <memory>
#include <vector>

/// A named value. Reading it as a type that it doesn't convert to gives "", 0 or false.
struct TxqParametro {
    QString Nombre;
    Variant Valor = Null;

    QString AsString() const;
    int AsInteger() const { return Valor.TryAsInteger().value_or(0); }
    double AsFloat() const { return Valor.TryAsFloat().value_or(0); }
    bool AsBoolean() const { return Valor.TryAsBoolean().value_or(false); }
    DateTime AsDate() const { return AsDateTime(); }
    DateTime AsDateTime() const { return Valor.TryAsDateTime().value_or(DateTime()); }

    /// Stores the date's serial number. Every other type is stored by assigning to Valor.
    void SetAsDate(DateTime pFecha) { Valor = pFecha.Days; }
};

/// Named values in the order in which they were added. Names match trimmed and in any letter case.
class TxqParametros {
public:
    /// Element 0 of the array form, which goes on with the names joined by ";", the values and one Empty.
    static constexpr const char* Marca = "<%PARAMETROS%>";

    TxqParametros& SetParam(const QString& pNombre, const Variant& pValor);
    /// Adds it, as Null, when there is none. It stays valid until it leaves the bag.
    TxqParametro& GetParametro(const QString& pNombre);
    void DeleteParam(const QString& pNombre);
    TxqParametros& Clear();
    int Count() const { return int(FLista.size()); }
    /// Null outside the list.
    TxqParametro* ByIndex(int Index) const;
    /// One line "name = value" for each.
    QString ToString() const;

    /// An empty bag gives an array without elements.
    TxqParametros& AssignToVarArray(Variant& pVarArray);
    /// Anything but the array form leaves the bag empty.
    TxqParametros& AssignFromVarArray(const Variant& pVarArray);

    static int LongitudVarArray(const Variant& pArray);
    static bool EsFormaArreglo(const Variant& pVarArray);

    // A special parameter is one text element of any array: an upper-case marker, and its value behind it.

    static void IncludeSpecialParam(const QString& pParametro, const QString& pValor, Variant& pVarArray);
    /// The last element that holds the marker, or -1.
    static int GetIndexParametro(const QString& pParametro, const Variant& pVarArray);
    /// Removes the element and returns its value: "NULL" when that is blank, "" when there is no element.
    static QString ExtractSpecialParam(const QString& pParametro, Variant& pVarArray);

private:
    using Lista = std::vector<std::unique_ptr<TxqParametro>>;
    Lista::iterator Buscar(const QString& pNombre);

    Lista FLista;
};
