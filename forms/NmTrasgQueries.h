/*
 * Holds the SQL that the substitution sends to the server, each statement wrapped in a dataset
 * owned by one QObject. The population comes first and has typed fields; the other datasets
 * declare only their parameters and get their columns from the SELECT. Most are built by Consulta,
 * which pairs a text with the types of its parameters. Values are matched to parameters by
 * position, so the list of types, the order of the names in the text and the order of the caller's
 * arguments have to change together. The names themselves vary from query to query and are no
 * guide.
 */
#pragma once

#include "platform/remote/SClientDataSet.h"

/// The population: the pending substitutions, with each contract as it stands.
struct TQryNmSuspg : SClientDataSet {
    using SClientDataSet::SClientDataSet;

    // The fields are declared in the order of the SELECT list of QryNmSuspg, and each initialiser
    // adds its field to the dataset as the object is built. Keep both lists in step when a column
    // is added or dropped.
    Field& COD_EMPR = Add("COD_EMPR", SmallInt, "Empresa");
    // Float here and in the queries below that take an employee. A double holds whole numbers
    // exactly up to 2^53, about 9 × 10^15, far beyond a 32-bit integer. Together with NRO_CONT it
    // is marked as identifying a row; the company is not.
    Field& COD_EMPL = Add("COD_EMPL", Float, "Identificación", Identifies);
    Field& NRO_CONT = Add("NRO_CONT", FixedText(12), "Nro. Contrato", Identifies);
    Field& NOM_EMPL = Add("NOM_EMPL", FixedText(25), "Nombres Empledo");
    Field& APE_EMPL = Add("APE_EMPL", FixedText(40), "Apellidos Empleado");
    Field& COD_INTE = Add("COD_INTE", FixedText(6), "Código Interno");
    // The destination comes from the pending row (S), while the fields from COD_CCOS to RMT_NIVE
    // come from the contract (C) and show its present values.
    Field& COD_EMDE = Add("COD_EMDE", SmallInt, "Empresa Destino");
    Field& COD_CCOS = Add("COD_CCOS", SmallInt, "Centro Costo");
    Field& COD_CARG = Add("COD_CARG", FixedText(6), "Cargo");
    Field& COD_ESCA = Add("COD_ESCA", FixedText(5), "Estado Cargo");
    Field& COD_CENP = Add("COD_CENP", SmallInt, "Centro Pago");
    Field& COD_GPRO = Add("COD_GPRO", SmallInt, "Grupo Prototipo");
    Field& COD_TNOM = Add("COD_TNOM", SmallInt, "Clase Nómina");
    Field& COD_ARBO = Add("COD_ARBO", SmallInt, "Código Arbol");
    Field& IDE_ARBO = Add("IDE_ARBO", FixedText(2), "Identificación Arbol");
    Field& COD_NIV1 = Add("COD_NIV1", Integer, "Nivel 1");
    Field& COD_NIV2 = Add("COD_NIV2", Integer, "Nivel 2");
    Field& COD_NIV3 = Add("COD_NIV3", Integer, "Nivel 3");
    Field& COD_NIV4 = Add("COD_NIV4", Integer, "Nivel 4");
    Field& COD_NIV5 = Add("COD_NIV5", Integer, "Nivel 5");
    Field& COD_NIV6 = Add("COD_NIV6", Integer, "Nivel 6");
    Field& COD_NIV7 = Add("COD_NIV7", Integer, "Nivel 7");
    Field& RMT_NIVE = Add("RMT_NIVE", Integer, "Dependencia");
    Field& FEC_PROC = Add("FEC_PROC", Timestamp, "Fecha de Sustitución");
};

/// The remote queries of the substitution. ReConsultar takes their parameters in order of appearance.
class TConsultasNmTrasg : public QObject {
    using DataType::SmallInt, DataType::Integer, DataType::Float, DataType::Text;

public:
    using QObject::QObject;

