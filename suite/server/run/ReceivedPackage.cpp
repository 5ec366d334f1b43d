/*
 * Turns the flat array that a client sends into a package's fields, and looks up named parameters
 * in the same array. Markers are found by their prefix wherever they stand, parameters by position
 * through a list of names. A required marker raises when absent and an optional one leaves its
 * field empty, but a malformed number raises in either case.
 */
#include "suite/server/run/ReceivedPackage.h"

#include "platform/data/XmlPacket.h"
#include "platform/runtime/Exception.h"
#include "platform/runtime/Text.h"

namespace {

// Searches from the end, so that the markers, which follow the parameters, win over a parameter's
// value that happens to begin the same way. A marker with nothing after it gives an empty text,
// not an empty optional.
std::optional<QString> FoundText(const Variant& input, const QString& marker)
{
    const VariantArray& elements = input.Elements();
    for (auto element = elements.rbegin(); element != elements.rend(); ++element)
        if (element->IsText() && element->AsString().startsWith(marker))
            return element->AsString().mid(marker.size());
    return {};
}

QString MarkedText(const Variant& input, const QString& marker)
{
    if (std::optional<QString> text = FoundText(input, marker))
        return *text;
    throw Exception(QString("El paquete no trae el marcador %1.").arg(marker));
}

int Number(const QString& text, const QString& marker)
{
    bool valid = false;
    const int number = text.toInt(&valid);
    // An empty text or a number beyond an int's range also leaves valid false. Zero passes, since
    // a package without records has 0 as its first and last.
    if (!valid || number < 0)
        throw Exception(QString("El marcador %1 del paquete no es válido.").arg(marker));
    return number;
}

int MarkedNumber(const Variant& input, const QString& marker)
{
    return Number(MarkedText(input, marker), marker);
}

/// The count that the process client adds to the ten markers of its packages; other clients may not send it.
std::optional<int> CountedRecords(const Variant& input)
{
    const QString marker = "<%__IDXTOTAL%>";
    const std::optional<QString> text = FoundText(input, marker);
    return text ? std::optional(Number(*text, marker)) : std::nullopt;
}

/// What the process client adds beside its count.
std::optional<SeenRows> SeenRecords(const Variant& input)
{
    const QString marker = "<%__IDXHUELLA%>";
    const std::optional<QString> text = FoundText(input, marker);
    if (!text)
        return {};
    try {
        return SeenRows::FromText(*text);
    } catch (const Exception&) {
        throw Exception(QString("El marcador %1 del paquete no es válido.").arg(marker));
    }
}

} // namespace

Table PacketParameter(const Variant& input, const QString& name)
{
    constexpr qsizetype MostPacketMemory = qsizetype(64) << 20;
    return ReadPacket(NamedParameter(input, name).AsString(), {}, MostPacketMemory);
}

Variant NamedParameter(const Variant& input, const QString& name)
{
    constexpr int FirstValue = 2;

    if (input.Elements().value(0) == "<%PARAMETROS%>") {
        const QStringList names = input.At(1).AsString().split(';');
        // Names and values run in parallel: with the names "A; B", B has index 1 and its value is
        // element 3. The first of repeated names wins.
        for (qsizetype index = 0; index < names.size(); ++index)
            if (SameText(Trim(names[index]), name))
                return input.At(FirstValue + index);
    }
    throw Exception(QString("La solicitud no trae el parámetro %1.").arg(name));
}

ReceivedPackage::ReceivedPackage(const Variant& input)
    : Input(input), Session(MarkedNumber(input, "<%__SESSIONID%>")),
      Number(MarkedNumber(input, "<%__THREADID%>")), First(MarkedNumber(input, "<%__IDXMINIMO%>")),
      Last(MarkedNumber(input, "<%__IDXMAXIMO%>")), Sql(MarkedText(input, "<%__SQL%>")),
      Debug(MarkedNumber(input, "<%__DEBUGMODE%>") != 0), Counted(CountedRecords(input)),
      Seen(SeenRecords(input))
{
}
