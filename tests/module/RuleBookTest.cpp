/*
 * Breaks valid records in chosen ways and compares the exact text the rule book raises. Check
 * drives the tables of cases over one data set, while RuleBook validates the whole module.
 * Findings come in two kinds: collected ones, each ended by a line break and reported together,
 * and immediate ones, which stand alone and displace what was collected. Other tests change the
 * company's settings in the database and validate again.
 */
#include "module/DNmTrasg/Reglas.h"
#include "tests/module/RulesFixture.h"

namespace {

/// Changes to a valid record, made behind its fields' rules, and what the rule book then says.
struct Case {
    // Applied in order. At least one is needed, since Check names a failing case by its first
    // change.
    QList<std::pair<const char*, Variant>> Changes;
    // Empty when the changed record must still pass.
    QString Message;
    /// The message stands alone, without the line break of a collected one.
    bool Immediate = false;
};

class RuleBookTest : public LoadedFixture {
protected:
    void Check(DataSet& dataSet, const QList<Case>& cases)
    {
        // Without its handlers, a field can't react to a change by altering others, so a case
        // holds just the values it lists. They stay off for the rest of the test.
        for (Field* field : dataSet.Fields())
            field->OnChange = nullptr;
        for (const Case& one : cases) {
            dataSet.Edit();
            for (const auto& [name, value] : one.Changes)
                AsignarSinValidar(dataSet[name], value);
            // Only the last line break is added here; a case with two findings writes the one
            // between them itself.
            const QString expected =
                one.Message.isEmpty() ? Nothing : one.Message + (one.Immediate ? "" : "\r\n");
            EXPECT_EQ(Raised([&] { dm.ValidCdsProc(&dataSet, false); }), expected)
                << one.Changes.first().first;
            // Undoes the changes, so every case starts from the same valid record.
            dataSet.Cancel();
        }
    }

