#pragma once

#include "platform/report/ReportLayout.h"

/// The bands of the error report.
inline ReportLayout DisenoRptErrores()
{
    using enum ReportObject::Option;
    const auto lineas = [](const QString& dataset, const QString& texto) {
        return ReportDataBand{
            dataset, {5, {{{0, 0, 195.9, 5}, texto, 10, Grows | Tags}}}, QColor(233, 233, 233)};
    };
    return {
        .Page = {QPageSize(QPageSize::Letter),
                 QPageLayout::Portrait,
                 {10, 10, 10, 10},
                 QPageLayout::Millimeter},
        .FontFamily = "Arial",
        .PageHeader = {25,
                       {
                           {.Box = {0, 0, 40, 25}, .Content = R"([QryGnEmpre."BMP_REPO"])", .Style = Picture},
                           {{40, 3, 120, 5}, R"([QryGnEmpre."NOM_EMPR"])", 10, Bold | Grows},
                           {{110, 8, 50, 4}, R"(NIT: [QryGnEmpre."NIT_EMPR"])", 8, Bold},
                           {{40, 12, 120, 4}, "[gStTituloReporte]", 8, Bold | Grows},
                           {{40, 16, 120, 4}, "[gStRptDefinicion]", 8, Bold | Grows},
                           {{170, 8, 26, 4}, "Página: [PAGE#]", 6, Bold | VerticallyCentred},
                           {{170, 12, 26, 4}, "Fecha: [DATE]", 6, Bold | VerticallyCentred},
                           {{170, 16, 26, 4}, "Hora: [TIME]", 6, Bold | VerticallyCentred},
                       }},
        .DataBands = {lineas("CdsRptErrores", R"([CdsRptErrores."TXT_ERRO"])"),
                      lineas("QryGnDloge", R"([QryGnDloge."TXT_ERRO"])")},
        .PageFooter = {4,
                       {
                           {{0, 0, 40, 4}, "Vorela: [gStNomProg]", 8, RightAligned},
                           {{60, 0, 50, 4}, "Usuario: [gStCodUsua]", 8},
                           {{110, 0, 50, 4}, "Vorela® Gestión humana y nómina", 8},
                           {{160, 0, 36, 4}, "Brevant Labs", 8, Italic},
                       }},
    };
}
