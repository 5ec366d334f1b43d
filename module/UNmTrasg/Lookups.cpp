#include "general/DLLUFORM.h"
#include "module/UNmTrasg/Controles.h"
#include "module/UNmTrasg/LookupQueries.h"
#include "platform/runtime/Events.h"

namespace {

/// What a lookup button lists, and where the chosen row goes.
struct Busqueda {
    TVPField* Boton;
    QStringList (*Sql)(TDtmNmTrasg&);
    /// The columns to take, and the fields that receive them, in the order that their rules need.
    QStringList Variables;
    QList<Field*> Destino;
    QString Titulo;
    QStringList Titulos;
};

void Configurar(const Busqueda& busqueda, SDCOMConnection& servidor, TDtmNmTrasg& datos)
{
    TVPField& boton = *busqueda.Boton;
    boton.Servidor = &servidor;
    boton.DataSet = &busqueda.Destino.first()->Owner();
    boton.Variables = busqueda.Variables;
    for (const Field* campo : busqueda.Destino)
        boton.Destino << campo->Name;
    boton.Titulo = busqueda.Titulo;
    boton.Titulos = busqueda.Titulos;

    Connect(&boton, &TVPField::clicked, &boton, [&boton, &datos, sql = busqueda.Sql] {
        boton.SQL = sql(datos);
        // The lookup form writes only into a record that is in edit.
        boton.DataSet->Edit();
        EjecutarCaptura(boton);
    });
}

Busqueda DeLugar(TVPField* boton, const QList<Field*>& codigos)
{
    return {boton,
            SqlBusqueda::Lugares,
            {"cod_pais", "cod_dpto", "cod_mpio", "cod_loca"},
            codigos,
            " Lista de Lugares",
            {"Lugar", "Municipio", "Departamento", "País", "Cód. País", "Cód. Dpto", "Cód. Mpio",
             "Cód. Localidad"}};
}

} // namespace

