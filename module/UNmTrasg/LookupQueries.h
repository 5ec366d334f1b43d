#pragma once

#include <QStringList>

class TDtmNmTrasg;

/// The SQL of each lookup, for the situation of the moment. One that lacks a value it depends on raises.
namespace SqlBusqueda {

// Catalogues of no company

QStringList Paises(TDtmNmTrasg& datos);
/// Municipalities and localities, each with all the codes that lead to it.
QStringList Lugares(TDtmNmTrasg& datos);

// Catalogues of the origin

QStringList MotivosDejacion(TDtmNmTrasg& datos);
QStringList Estados(TDtmNmTrasg& datos);
/// In a company group, the employees of any company who have an active contract.
QStringList Jefes(TDtmNmTrasg& datos);
QStringList Cargos(TDtmNmTrasg& datos);
QStringList CentrosCosto(TDtmNmTrasg& datos);
QStringList CentrosTrabajo(TDtmNmTrasg& datos);
QStringList AreasRiesgo(TDtmNmTrasg& datos);
QStringList GruposPrototipos(TDtmNmTrasg& datos);
QStringList ClasesNomina(TDtmNmTrasg& datos);
QStringList Planta(TDtmNmTrasg& datos);

// Catalogues of the destination

QStringList Sucursales(TDtmNmTrasg& datos);
/// Without branch 0 when the destination excludes it.
QStringList SucursalesDistribucion(TDtmNmTrasg& datos);
QStringList Proyectos(TDtmNmTrasg& datos);
QStringList Areas(TDtmNmTrasg& datos);
QStringList CentrosCostoDistribucion(TDtmNmTrasg& datos);

// For the current account

QStringList Entidades(TDtmNmTrasg& datos);
QStringList SucursalesEntidad(TDtmNmTrasg& datos);

} // namespace SqlBusqueda