    // Takes no parameters, so it brings the pending rows of all companies. The joins are inner
    // ones: a substitution whose contract or employee is missing from its table does not show up
    // at all. Only rows with EST_ACTU 'N' count as pending; the waiting benchmark counts those
    // that have turned to 'S', and these no longer belong to the population.
    TQryNmSuspg QryNmSuspg{this, "QryNmSuspg",
                           "SELECT DISTINCT\r\n"
                           "  S.COD_EMPR, S.COD_EMPL, S.NRO_CONT, \r\n"
                           "  B.NOM_EMPL, B.APE_EMPL, B.COD_INTE, \r\n"
                           "  S.COD_EMDE, C.COD_CCOS, C.COD_CARG, \r\n"
                           "  C.COD_ESCA, C.COD_CENP, C.COD_GPRO, \r\n"
                           "  C.COD_TNOM, C.COD_ARBO, C.IDE_ARBO, \r\n"
                           "  C.COD_NIV1, C.COD_NIV2, C.COD_NIV3, \r\n"
                           "  C.COD_NIV4, C.COD_NIV5, C.COD_NIV6,\r\n"
                           "  C.COD_NIV7, C.RMT_NIVE, S.FEC_PROC\r\n"
                           "FROM NM_SUSPG S, NM_CONTR C, BI_EMPLE B\r\n"
                           "WHERE S.COD_EMPR = C.COD_EMPR \r\n"
                           "  AND S.COD_EMPL = C.COD_EMPL \r\n"
                           "  AND S.NRO_CONT = C.NRO_CONT \r\n"
                           "  AND C.COD_EMPR = B.COD_EMPR \r\n"
                           "  AND C.COD_EMPL = B.COD_EMPL \r\n"
                           "  AND S.EST_ACTU = 'N'\r\n"};

    // The company and the user

    SClientDataSet QryGnEmpre = Consulta(
        "QryGnEmpre", {SmallInt}, "SELECT PAI_EMPR, GRU_EMPR FROM GN_EMPRE WHERE COD_EMPR = :PCODEMPR");
    // The module code is fixed in the text, so there is nothing to pass.
    SClientDataSet QryGnModul =
        Consulta("QryGnModul", {}, "SELECT INI_MODU, INS_MODU FROM GN_MODUL WHERE INI_MODU = 'CN'");
    // The parameter is called :COD_INTE but takes a company code. The inner SELECT turns that
    // company into its country, and the outer one finds the country's row by its own COD_INTE.
    SClientDataSet QryGnPapai =
        Consulta("QryGnPapai", {SmallInt},
                 "SELECT * FROM GN_PAPAI"
                 " WHERE COD_INTE = (SELECT pai_empr FROM GN_EMPRE WHERE COD_EMPR = :COD_INTE)");
    SClientDataSet QryGnVTabl = Consulta("QryGnVTabl", {},
                                         "SELECT PRI_VTAB, COD_VTAB, NOM_VTAB, TIP_VTAB FROM GN_VTABL"
                                         " WHERE USA_SUSP = 'S' ORDER BY PRI_VTAB, COD_VTAB");
    SClientDataSet QryNmParam =
        Consulta("QryNmParam", {SmallInt}, "SELECT * FROM NM_PARAM WHERE COD_EMPR = :COD_EMPR");
    SClientDataSet QryNmEparc =
        Consulta("QryNmEparc", {SmallInt},
                 "SELECT COD_EMPR, CTR_VSCA, CTR_CCAO, VAL_CAAX FROM NM_EPARC WHERE COD_EMPR = :CODEMPR");
    SClientDataSet QryNmParic =
        Consulta("QryNmParic", {SmallInt},
                 "SELECT COD_EMPR, DIS_CCOS, EXC_SUSE FROM NM_PARIC WHERE COD_EMPR = :CODEMPR");
    // Looked up by user and not by company, so its single parameter is a text.
    SClientDataSet QryNmPectr =
        Consulta("QryNmPectr", {Text}, "SELECT * FROM NM_PECTR WHERE COD_USUA = :P_COD_USUA");

    // Concepts and variables

