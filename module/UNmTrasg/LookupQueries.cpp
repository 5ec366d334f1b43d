#include "module/UNmTrasg/LookupQueries.h"

#include "general/UGnLibre.h"
#include "module/DNmTrasg.h"
#include "platform/runtime/Text.h"
#include "platform/ui/Application.h"

namespace {

QString Origen()
{
    return SqlLiteral(Application().Tag);
}

QString Destino(const TDtmNmTrasg& datos)
{
    if (datos.EmpresaDestino() == 0)
        throw Exception(SinEmpresaDestino);
    return SqlLiteral(datos.EmpresaDestino());
}

QString LiteralRequerido(const Field& campo)
{
    if (IsBlank(campo.AsString()))
        throw Exception(ValorRequerido(campo));
    return SqlLiteral(campo.Value());
}

QStringList ArbolContable(const TDtmNmTrasg& datos, const QString& tipo)
{
    return {"SELECT ARB_CONT, ARB_CODI, ARB_NOMB FROM IC_ARBOL ", "WHERE EMP_CODI = " + Destino(datos), tipo};
}

QStringList EntidadesDelTipo(const TCdsNmCuent& cuenta, const QString& columnas)
{
    return {columnas, " from nm_entid ", " where cod_empr = " + SqlLiteral(cuenta.cod_empr.AsInteger()),
            "  and tip_enti = " + LiteralRequerido(cuenta.tip_enti)};
}

} // namespace

namespace SqlBusqueda {

QStringList Paises(TDtmNmTrasg&)
{
    return {"select cod_pais,nom_pais from Gn_Paise"};
}

QStringList Lugares(TDtmNmTrasg&)
{
    return {
        "select l.nom_mpio as nom_luga, m.nom_mpio, d.nom_mpio as nom_dpto, p.nom_pais,",
        "       l.cod_pais, l.cod_dpto, l.cod_mpio, l.cod_loca",
        "from gn_divip l, gn_divip m, gn_divip d, gn_paise p",
        "where l.cod_mpio > 0 and p.cod_pais = l.cod_pais",
        "  and d.cod_pais = l.cod_pais and d.cod_dpto = l.cod_dpto and d.cod_mpio = 0 and d.cod_loca = 0",
        "  and m.cod_pais = l.cod_pais and m.cod_dpto = l.cod_dpto and m.cod_mpio = l.cod_mpio",
        "  and m.cod_loca = 0",
        "order by l.nom_mpio",
    };
}

QStringList MotivosDejacion(TDtmNmTrasg&)
{
    return {"select cod_mdej, nom_mdej from nm_mdeja", " where cod_empr = " + Origen()};
}

QStringList Estados(TDtmNmTrasg&)
{
    return {"select cod_esca,nom_esca from nm_escar", " where cod_empr = " + Origen(), " and afe_nomi = 'S'"};
}

QStringList Jefes(TDtmNmTrasg& datos)
{
    QStringList sql{"select a.cod_empl, a.ape_empl, a.nom_empl, a.cod_inte ", " from bi_emple a"};
    if (!datos.GrupoEmpresasarial())
        return sql << "where a.cod_empr = " + Origen();
    return sql << ", nm_contr b"
               << "where"
               << "  a.cod_empr = b.cod_empr"
               << "  and a.cod_empl = b.cod_empl"
               << "  and b.ind_acti = 'A'";
}

QStringList Cargos(TDtmNmTrasg&)
{
    return {" select cod_carg, nom_carg, gra_carg, cod_nive ", " from bi_cargo  ", " where cod_carg <> '0' ",
            "   and ind_acti = 'A'", " and cod_empr = " + Origen()};
}

QStringList CentrosCosto(TDtmNmTrasg&)
{
    return {" select cod_ccos,nom_ccos ", " from gn_ccost ", " where cod_ccos <> 0 ", "   and ind_acti = 'A'",
            " and cod_empr = " + Origen()};
}

QStringList CentrosTrabajo(TDtmNmTrasg&)
{
    return {"select cod_cenp,nom_cenp  from nm_centp ", "where cod_empr = " + Origen()};
}

QStringList AreasRiesgo(TDtmNmTrasg&)
{
    return {" select cod_area, nom_area ", " from SO_AREAS ", " where cod_empr = " + Origen()};
}

QStringList GruposPrototipos(TDtmNmTrasg&)
{
    return {"select cod_gpro,nom_gpro from nm_gprot ", "where cod_empr = " + Origen()};
}

QStringList ClasesNomina(TDtmNmTrasg&)
{
    return {"select cod_tnom,nom_tnom from nm_tnomi ", "where cod_empr = " + Origen()};
}

QStringList Planta(TDtmNmTrasg&)
{
    return {
        "SELECT A.RMT_PLAN, A.COD_CARG, B.NOM_CARG, A.RMT_NIVE, N.NOM_NIVE ",
        "  FROM AC_PLANT A, BI_CARGO B, GN_ANIVE G, GN_NIVEL N",
        " WHERE A.COD_EMPR = B.COD_EMPR",
        "\t    AND A.COD_CARG = B.COD_CARG",
        "\t    AND A.COD_EMPR = G.COD_EMPR",
        "\t    AND A.COD_ARBO = G.COD_ARBO",
        "\t    AND A.IDE_ARBO = G.IDE_ARBO",
        "\t    AND A.RMT_NIVE = G.RMT_ANIV",
        "\t    AND G.COD_EMPR = N.COD_EMPR",
        "\t    AND G.COD_ARBO = N.COD_ARBO",
        "\t    AND G.IDE_ARBO = N.IDE_ARBO",
        "\t    AND G.NUM_NIVE = N.NUM_NIVE",
        "\t    AND G.COD_NIVE = N.COD_NIVE",
        "\t   AND A.COD_EMPR = " + Origen(),
    };
}

QStringList Sucursales(TDtmNmTrasg& datos)
{
    return ArbolContable(datos, "  AND TAR_CODI = 2");
}

QStringList SucursalesDistribucion(TDtmNmTrasg& datos)
{
    QStringList sql = Sucursales(datos);
    TDtmGnLibre::ReConsultar(datos.QryNmParic, {datos.EmpresaDestino()});
    if (datos.QryNmParic["EXC_SUSE"].Trimmed() == "S")
        sql << "AND ARB_CODI <> 0";
    return sql;
}

QStringList Proyectos(TDtmNmTrasg& datos)
{
    return ArbolContable(datos, "  AND TAR_CODI = 4");
}

QStringList Areas(TDtmNmTrasg& datos)
{
    return ArbolContable(datos, "  AND TAR_CODI = 1");
}

QStringList CentrosCostoDistribucion(TDtmNmTrasg& datos)
{
    return {"select cod_ccos, nom_ccos from gn_ccost", "where cod_empr = " + Destino(datos)};
}

QStringList Entidades(TDtmNmTrasg& datos)
{
    return EntidadesDelTipo(datos.CdsNmCuent, " select cod_enti, nom_enti ") << "  and cod_sucu = 0";
}

QStringList SucursalesEntidad(TDtmNmTrasg& datos)
{
    QStringList sql = EntidadesDelTipo(datos.CdsNmCuent, " select cod_sucu, nom_enti ");
    return sql << "  and cod_enti = " + LiteralRequerido(datos.CdsNmCuent.cod_enti) << "  and cod_sucu > 0";
}

} // namespace SqlBusqueda
