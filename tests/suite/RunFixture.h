#pragma once

#include "platform/data/SeenRows.h"
#include "platform/data/XmlPacket.h"
#include "tests/suite/ServerFixture.h"

#include <QMap>

#include <optional>

/// Sends work packages as the process client would, and looks at what they leave behind.
class RunFixture : public ServerFixture {
protected:
    /// The sample's first pending employee, and the one whose post the destination lacks.
    static inline const QString Ana = "1010203040";
    static inline const QString Valentina = "1032456789";
    static inline const QString OfAna = " COD_EMPL = " + Ana;

    /// By default the client counted and held the population as it is now.
    VariantArray Package(int number = 1, int first = 1, int last = 20, std::optional<int> counted = {},
                         const std::optional<Table>& held = {})
    {
        Table params{{}, {options.values()}};
        for (const auto& [name, value] : options.asKeyValueRange())
            params.Columns << Column{name,
                                     {value.IsText()     ? DataType::Text
                                      : value.IsNumber() ? DataType::Integer
                                                         : DataType::Boolean}};

        VariantArray values{WritePacket(params)};
        for (const Table& rows : templates)
            values << WritePacket(rows);
        const QStringList names = QStringList{"CDSPARAMS"} + templates.keys();
        return VariantArray{"<%PARAMETROS%>", names.join(';')} + values +
               VariantArray{Variant(),
                            "<%__THREADID%>" + QString::number(number),
                            "<%__SESSIONID%>" + QString::number(session),
                            "<%__IDXMINIMO%>" + QString::number(first),
                            "<%__IDXMAXIMO%>" + QString::number(last),
                            "<%__DEBUGMODE%>0",
                            "<%__SQL%>" + population,
                            "<%__IDXTOTAL%>" +
                                QString::number(counted.value_or(held ? held->Rows.size() : Counted())),
                            "<%__IDXHUELLA%>" + SeenRows(held ? *held : Held(), first, last).ToText()};
    }

    /// The population as a client holds it once it has opened it; nothing when it can't be read.
    Table Held()
    {
        try {
            return Query(population);
        } catch (const Exception&) {
            return {};
        }
    }

    /// The same package under another session.
    static VariantArray Naming(int other, VariantArray package)
    {
        for (Variant& marker : package)
            if (marker.IsText() && marker.AsString().startsWith("<%__SESSIONID%>"))
                marker = "<%__SESSIONID%>" + QString::number(other);
        return package;
    }

    /// The rows of the population; none when it can't be read.
    int Counted() const
    {
        try {
            return server.Value("SELECT count(*) FROM (" + population + ")").AsInteger();
        } catch (const Exception&) {
            return 0;
        }
    }

    /// A whole run in one package.
    FunctionReply RunAll(const QString& function = "Procesar")
    {
        const FunctionReply reply = CallFunction(client, function, Package());
        CallFunction(client, "&CerrarProceso", {session});
        return reply;
    }

    QString Log() const
    {
        return server.Value("SELECT group_concat(TXT_ERRO, char(10)) FROM GN_DLOGE").AsString();
    }

    QString population =
        "SELECT S.COD_EMPR, S.COD_EMPL, S.NRO_CONT, NOM_EMPL, APE_EMPL, S.COD_EMDE, S.FEC_PROC"
        " FROM NM_SUSPG S JOIN BI_EMPLE USING (COD_EMPR, COD_EMPL)"
        " WHERE EST_ACTU = 'N' AND S.COD_EMPR = 1";
    QMap<QString, Variant> options{{"PRC_SUST", 0},    {"IND_CCED", true},  {"COD_ESCA", "TRA"},
                                   {"IND_ICEO", true}, {"COD_MDEJ", "SUS"}, {"COD_ESC2", "VAC"},
                                   {"PER_SCNA", true}, {"VAL_INTC", true}};
    /// By the name of their run parameter.
    QMap<QString, Table> templates;
};