    SClientDataSet QryNomConc =
        Consulta("QryNomConc", {Integer},
                 "select cod_conc, nom_conc, abr_conc from nm_conce where cod_empr = :pcodempr");
    // Here and in QryNomConc the company is declared as Integer; the other queries that take a
    // company declare SmallInt.
    SClientDataSet QryNmParco =
        Consulta("QryNmParco", {Integer},
                 "select cod_con1, cod_con2, cod_con3 from nm_parco where cod_empr = :pcodempr");
    // One SmallInt is declared, although the generated text repeats :COD_EMPR in each of its
    // twelve parts.
    SClientDataSet QryOtrConc = Consulta("QryOtrConc", {SmallInt}, OtrosConceptosFijos());
    SClientDataSet QryNmVaria =
        Consulta("QryNmVaria", {SmallInt}, "SELECT * FROM NM_VARIA WHERE COD_EMPR = :P_COD_EMPR");

    // The rows that fill the templates

    SClientDataSet QryNmContr =
        Consulta("QryNmContr", {SmallInt, Float, Text},
                 "select * from nm_contr"
                 " where cod_empr = :P_COD_EMPR and cod_empl = :P_COD_EMPL and nro_cont = :pNroCont");
    // The left joins keep the contract even when it has no history or extension, with nulls in
    // those columns. Several matches multiply: two history rows and three extensions give six
    // rows. The order puts the latest end of an extension first and, among equals, the latest due
    // date of the history, so the first row is the one that matters for the newest dates.
    SClientDataSet QryVencContr =
        Consulta("QryVencContr", {SmallInt, Float, Text},
                 "SELECT C.TIP_CONT, C.FEC_VENC, H.FEC_VENC AS FEC_VENH, P.FEC_FINA FROM NM_CONTR C"
                 " LEFT JOIN BI_HVINT H"
                 " ON H.COD_EMPR = C.COD_EMPR AND H.COD_EMPL = C.COD_EMPL AND H.NRO_CONT = C.NRO_CONT"
                 " LEFT JOIN NM_PRORR P"
                 " ON P.COD_EMPR = C.COD_EMPR AND P.COD_EMPL = C.COD_EMPL AND P.NRO_CONT = C.NRO_CONT"
                 " WHERE C.COD_EMPR = :COD_EMPR AND C.COD_EMPL = :COD_EMPL AND C.NRO_CONT = :NRO_CONT"
                 " ORDER BY P.FEC_FINA DESC, H.FEC_VENC DESC");
    // This query and the three after it share the key of QryNmContr, in the same order: company,
    // employee, contract.
    SClientDataSet QryNmDecon =
        Consulta("QryNmDecon", {SmallInt, Float, Text},
                 "SELECT * FROM NM_DECON"
                 " WHERE COD_EMPR = :cod_empr AND COD_EMPL = :cod_empl AND NRO_CONT = :nro_cont");
    SClientDataSet QryNmHocof =
        Consulta("QryNmHocof", {SmallInt, Float, Text},
                 "select * from nm_hocof"
                 " where cod_empr = :pcodempr and cod_empl = :pcodEmpl and nro_cont = :pNroCont");
    SClientDataSet QryNmCuent =
        Consulta("QryNmCuent", {SmallInt, Float, Text},
                 "select * from nm_cuent"
                 " where cod_empr = :pCodEmpr and cod_empl = :pCodEmpl and nro_cont = :pNroCont");
    SClientDataSet QryNmDisev =
        Consulta("QryNmDisev", {SmallInt, Float, Text},
                 "select * from nm_disev"
                 " where cod_empr = :pCodEmpr and cod_empl = :pCodEmpl and nro_cont = :pNroCont");

    // Catalogues of the parameters and the contract

