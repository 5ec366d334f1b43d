/*
 * Builds the text of the developer log as a list of lines in memory. Time-stamped lines go through
 * Add, which checks DebugMode and adds the prefix and the indentation, while AddNear, AddBreak and
 * AttachLog also change the list directly. The overloads with a value first turn it into "text =
 * value". Methods that write or change a setting return the log, so that calls can be chained.
 */
#include "framework/Utils.h"
#include "framework/uTxqDevLog.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Text.h"

namespace {

/// The width of "[CLI 14:03:07] ".
constexpr int AnchoPrefijo = 15;

/// Writing to the log never fails: a value that has no text, such as an array, shows as nothing.
QString ComoTexto(const Variant& pValor)
{
    try {
        return pValor.AsString();
    } catch (const Exception&) {
        return {};
    }
}

QString ConValor(const QString& pTexto, const Variant& pValor)
{
    // Real numbers get the pattern of FmtValor; other kinds show their plain text.
    const bool esReal = pValor.Type() == Variant::Kind::Float;
    return pTexto + " = " + (esReal ? TxqDevLog::FmtValor(pValor.AsFloat()) : ComoTexto(pValor));
}

} // namespace

QString SiglaEntorno(TTipoEntorno pEntorno)
{
    switch (pEntorno) {
    case teCliente: return "CLI";
    case teServidor: return "SRV";
    default: return {};
    }
}

// Keeps at least one digit before the decimal mark and at most two after it, so 0.5 keeps its zero
// and 1234.567 is rounded.
QString TxqDevLog::FmtValor(double pValor)
{
    return FormatFloat("#,##0.##", pValor);
}

TxqDevLog& TxqDevLog::Add(const QString& pTexto)
{
    if (!DebugMode)
        return *this;
    // The clock is read once, so the opening line and the first stamp show the same time.
    const DateTime ahora = Now();
    const QString sigla = SiglaEntorno(Entorno);
    const QString hora = FechaHoraATexto(ahora, true, false);
    // An empty log opens with a line that carries the date, such as "[CLI] 2024-03-05 14:03:07",
    // because the lines after it show the time alone.
    if (!HayLog())
        FlstLOG << (sigla.isEmpty() ? "" : "[" + sigla + "] ") + FechaHoraATexto(ahora, true);
    FlstLOG << (sigla.isEmpty() ? "[" + hora + "]" : "[" + sigla + " " + hora + "] ") +
                   getCarcaterProfundidad() + pTexto;
    return *this;
}

TxqDevLog& TxqDevLog::Add(const QString& pTexto, const Variant& pValor)
{
    return Add(ConValor(pTexto, pValor));
}

TxqDevLog& TxqDevLog::AddNear(const QString& pTexto)
{
    // With no line to continue, the text becomes a line of its own, and then DebugMode does count.
    if (!HayLog())
        return Add(getCarcaterProfundidad() + pTexto);
    FlstLOG.last() += " " + pTexto;
    return *this;
}

TxqDevLog& TxqDevLog::AddNear(const QString& pTexto, const Variant& pValor)
{
    return AddNear(ConValor(pTexto, pValor));
}

// With Nivel at 2, a text of level 2 is written and one of level 3 is dropped.
TxqDevLog& TxqDevLog::AddLvl(const QString& pTexto, int pNivel)
{
    return pNivel <= Nivel ? Add(pTexto) : *this;
}

TxqDevLog& TxqDevLog::AddLvl(const QString& pTexto, int pNivel, const Variant& pValor)
{
    return AddLvl(ConValor(pTexto, pValor), pNivel);
}

TxqDevLog& TxqDevLog::AddNearLvl(const QString& pTexto, int pNivel)
{
    return pNivel <= Nivel ? AddNear(pTexto) : *this;
}

TxqDevLog& TxqDevLog::AddNearLvl(const QString& pTexto, int pNivel, const Variant& pValor)
{
    return AddNearLvl(ConValor(pTexto, pValor), pNivel);
}

TxqDevLog& TxqDevLog::AddBreak(int pCuantos)
{
    if (DebugMode && pCuantos > 0)
        FlstLOG.insert(FlstLOG.size(), pCuantos, QString());
    return *this;
}

TxqDevLog& TxqDevLog::AddBreak(const QString& pSeparador, int pVeces, bool pTop)
{
    // An empty separator gives an empty line; AddBreak(1) checks DebugMode itself.
    if (!DebugMode || pSeparador.isEmpty())
        return AddBreak(1);
    const QString regla = pVeces == 0 ? Subrayado(pSeparador) : pSeparador.repeated(pVeces);
    // Inserted before the last line, which therefore stays last until the lower rule is appended.
    // A count other than 0 ignores pTop.
    if (pVeces == 0 && pTop && HayLog())
        FlstLOG.insert(FlstLOG.size() - 1, regla);
    FlstLOG << regla;
    return *this;
}

