/*
 * Types values into the loaded employee, contract, distribution, account and history records and
 * compares what is refused and what the record then shows. A test writes its sitting as a list of
 * steps, which Play carries out in order on the current record, so a step starts from what the
 * earlier ones left. A refused step expects the fields as they stood before it. Questions to the
 * user are announced with Expect before the value that raises them, and some tests change the
 * server's tables to bring a rule into play.
 */
#include "tests/module/RulesFixture.h"

namespace {

/// A value that the user types, and the fields of its record afterwards. A list of them is one sitting.
struct Step {
    const char* FieldName;
    Variant Value;
    const char* Fields;
    QString Expected;
    // Left out of a step that is to be accepted: the member is then an empty string, which Play
    // reads as Nothing.
    QString Refusal;
};

class Editing : public LoadedFixture {
protected:
    // Nothing is posted between the steps, and a failed expectation does not stop the rest, so one
    // wrong step can make later ones fail too; read the first failure first.
    void Play(DataSet& dataSet, const QList<Step>& steps)
    {
        for (const Step& step : steps) {
            SCOPED_TRACE((step.FieldName + (" := " + step.Value.AsString())).toStdString());
            EXPECT_EQ(Type(dataSet[step.FieldName], step.Value),
                      step.Refusal.isEmpty() ? Nothing : step.Refusal);
            EXPECT_EQ(Shown(dataSet, step.Fields), step.Expected);
        }
    }