    SClientDataSet QryNmEscar =
        Consulta("QryNmEscar", {SmallInt, Text},
                 "select cod_esca, nom_esca from nm_escar"
                 " where cod_empr = :codempr and cod_esca = :codesca and afe_nomi = 'S'");
    SClientDataSet QryNmMDeja =
        Consulta("QryNmMDeja", {SmallInt, Text},
                 "select cod_mdej, nom_mdej from nm_mdeja where cod_empr = :codempr and cod_mdej = :codmdej");
    SClientDataSet QryBiCargo =
        Consulta("QryBiCargo", {SmallInt, Text},
                 "SELECT * FROM BI_CARGO WHERE COD_EMPR = :COD_EMPR AND COD_CARG = :COD_CARG");
    SClientDataSet QryBiAcarg =
        Consulta("QryBiAcarg", {SmallInt}, "select * from bi_acarg where cod_empr = :P_COD_EMPR");
    // Starts from the links of one post in NM_DCLCA and fetches the description of each class from
    // NM_CLADC. A post without links gives an empty result.
    SClientDataSet QryNmDclca =
        Consulta("QryNmDclca", {SmallInt, Text},
                 "SELECT C.COD_CLAD, C.DES_CRIP FROM NM_DCLCA D, NM_CLADC C"
                 " WHERE D.COD_EMPR = C.COD_EMPR AND D.COD_CLAD = C.COD_CLAD"
                 " AND D.COD_EMPR = :COD_EMPR AND D.COD_CARG = :COD_CARG ORDER BY C.COD_CLAD");
    SClientDataSet QrySoAreas = Consulta(
        "QrySoAreas", {SmallInt, Integer},
        "SELECT COD_AREA, NOM_AREA FROM SO_AREAS WHERE COD_EMPR = :P_COD_EMPR AND COD_AREA = :pCodArea");
    SClientDataSet QryGnCcost =
        Consulta("QryGnCcost", {SmallInt, SmallInt},
                 "SELECT * FROM GN_CCOST WHERE COD_EMPR = :COD_EMPR AND COD_CCOS = :COD_CCOS");
    SClientDataSet QryNmCentp = Consulta(
        "QryNmCentp", {SmallInt, SmallInt},
        "select cod_cenp, nom_cenp from nm_centp where cod_empr = :pcodempr and cod_cenp = :pcodcenp");
    SClientDataSet QryNmTnomi =
        Consulta("QryNmTnomi", {SmallInt, SmallInt},
                 "select * from nm_tnomi where cod_empr = :P_COD_EMPR and cod_tnom = :pCodTnom");
    SClientDataSet QryNmGprot =
        Consulta("QryNmGprot", {SmallInt, SmallInt},
                 "select * from nm_gprot where cod_empr = :pcodempr and cod_gpro = :pCodgpro");

    // Two queries to which CambSQLGruEmpr gives their text, with or without a condition on the company

    SClientDataSet QryBiEmple{this, "QryBiEmple"};
    // Both this text and SqlPlanta end inside their WHERE clause, with no ORDER BY after it, so
    // that a further condition can be appended. They have no trailing blank, so an appended AND
    // needs one in front.
    static constexpr const char* SqlEmpleado = " SELECT * FROM BI_EMPLE"
                                               " WHERE COD_EMPL = :COD_EMPL";
    SClientDataSet QryIdPlant{this, "QryIdPlant"};
    // Finds one position and the names of its post and its level. GN_ANIVE stands between the two:
    // the position's RMT_NIVE leads to a node of the tree, and the node's level number and code
    // lead to the name in GN_NIVEL. A position for which any of these rows is missing is not
    // returned.
    static constexpr const char* SqlPlanta =
        " SELECT A.RMT_PLAN, A.COD_CARG, B.NOM_CARG, A.RMT_NIVE, N.NOM_NIVE"
        " FROM AC_PLANT A, BI_CARGO B, GN_ANIVE G, GN_NIVEL N"
        " WHERE A.COD_EMPR = B.COD_EMPR"
        " AND A.COD_CARG = B.COD_CARG"
        " AND A.COD_EMPR = G.COD_EMPR"
        " AND A.COD_ARBO = G.COD_ARBO"
        " AND A.IDE_ARBO = G.IDE_ARBO"
        " AND A.RMT_NIVE = G.RMT_ANIV"
        " AND G.COD_EMPR = N.COD_EMPR"
        " AND G.COD_ARBO = N.COD_ARBO"
        " AND G.IDE_ARBO = N.IDE_ARBO"
        " AND G.NUM_NIVE = N.NUM_NIVE"
        " AND G.COD_NIVE = N.COD_NIVE"
        " AND A.RMT_PLAN =:PINRMT_PLAN";

    // The organisation tree and the accounting tree