QString TxqDevLog::Subrayado(const QString& pSeparador) const
{
    if (!HayLog())
        return pSeparador;
    const QString& ultima = FlstLOG.last();
    // A line that starts with a bracket is taken to have a prefix, which the rule leaves blank.
    // Under "[CLI 14:03:07] Inicio" at depth 0, that is 15 blanks and then 6 separators.
    const qsizetype margen = ultima.startsWith(u'[') ? AnchoPrefijo + getCarcaterProfundidad().size() : 0;
    return QString(margen, u' ') + pSeparador.repeated(ultima.size() - margen);
}

TxqDevLog& TxqDevLog::AttachLog(const QString& pTexto)
{
    if (!DebugMode || pTexto.isEmpty())
        return *this;
    if (HayLog())
        AddBreak();
    // The indentation goes before the whole block, so it shows on the first line.
    FlstLOG << SplitLines(getCarcaterProfundidad() + pTexto);
    return AddBreak();
}

TxqDevLog& TxqDevLog::AttachOleArrayToLog(const QString& pNombre, const Variant& pVariant)
{
    if (VarVacio(pVariant))
        return *this;
    if (!TieneElementos(pVariant))
        return Add(pNombre, ComoTexto(pVariant));
    Add(pNombre);
    // Elements are passed as text, so real numbers here don't get the pattern of FmtValor.
    for (int i = 0; i < LongitudArregloVariant(pVariant); ++i)
        Add("   " + QString::number(i), ComoTexto(pVariant.At(i)));
    return *this;
}

// Neither this nor Sale changes the depth; a caller that wants the lines between them indented
// uses SubirProfundidad and BajarProfundidad.
TxqDevLog& TxqDevLog::Entra(const QString& pModulo)
{
    return Add("Entra a: [" + pModulo + "]");
}

TxqDevLog& TxqDevLog::Sale(const QString& pModulo)
{
    return Add("Sale de: [" + (pModulo.isEmpty() ? "<Módulo no Especificado>" : pModulo) + "]");
}

TxqDevLog& TxqDevLog::PrintParams(const QList<Param>& pParams)
{
    Add("TParams:");
    // Add indents as well, so at depth 1 the title stands 2 characters in and the parameters 4.
    for (const Param& parametro : pParams)
        Add(getCarcaterProfundidad() + parametro.Name + " " + ComoTexto(parametro.Value));
    return *this;
}

TxqDevLog& TxqDevLog::PrintOleVariant(const Variant& pParams, const QString& pTitulo)
{
    Add(pTitulo);
    if (VarVacio(pParams))
        return *this;
    // A single value is treated as an array of one and shows under the number 0.
    const VariantArray elementos = pParams.IsArray() ? pParams.Elements() : VariantArray{pParams};
    for (qsizetype i = 0; i < elementos.size(); ++i)
        Add(getCarcaterProfundidad() + QString::number(i), ComoTexto(elementos[i]));
    return *this;
}

TxqDevLog& TxqDevLog::PrintCurrentRecord(const DataSet& pDataset)
{
    if (pDataset.IsEmpty())
        return Add(" < DataSet sin registros >");
    for (const Field* campo : pDataset.Fields()) {
        // The pattern for numbers is not meant for money.
        const bool esDinero = campo->Type.Kind == DataType::Currency;
        Add(campo->Name, esDinero ? campo->AsString() : campo->Value());
    }
    return *this;
}

TxqDevLog& TxqDevLog::SetProfundidad(int pValor)
{
    // The limit keeps the indentation's length from going negative when the depth is lowered more
    // often than raised. From 1, lowering by 3 gives 0, and raising by 1 then gives 1.
    FProfundidad = std::max(pValor, 0);
    return *this;
}

TxqDevLog& TxqDevLog::SetCaracterProfundidad(QChar pValor)
{
    CaracterProfundidad = pValor;
    return *this;
}

TxqDevLog& TxqDevLog::SetNivel(int Value)
{
    Nivel = Value;
    return *this;
}

QString TxqDevLog::Text() const
{
    return JoinLines(FlstLOG);
}

// The depth, the level and DebugMode stay as they are. The next Add finds an empty log and writes
// the dated line again.
TxqDevLog& TxqDevLog::Clear(bool pBoclearErrors)
{
    FlstLOG.clear();
    return pBoclearErrors ? ClearErrors() : *this;
}