    /// Changes the database, and drops what the catalogues remember of it.
    void Execute(const QString& sql)
    {
        server.Execute(sql);
        // Closed queries have to read the changed tables when they are next opened. The population
        // is skipped and stays open.
        for (SClientDataSet* query : dm.findChildren<SClientDataSet*>())
            if (query != &dm.QryNmSuspg)
                query->Close();
    }
};

TEST_F(RuleBookTest, Parameters)
{
    // With no data set given, the flag decides whether the parameters' own rules run too: the
    // missing state is reported only with true.
    EXPECT_EQ(RuleBook(false), Nothing);
    EXPECT_EQ(RuleBook(true), Required("Estado de funcionario") + "\r\n");
    EXPECT_EQ(Raised([&] { params.Post(); }), Required("Estado de funcionario") + "\r\n");
    params.COD_ESCA.Set("ACT");
    params.Post();

    Check(params, {{{{"IND_ICEO", true}}, Required("Motivo de dejación")},
                   {{{"COD_ESCA", " "}}, Required("Estado de funcionario")},
                   {{{"COD_EMDE", 0}}, "La empresa de destino de la población seleccionada no es válida."}});
    // A condition that matches no row leaves the population empty. The same zero destination then
    // gets a different message from the one above.
    Open(" AND 1 = 0");
    Check(params,
          {{{{"COD_EMDE", 0}}, "Debe seleccionar una población para realizar la carga de parámetros."},
           {{{"PRC_SUST", 0}}, ""}});
}

TEST_F(RuleBookTest, Employee)
{
    // A missing municipality of issue is accepted only when its country is missing as well. Codes
    // are compared without regard to case, as "s" passes for the civil status, and a mail address
    // may have spaces around it but no accented letter. The last case changes the civil status
    // first, yet the sex is reported first: the order is the rule book's.
    Check(employee, {{{{"DTO_EXPE", 0}}, Required("Departamento de expedición del documento")},
                     {{{"MPI_EXPE", Null}}, Required("Municipio de expedición del documento")},
                     {{{"PAI_EXPE", Null}, {"MPI_EXPE", Null}}, ""},
                     {{{"NAC_IONA", ""}}, Required("Nacionalidad")},
                     {{{"NAC_IONA", "e"}}, Required("País extranjero")},
                     {{{"SEX_EMPL", " "}}, Required("Sexo del empleado")},
                     {{{"BOX_MAIL", "ana@example"}}, Required("Mail box del empleado")},
                     {{{"EEE_MAIL", "maría@example.com"}}, Required("e-mail del empleado")},
                     {{{"EEE_MAIL", " A.b+c@Example.co "}}, ""},
                     {{{"FEC_NACI", Null}}, Required("Fecha de nacimiento del empleado")},
                     {{{"CLA_LMIL", "1"}}, Required("Número de la libreta militar")},
                     {{{"DTO_NACI", 0}}, Required("Dpto - Nacimiento")},
                     {{{"MPI_NACI", 0}}, Required("Mpio - Nacimiento")},
                     {{{"DTO_RESI", 0}}, Required("Departamento -  Residencia")},
                     {{{"MPI_RESI", 0}}, Required("Mpio -  Residencia")},
                     {{{"EST_CIVI", "X"}}, Required("Estado civil")},
                     {{{"EST_CIVI", "s"}}, ""},
                     {{{"EST_CIVI", Null}, {"SEX_EMPL", Null}},
                      Required("Sexo del empleado") + "\r\n" + Required("Estado civil")}});
}

TEST_F(RuleBookTest, Contract)
{
    const QString inactive = "El centro de costo '%1' se encuentra inactivo en la empresa de destino";
    // Date limits are inclusive: a contract dated 1 July passes and one dated 2 July is later than
    // the entry date. The expiry is compared with the entry date, or with the contract date when
    // there is no entry date. Cost centre 80 exists but is inactive, so it gives one finding with
    // its name; 90 isn't found, so it gives two, the first with an empty name.
    Check(contract,
          {{{{"TIP_CNFJ", "Z"}}, Required("Tipo de contrato fijo")},
           {{{"TIP_CONT", Null}}, Required("Tipo contrato")},
           {{{"TIP_CNFJ", "N"}, {"TIP_CONT", "O"}}, ""},
           {{{"TIP_SALA", "X"}}, Required("Tipo salario")},
           {{{"FEC_CONT", Day(2026, 7, 2)}}, "¡Fecha de Contrato Mayor que Fecha de Ingreso!"},
           {{{"FEC_CONT", Day(2026, 7, 1)}}, ""},
           {{{"FEC_POSE", Day(2026, 7, 2)}}, ""},
           {{{"FEC_POSE", Day(2026, 7, 2)}, {"IND_ACTI", "R"}},
            "¡Fecha de Dejación Es Inconsistente con Fecha de Posesión del Cargo!"},
           {{{"COD_CCOS", 80}}, inactive.arg("Bodega antigua")},
           {{{"FEC_VENC", Day(2024, 1, 31)}, {"FEC_INGR", Null}},
            "'Fecha vencimiento' inconsistente con 'Fecha contrato'."},
           {{{"FEC_VENC", Day(2026, 6, 30)}}, "'Fecha vencimiento' inconsistente con 'Fecha inicio'."},
           {{{"TIP_RETE", "3"}}, Required("Tipo retención")},
           {{{"FOR_PAGO", "X"}}, Required("Forma de pago")},
           {{{"FEC_NOMB", Day(2024, 2, 2)}, {"FEC_POSE", Day(2024, 2, 1)}},
            "'Fecha posesión' inconsistente con 'Fecha nombramiento'."},
           {{{"TIP_PENS", "X"}}, Required("Tipo pensión")},
           {{{"REG_CESA", "X"}}, Required("Régimen cesantías")},
           {{{"RMT_NIVE", Null}}, Required("Identificador de árbol")},
           {{{"COD_MDEJ", "PEN"}}, NotInDestination("PEN", "Último movimiento")},
           {{{"COD_CARG", "DIS01"}}, NotInDestination("DIS01", "Cargo")},
           {{{"COD_CCOS", 90}}, inactive.arg("") + "\r\n" + NotInDestination("90", "Centro de costo")},
           {{{"COD_CENP", 9}}, NotInDestination("9", "Centro de trabajo")},
           {{{"COD_AREA", 9}}, NotInDestination("9", "Área de riesgo")},
           {{{"COD_GPRO", 9}}, NotInDestination("9", "Grupo de prototipos")},
           {{{"COD_TNOM", 9}}, NotInDestination("9", "Clase de nómina")}});
}

TEST_F(RuleBookTest, ImmediateRulesDiscardWhatWasCollected)
{
    const std::pair<const char*, Variant> collected{"TIP_CNFJ", "Z"};
    Execute("UPDATE NM_EPARC SET CTR_VSCA = 'S'");
    // Each failing case also carries the collected fault, which must not appear in the message.
    // The passing cases mark the limits: 101 is the first type allowed, and the salary may be
    // anything from 3000000 to 6000000, both included.
    Check(contract, {{{collected, {"IND_ACTI", "P"}, {"PEN_TIPO", 100}},
                      "Debe seleccionar Tipo de Cotizante/Pensión con código mayor a 100.",
                      true},
                     {{{"IND_ACTI", "P"}, {"PEN_TIPO", 101}}, ""},
                     {{collected, {"SUE_BASI", 6000000.01}},
                      "¡Sueldo básico excede el sueldo máximo asignado a este cargo!",
                      true},
                     {{{"SUE_BASI", 6000000}}, ""},
                     {{collected, {"SUE_BASI", 2999999}},
                      "Sueldo Básico Es Menor al Sueldo Básico asignado a este Cargo!!!",
                      true},
                     {{{"SUE_BASI", 3000000}}, ""},
                     {{collected, {"RMT_PLAN", 3}}, Required("Id planta"), true}});
    // The reporting employee's own lookup runs again unchanged, as the list of employees has no company
    // outside a group and keeps the origin within one: only a missing destination makes it fail.
    params.COD_EMDE.Clear();
    Check(contract, {{{collected, {"COD_FREP", Null}}, "No se ha establecido la empresa de destino.", true}});
}

TEST_F(RuleBookTest, CompanySettingsSwitchRulesOnAndOff)
{
    // One other analyst is active.
    Execute("UPDATE BI_CARGO SET NUM_CARG = 0 WHERE COD_CARG = 'ANA01'");
    EXPECT_EQ(RuleBook(), Nothing);
    Execute("UPDATE NM_EPARC SET CTR_CCAO = 'S'");
    EXPECT_EQ(RuleBook(),
              "Número de plazas ocupadas para el cargo ('Analista de costos') sobrepasa el cupo.\r\n");
    // The count leaves out the contract under review: one other analyst exceeds 0 places but fits
    // in 1. NULL sets no limit.
    for (const QString places : {"1", "NULL"}) {
        Execute("UPDATE BI_CARGO SET NUM_CARG = " + places);
        EXPECT_EQ(RuleBook(), Nothing);
    }

    Execute("UPDATE GN_EMPRE SET PAI_EMPR = 5; UPDATE NM_PARAM SET TIP_PLAN = 'N';"
            "UPDATE GN_CCOST SET IND_ACTI = 'I' WHERE COD_EMPR = 1");
    // Of four empty fields only the severance regime is still required, and the plant and salary
    // that failed in the previous test now pass. Making company 1's cost centres inactive adds no
    // finding, as the rule looks at the destination.
    Check(contract, {{{{"TIP_RETE", Null}, {"FOR_PAGO", Null}, {"TIP_PENS", Null}, {"REG_CESA", Null}},
                      Required("Régimen cesantías")},
                     {{{"RMT_PLAN", 3}, {"SUE_BASI", 1}}, ""}});
}

TEST_F(RuleBookTest, ChecksEveryRowAndLeavesTheCursorsAlone)
{
    server.Execute("UPDATE NM_CUENT SET COD_ENTI = 9 WHERE TIP_ENTI = 'BAN';"
                   "UPDATE NM_DISEV SET COD_CCOS = 90 WHERE RMT_DISE = 2");
    // The distribution's finding comes before those of the accounts. Only the entity was changed,
    // but its branch is no longer found either.
    const QString findings =
        JoinLines({NotInDestination("90", "Código centro de costo"), NotInDestination("9", "Codigo entidad"),
                   NotInDestination("1", "Código Sucursal")});
    User().Expect(ReloadQuestion);
    // Loading ends by raising the findings, yet the rows stay loaded, as the next lines check.
    EXPECT_EQ(Open(), findings);
    accounts.Locate("tip_enti", "BAN");
    EXPECT_EQ(Shown(accounts, "NOM_ENTI;NOM_SUCU"), "Cooperativa del Tejedor|Chía")
        << "loaded with its names";

    accounts.Last();
    EXPECT_EQ(RuleBook(), findings);
    EXPECT_EQ(accounts.RecNo(), 3);
    EXPECT_EQ(distribution.RecNo(), 1);
    // The cursor is on the third account, which is valid, so the bank's faults go unreported.
    EXPECT_EQ(Raised([&] { dm.ValidCdsProc(&accounts, true); }), Nothing) << "only the current row";
}

TEST_F(RuleBookTest, TheDistributionMayNotPassOneHundred)
{
    // Nothing posts the last row, so the check has to count one still being inserted: 60 and 40.01
    // make 100.01 and fail.
    const auto total = [&](const QList<double>& shares) {
        distribution.EmptyDataSet();
        for (const double share : shares) {
            distribution.Append();
            distribution.DIS_PORC.Set(share);
        }
        return Raised([&] { dm.ValNmDisev(); });
    };
    // These add up to 100, but doubles can't hold them exactly; rounding must not count as an
    // excess.
    EXPECT_EQ(total({16.1, 48.2, 35.7}), Nothing);
    // A total below 100 passes too, despite the wording of the message.
    EXPECT_EQ(total({30}), Nothing);
    EXPECT_FALSE(form.DistributionShown);
    EXPECT_EQ(total({60, 40.01}), "La distribución contable no se encuentra al 100%. Valide por favor.");
    EXPECT_TRUE(form.DistributionShown);
    // With this parameter at zero the total isn't checked, so even 101 passes.
    params.PRC_SUST.Set(0);
    EXPECT_EQ(total({101}), Nothing);
}

} // namespace