void TFrmNmTrasg::ConfigurarBusquedas()
{
    using namespace SqlBusqueda;
    auto& params = FDatos.cdsParams;
    auto& empleado = FDatos.CdsBiEmple;
    auto& contrato = FDatos.CdsNmContr;
    auto& reparto = FDatos.CdsNmDisev;
    auto& cuenta = FDatos.CdsNmCuent;

    const QString valores = " Lista de Valores";
    const QStringList codigoYNombre{"Código", "Nombre"};
    const QStringList estado{"Codigo", "Descripción de Estado"};
    const QStringList par{"ARB_CONT", "ARB_CODI"};
    const QStringList titulosPar{"Consecutivo", "Codigo", "Nombre"};
    const QStringList trio{"ARB_CONT", "ARB_CODI", "ARB_NOMB"};
    const QStringList titulosTrio{"Consecutivo", "Código", "Nombre"};

    // clang-format off
    const Busqueda busquedas[] = {
        {ui->VPFldCOD_MDEJ, MotivosDejacion, {"cod_mdej", "nom_mdej"}, {&params.COD_MDEJ, &params.NOM_MDEJ},
         " Lista de Motivos de Dejación", codigoYNombre},
        {ui->VPFldcod_esc2, Estados, {"cod_esca", "nom_esca"}, {&params.COD_ESC2, &params.NOM_ESC2},
         " Lista de Estados de Cargos", estado},
        {ui->VPFldcod_esca, Estados, {"cod_esca", "nom_esca"}, {&params.COD_ESCA, &params.NOM_ESCA},
         " Lista de Estados del Funcionario", estado},

        {ui->VPFldPaiExtr, Paises, {"cod_pais"}, {&empleado.PAI_EXTR}, valores, {"Código", "País"}},
        DeLugar(ui->VsDipBiEmpleExpe,
                {&empleado.PAI_EXPE, &empleado.DTO_EXPE, &empleado.MPI_EXPE, &empleado.LOC_EXPE}),
        DeLugar(ui->VsDipBiEmpleNaci,
                {&empleado.PAI_NACI, &empleado.DTO_NACI, &empleado.MPI_NACI, &empleado.LOC_NACI}),
        DeLugar(ui->VsDipBiEmpleResi,
                {&empleado.PAI_RESI, &empleado.DTO_RESI, &empleado.MPI_RESI, &empleado.LOC_RESI}),

        {ui->VPFldcod_frep, Jefes, {"COD_EMPL"}, {&contrato.COD_FREP},
         "LISTA DE EMPLEADOS", {"Identificación", "Apellidos", "Nombres", "Codigo Interno"}},
        {ui->VPFldcod_mdejContr, MotivosDejacion, {"cod_mdej"}, {&contrato.COD_MDEJ},
         valores, {"Movimiento", "Descripción de Movimiento"}},
        {ui->VPFldcod_carg, Cargos, {"cod_carg"}, {&contrato.COD_CARG},
         valores, {"Cargo", "Descripción de Cargo", "Grado", "Nivel"}},
        {ui->VPFldcod_ccos, CentrosCosto, {"cod_ccos"}, {&contrato.COD_CCOS},
         valores, {"Centro de Costo", "Descripción de Centro de Costo"}},
        {ui->VPFldcod_cenp, CentrosTrabajo, {"cod_cenp"}, {&contrato.COD_CENP},
         valores, {"Centro de Trabajo", "Descripción de Centro de Trabajo"}},
        {ui->VPFldcod_area, AreasRiesgo, {"COD_AREA"}, {&contrato.COD_AREA},
         valores, {"Area", "Descripción de Area"}},
        {ui->VPFldcod_gpro, GruposPrototipos, {"cod_gpro"}, {&contrato.COD_GPRO},
         valores, {"Grupo", "Descripción de Grupo"}},
        {ui->VPFldcod_tnom, ClasesNomina, {"cod_tnom"}, {&contrato.COD_TNOM},
         valores, {"Tipo de Nomina", "Descripción de Tipo de Nomina"}},
        {ui->VPFRmtPlan, Planta, {"RMT_PLAN"}, {&contrato.RMT_PLAN}, "Lista de Identificadores de Planta",
         {"ID PLANTA", "Código Cargo", "Nombre Cargo", "Secuencial Nómina", "Nombre Dependencia"}},
        {ui->VPFArbSucu, Sucursales, par, {&contrato.ARB_SUCU, &contrato.ARB_CSUC}, valores, titulosPar},
        {ui->VPFArbProy, Proyectos, par, {&contrato.ARB_PROY, &contrato.ARB_CPRO}, valores, titulosPar},
        {ui->VPFArbArea, Areas, par, {&contrato.ARB_AREA, &contrato.ARB_CARE}, valores, titulosPar},

        {ui->VPFldARB_CSUC, SucursalesDistribucion, trio,
         {&reparto.ARB_SUCU, &reparto.ARB_CSUC, &reparto.NOM_SUCU}, " Lista de Sucursales", titulosTrio},
        {ui->VPFldARB_CPRO, Proyectos, trio,
         {&reparto.ARB_PROY, &reparto.ARB_CPRO, &reparto.NOM_PROY}, " Lista de Proyectos", titulosTrio},
        {ui->VPFldARB_CARE, Areas, trio,
         {&reparto.ARB_AREA, &reparto.ARB_CARE, &reparto.NOM_ARSE}, " Lista de Areas", titulosTrio},
        {ui->VPFdCodCcost, CentrosCostoDistribucion, {"COD_CCOS", "NOM_CCOS"},
         {&reparto.COD_CCOS, &reparto.NOM_CCOS}, " Lista de Centros de Costo", codigoYNombre},

        {ui->VPFldcod_enti, Entidades, {"cod_enti", "nom_enti"}, {&cuenta.cod_enti, &cuenta.NOM_ENTI},
         " Lista de Entidades", codigoYNombre},
        {ui->VPFldcod_sucu, SucursalesEntidad, {"cod_sucu", "nom_enti"}, {&cuenta.cod_sucu, &cuenta.NOM_SUCU},
         " Lista de Sucursales", codigoYNombre},
    };
    // clang-format on

    for (const Busqueda& busqueda : busquedas)
        Configurar(busqueda, DCOMCnction, FDatos);
}