    /// Types a cost centre that only the template's own company has, under each name that its catalogue may
    /// give it. Any name but a null one finds it, and has it checked against the destination at once.
    void PlayCostCentreNames(DataSet& dataSet, int company, int code, const QString& label)
    {
        const QString typed = QString::number(code);
        // SQL literals, quotes included, because they go into the statement as they stand; NULL
        // must have no quotes.
        for (const QString name : {"'   '", "''", "NULL"}) {
            SCOPED_TRACE(name.toStdString());
            server.Execute(QString("UPDATE GN_CCOST SET NOM_CCOS = %1 WHERE COD_EMPR = %2 AND COD_CCOS = %3")
                               .arg(name)
                               .arg(company)
                               .arg(code));
            const bool found = name != "NULL";
            // Going back to cost centre 10 gives each round the same start. With code 90, a
            // refusal then shows 10|Administración, while under the null name the code stays and
            // shows 90| without a refusal.
            Play(dataSet, {{"COD_CCOS", 10, "NOM_CCOS", "Administración"},
                           {"COD_CCOS", code, "COD_CCOS;NOM_CCOS", found ? "10|Administración" : typed + "|",
                            found ? NotInDestination(typed, label) : QString()}});
        }
    }
};

TEST_F(Editing, Employee)
{
    // Noon of 15 June 2026. A birth on 16 June 2000 still gives 25, one dated the next day is
    // refused and leaves that 25, and one on the 15th itself gives 0.
    const ManualClock clock(Day(2026, 6, 15) + 0.5);
    const char* residence = "NOM_PAIR;NOM_DTOR;NOM_MPIR;NOM_LOCR";
    Play(employee,
         {{"LOC_RESI", 11, residence, "Colombia|Bogotá D.C.|Bogotá|Suba"},
          {"DTO_RESI", 76, residence, "Colombia|Valle del Cauca|Cali|NO EXISTE"},
          {"PAI_RESI", 2, residence, "Perú|NO EXISTE|NO EXISTE|NO EXISTE"},
          {"NAC_IONA", "D", "NAC_IONA", "D"},
          {"PAI_EXTR", 3, "NOM_PAEX", "Irlanda"},
          {"NAC_IONA", "X", "NAC_IONA;PAI_EXTR", "D|3", Required("Nacionalidad")},
          {"NAC_IONA", "c", "PAI_EXTR;NOM_PAEX", "|"},
          {"SEX_EMPL", "m", "SEX_EMPL", "F", "Valor no es valido para este campo!!!"},
          {"FEC_NACI", Day(2000, 6, 16), "EMP_EDAD", "25"},
          {"FEC_NACI", Day(2026, 6, 16), "EMP_EDAD", "25", Required("Fecha de nacimiento del empleado")},
          {"FEC_NACI", Day(2026, 6, 15), "EMP_EDAD", "0"},
          {"FEC_NACI", Null, "EMP_EDAD", ""}});
    // A null birth date is accepted when typed and empties the age; Post is what refuses it, with
    // a line break after the message.
    EXPECT_EQ(Raised([&] { employee.Post(); }), Required("Fecha de nacimiento del empleado") + "\r\n");
}

TEST_F(Editing, ContractCodesMustExistInTheDestination)
{
    // A refused code leaves ANA01 or 10 in place, and a null one empties the name. The codes 77
    // and 9 are accepted and stay without a name.
    Play(contract, {{"COD_CARG", "DIS01", "COD_CARG;NOM_CARG", "ANA01|Analista de costos",
                     NotInDestination("DIS01", "Cargo")},
                    {"COD_CARG", "AUX01", "NOM_CARG", "Auxiliar administrativo"},
                    {"COD_CARG", Null, "NOM_CARG", ""},
                    {"COD_CCOS", 90, "COD_CCOS;NOM_CCOS", "10|Administración",
                     NotInDestination("90", "Centro de costo")},
                    {"COD_TNOM", 77, "COD_TNOM;NOM_TNOM", "77|"},
                    {"COD_AREA", 9, "COD_AREA;NOM_AREA", "9|"},
                    {"COD_FREP", Carlos, "APE_FREP;NOM_FREP;CDI_FREP", "Gómez Ruiz|Carlos Andrés|E0002"},
                    {"COD_FREP", Null, "APE_FREP;NOM_FREP;CDI_FREP", "||"}});
    User().Expect("Es un cargo de dirección, confianza y manejo.\r\nGuardará reserva");
    EXPECT_EQ(Type(contract.COD_CARG, "SUP01"), Nothing);
}

TEST_F(Editing, ACostCentreIsFoundByANameThatIsNotNullBlankOrNot)
{
    // Cost centre 90 is in the origin alone.
    PlayCostCentreNames(contract, 1, 90, "Centro de costo");
}

TEST_F(Editing, TheDistributionsCostCentreIsFoundTheSameWay)
{
    // The templates kept while a population of another destination opens: the distribution's rows are still
    // of the first one, which alone has cost centre 95.
    server.Execute("INSERT INTO GN_CCOST VALUES (2, 95, 'Empaque', 'A');"
                   "UPDATE NM_SUSPG SET COD_EMDE = 3 WHERE COD_EMPL = 1012345678");
    User().Expect(ReloadQuestion, false);
    // Asserted because the steps below depend on it: the destination must be company 3 while the
    // distribution's row still belongs to company 2.
    ASSERT_EQ(OpenOnly(Carlos), Nothing);
    ASSERT_EQ(Shown(params, "COD_EMDE"), "3");
    ASSERT_EQ(Shown(distribution, "COD_EMPR;COD_EMPL"), "2|1010203040");
    PlayCostCentreNames(distribution, 2, 95, "Código centro de costo");
}

TEST_F(Editing, SalaryChangesKeepTheOriginsAmountAsThePreviousOne)
{
    const char* salary = "SUE_BASI;FEC_SUEL;SUE_ANTE";
    const QString history = "Fecha de variación salarial inconsistente con historico de sueldos!!!";
    // The previous salary is the origin's, not the last one typed: after 4.000.000 and then
    // 4.100.000 it still shows 3.800.000. The history accepts 1 January 2026 and refuses the day
    // before.
    Play(contract, {{"SUE_BASI", 4000000, salary, "$ 4.000.000,00|01/07/2026|$ 3.800.000,00"},
                    {"SUE_BASI", 4100000, salary, "$ 4.100.000,00|01/07/2026|$ 3.800.000,00"},
                    {"CON_FIJ1", 1, "FEC_FIJ1;ANT_FIJ1", "01/07/2026|$ 250.000,00"},
                    {"FEC_SUEL", Day(2025, 12, 31), "FEC_SUEL", "01/07/2026", history},
                    {"FEC_SUEL", Day(2026, 1, 1), "FEC_SUEL", "01/01/2026"},
                    {"VAL_COMP", 5, "VAL_COMP", "5"},
                    {"COM_FLEX", "S", "VAL_COMP", "5"},
                    {"COM_FLEX", "N", "VAL_COMP", ""}});
    // Dated 2 July 2026, after the contract's salary date, this row makes a salary change fail
    // like those that passed above, so it goes in after them.
    server.Execute("INSERT INTO NM_HSUEL VALUES (1, 1010203040, '1', '2026-07-02', 5000000)");
    Play(contract, {{"SUE_BASI", 4200000, salary, "$ 4.100.000,00|01/01/2026|$ 3.800.000,00", history},
                    {"NRO_CONT", Null, "NRO_CONT", ""},
                    {"FEC_SUEL", Day(2027, 1, 1), "FEC_SUEL", "01/01/2026",
                     "Asigne contrato a este empleado antes de modificar fechas de contrato!!!"}});
}

TEST_F(Editing, TheTermDecidesTheEndAndTheProbation)
{
    const char* question = "El Tiempo del Periodo de Prueba es superior a 60 días\r\n¿Desea Continuar ?";
    Play(contract, {// 200 days give 40, which pass a 31st; group 2 counts actual days.
                    {"FEC_VENC", Day(2027, 1, 20), "FEC_PPRU", "11/08/2026"},
                    {"COD_GPRO", 2, "NOM_GPRO", "Operativos"},
                    {"FEC_VENC", Day(2027, 1, 20), "FEC_PPRU", "10/08/2026"},
                    {"FEC_PPRU", Day(2026, 8, 29), "FEC_PPRU", "29/08/2026"}});
    // The limit lies between 29 August, accepted above without a question, and 30 August, which
    // raises it. A no empties the date, a yes keeps it.
    User().Expect(question, false);
    Play(contract, {{"FEC_PPRU", Day(2026, 8, 30), "FEC_PPRU", ""}});
    User().Expect(question, true);
    // DIA_CONF counts the end from the entry date, so moving the entry to 1 September moves the
    // end to 1 October, while a 0 leaves the end alone. After TIP_CNFJ becomes A, typing an end
    // gives no probation date.
    Play(contract, {{"FEC_VENC", Day(2030, 1, 1), "FEC_PPRU", "30/08/2026"},
                    {"DIA_CONF", 30, "FEC_VENC;FEC_PPRU", "01/08/2026|30/08/2026"},
                    {"FEC_INGR", Day(2026, 9, 1), "FEC_VENC", "01/10/2026"},
                    {"DIA_CONF", 0, "FEC_VENC", "01/10/2026"},
                    {"TIP_CNFJ", "A", "TIP_CONT", "F"},
                    {"FEC_VENC", Day(2027, 1, 20), "FEC_PPRU", ""}});
}

TEST_F(Editing, OnlyTeleworkingHasAModality)
{
    EXPECT_FALSE(form.ModalityShown);
    // T fills in modality A by itself, and both refusals leave that pair standing; R, further
    // down, empties it.
    Play(contract,
         {{"EJE_CONT", "T", "MOD_ALID", "A"},
          {"MOD_ALID", "Z", "MOD_ALID", "A", "Valor No valido para Modalidad ..."},
          {"EJE_CONT", "", "EJE_CONT;MOD_ALID", "T|A", "Valor No válido para Ejecución del Contrato ..."}});
    EXPECT_TRUE(form.ModalityShown);
    Play(contract, {{"EJE_CONT", "R", "MOD_ALID", ""}});
    EXPECT_FALSE(form.ModalityShown);
}

TEST_F(Editing, ARefusedNodeOrTreeLeavesTheRecordWhole)
{
    // Gives company 2 a tree under the same BI, made from company 3's nodes. Node 7 becomes 107,
    // with 106 beside it and level 8, so that the copies form one long chain.
    server.Execute(
        "INSERT INTO GN_ARBOL VALUES (2, 2, 'BI', 'Profundo', 9, 'N');"
        "INSERT INTO GN_ANIVE SELECT 2, 2, 'BI', 100 + RMT_ANIV, 99 + RMT_ANIV, RMT_ANIV + 1, RMT_ANIV, 0"
        " FROM GN_ANIVE WHERE COD_EMPR = 3");
    trees.AbrirArbol(form.Connection, 1, "BI");
    const char* node = "COD_ARBO;IDE_ARBO;RMT_NIVE;COD_NIV1;COD_NIV2;COD_NIV3;COD_NIVE";
    Play(contract,
         {{"RMT_NIVE", 50, node, "1|BI|50|1|20|250|20250"},
          {"RMT_NIVE", 90, node, "1|BI|50|1|20|250|20250", "¡No existe el identificador de nivel asociado!"},
          {"COD_ARBO", 3, node, "1|BI|50|1|20|250|20250", Required("Árbol")},
          {"RMT_NIVE", 2, node, "1|BI|2|1|10|0|10000"},
          {"COD_ARBO", 2, "IDE_ARBO", "BI"},
          // On level 8, in a chain that breaks off above level 2.
          {"RMT_NIVE", 107, node, "2|BI|107|0|1|2|010020304005006"}});
    // Four accepted changes of node or tree and two refusals, yet the tree was loaded once.
    EXPECT_EQ(form.TreeLoads, 1);
}

TEST_F(Editing, TheContractRefusesAnAccountingCodeThatTheDestinationLacks)
{
    const char* branch = "ARB_SUCU;ARB_CSUC";
    // Number and code fill each other in: 5 gives 05, and code 20 gives 22. The refusals name 0
    // instead of the typed 09, whereas the number 9 is accepted and empties the code.
    Play(contract, {{"ARB_SUCU", 5, "ARB_CSUC;NOM_SUCU", "05|Sucursal Medellín"},
                    {"ARB_CSUC", "09", "ARB_SUCU;ARB_CSUC;NOM_SUCU", "5|05|Sucursal Medellín",
                     NotInDestination("0", "Sucursal")},
                    {"ARB_SUCU", Null, "ARB_SUCU;ARB_CSUC;NOM_SUCU", "5|05|Sucursal Medellín",
                     NotInDestination("0", "Sucursal")},
                    {"ARB_SUCU", 9, branch, "9|"},
                    {"ARB_CARE", "20", "ARB_AREA;NOM_ARSE", "22|Área de operaciones"},
                    {"ARB_CPRO", Null, "ARB_PROY;NOM_PROY", "41|"},
                    {"ARB_PROY", Null, "ARB_PROY", ""}});
    // With this flag off, the unknown code XX is not refused, and the area keeps 22 and its name.
    dm.gBoDistri = false;
    Play(contract, {{"ARB_CARE", "XX", "ARB_AREA;NOM_ARSE", "22|Área de operaciones"}});
}

TEST_F(Editing, TheDistributionDropsThePartnerOfAnUnknownReference)
{
    distribution.Append();
    EXPECT_EQ(Shown(distribution, "COD_EMPR;COD_EMPL;NRO_CONT;DIS_FIJA;DIS_PORC"), "2|1010203040|1|N|");
    // Unknown references are accepted here: 999 stays as the code and empties the number, and 21
    // empties the code. Cost centre 90 is the origin's, while this row is company 2's, so it gets
    // no name.
    Play(distribution, {{"ARB_CPRO", "200", "ARB_PROY;NOM_PROY", "42|Colección de temporada"},
                        {"ARB_CPRO", "999", "ARB_PROY;ARB_CPRO;NOM_PROY", "|999|"},
                        {"ARB_SUCU", 5, "ARB_CSUC;NOM_SUCU", "05|Sucursal Medellín"},
                        {"ARB_SUCU", 0, "ARB_CSUC;NOM_SUCU", "05|"},
                        {"ARB_SUCU", 21, "ARB_CSUC;NOM_SUCU", "|"},
                        {"COD_CCOS", 30, "NOM_CCOS", "Ventas"},
                        {"COD_CCOS", 90, "COD_CCOS;NOM_CCOS", "90|"}});
}

TEST_F(Editing, Accounts)
{
    const QString taken = "El Numero de Cuenta ya esta asociado con otra Identificación de Empleado";
    accounts.Append();
    EXPECT_EQ(Shown(accounts, "cod_empr;cod_empl;nro_cont;fec_inic"), "1|1010203040|1|01/07/2026");
    // The number 451012345678 is taken under AHORROS, which BAN fills in, but accepted under
    // CORRIENTE: number and class are judged together.
    Play(accounts, {{"tip_enti", "BAN", "cla_cuen", "AHORROS"},
                    {"cod_enti", 9, "cod_enti", "", NotInDestination("9", "Codigo entidad")},
                    {"cod_enti", 2, "NOM_ENTI", "Banco Tres Ríos"},
                    {"cod_sucu", 1, "NOM_SUCU", "Centro Internacional"},
                    {"nro_cuen", "451012345678", "nro_cuen", "", taken},
                    {"cla_cuen", "CORRIENTE", "cla_cuen", "CORRIENTE"},
                    {"nro_cuen", "451012345678", "nro_cuen", "451012345678"}});
    EXPECT_TRUE(form.AccountClassEnabled);
    EXPECT_EQ(Raised([&] { accounts.Post(); }),
              "No puede agregar mas de un registro con el mismo tipo de entidad.");

    Play(accounts, {{"tip_enti", "EPS", "cod_enti;NOM_ENTI;cod_sucu;NOM_SUCU;nro_cuen;cla_cuen", "|||||"},
                    {"nro_cuen", "1012345678", "nro_cuen", "", taken},
                    {"tip_enti", "cor", "cla_cuen", "AHORROS"}});
    // Drops the row that Post refused, so that Next has nothing pending to post when it moves on.
    accounts.Cancel();
    accounts.Next();
    EXPECT_FALSE(form.AccountClassEnabled);
}

TEST_F(Editing, NewHistoryRowsAndVariablesFollowTheContract)
{
    dm.CdsNmHocof.Append();
    EXPECT_EQ(Shown(dm.CdsNmHocof, "COD_EMPL;COD_CARG;NOM_CARG;SUE_BASI;OBS_ERVA;TIP_NOVE;EST_NOVE;NUM_CONC"),
              "1010203040|ANA01|Analista de costos|$ 3.800.000,00|.|F|A|");
    Play(dm.CdsNmHocof,
         {{"COD_CARG", "DIS01", "COD_CARG", "ANA01", NotInDestination("DIS01", "Codigo Cargo")},
          {"NUM_CONC", 4, "NUM_CONC", "4"},
          {"FEC_NOVE", Day(2026, 1, 1), "FEC_NOVE", "01/01/2026"}});
    // Fills the remaining values directly, without Type, so that Post gets as far as the key and
    // fails on a twin there.
    for (const char* field : {"RMT_HOCO", "VAL_CONC", "CAN_CONC"})
        dm.CdsNmHocof[field].Set(1);
    EXPECT_THAT(Raised([&] { dm.CdsNmHocof.Post(); }), HasText("Key violation"));

    dm.CdsNmDecon.Append();
    Play(dm.CdsNmDecon, {{"COD_VARI", "TURNO", "COD_EMPR;COD_EMPL;NOM_VARI", "1|1010203040|Turno habitual"}});
}

} // namespace