    SClientDataSet QryGnAnive =
        Consulta("QryGnAnive", {SmallInt, SmallInt},
                 "SELECT RMT_ANIV, COD_NIVE, NUM_NIVE, RMT_ANTE FROM GN_ANIVE"
                 " WHERE COD_EMPR = :COD_EMPR AND COD_ARBO = :COD_ARBO AND IDE_ARBO = 'BI'");
    // This table calls its company column EMP_CODI, not COD_EMPR.
    SClientDataSet QryIcArbol =
        Consulta("QryIcArbol", {SmallInt},
                 "SELECT TAR_CODI, ARB_CONT, ARB_CODI, ARB_NOMB FROM IC_ARBOL WHERE EMP_CODI = :PCODEMPR");

    // Entities and accounts

    SClientDataSet QryNmEntid =
        Consulta("QryNmEntid", {SmallInt, SmallInt, Text},
                 "SELECT * FROM NM_ENTID WHERE COD_EMPR = :COD_EMPR AND COD_ENTI = :COD_ENTI"
                 " AND TIP_ENTI = :TIP_ENTI AND COD_SUCU = 0");
    SClientDataSet QryNmSucur =
        Consulta("QryNmSucur", {SmallInt, SmallInt, Text, SmallInt},
                 "SELECT * FROM NM_ENTID WHERE COD_EMPR = :COD_EMPR AND COD_ENTI = :COD_ENTI"
                 " AND TIP_ENTI = :TIP_ENTI AND COD_SUCU = :COD_SUCU");
    // Looks for the same bank account held by a different employee of the company: the <> leaves
    // out the employee's own row. An empty result means that nobody else has it.
    SClientDataSet QryBancos =
        Consulta("QryBancos", {SmallInt, Float, Text, Text},
                 "select nro_cuen from nm_cuent where cod_empr = :codempr and cod_empl <> :codempl"
                 " and tip_enti = 'BAN' and nro_cuen = :nrocuen and cla_cuen = :clacuen");
    // Unlike QryBancos, this one takes the type of entity as a parameter and ignores the class of
    // account. Being a COUNT, it returns a row even when nothing matches, so test CNT_CUEN for
    // zero and not the dataset for emptiness.
    SClientDataSet QryNroCuenEx = Consulta("QryNroCuenEx", {SmallInt, Float, Text, Text},
                                           "SELECT COUNT(*) AS CNT_CUEN FROM NM_CUENT"
                                           " WHERE COD_EMPR = :P_COD_EMPR AND COD_EMPL <> :P_COD_EMPL"
                                           " AND TIP_ENTI = :P_TIP_ENTI AND NRO_CUEN = :P_NRO_CUEN");

private:
    // Runs inside the member initialisers, when the QObject base is ready but later members are
    // not, so it must not use other members. The dataset is returned as a temporary and so is
    // built directly in the member, without a copy or a move.
    SClientDataSet Consulta(const char* nombre, const QList<DataType>& tipos, const QString& sql)
    {
        return SClientDataSet(this, nombre, sql, tipos);
    }

    /// The fixed concepts 4 to 15 are columns of one row; this text, the same for every server, lists them.
    static QString OtrosConceptosFijos()
    {
        QStringList conceptos;
        // Each turn adds one SELECT for one column, twelve in all, with the number itself as
        // NUM_CONF. The column names are always eight characters long, so the prefix loses its J
        // from ten on: 4 gives CON_FIJ4 and 10 gives CON_FI10. A column that matches no concept
        // adds no row.
        for (int numero = 4; numero <= 15; ++numero)
            conceptos
                << QString(
                       "SELECT C.COD_CONC, C.NOM_CONC, %1 AS NUM_CONF FROM NM_CONCE C, NM_POCOF P"
                       " WHERE C.COD_EMPR = :COD_EMPR AND P.COD_EMPR = C.COD_EMPR AND C.COD_CONC = P.%2%1")
                       .arg(QString::number(numero), numero < 10 ? "CON_FIJ" : "CON_FI");
        // A single ORDER BY closes the union and sorts the whole of it. UNION ALL is enough, since
        // NUM_CONF already makes the rows of different parts distinct.
        return conceptos.join(" UNION ALL ") + " ORDER BY NUM_CONF";
    }
};
