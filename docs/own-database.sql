-- The least that a database needs for both kinds of substitution: one contract of company 1 moves by
-- contract, the other in group, to company 2. Run after the schema, as the README shows.

INSERT INTO GN_EMPRE (COD_EMPR, NOM_EMPR) VALUES (1, 'Empresa de origen'), (2, 'Empresa de destino');
INSERT INTO GN_USUAR (COD_USUA, NOM_USUA) VALUES ('NOMINA', 'Jefatura de nómina');

-- In both companies: the new contract's state, and the organisation tree with the contracts' node.
INSERT INTO NM_ESCAR (COD_EMPR, COD_ESCA, NOM_ESCA, AFE_NOMI) VALUES
    (1, 'ACT', 'Activo', 'S'), (2, 'ACT', 'Activo', 'S');
-- In both companies too: the leaving reason of the old contracts, for a run that ends them.
INSERT INTO NM_MDEJA (COD_EMPR, COD_MDEJ, NOM_MDEJ) VALUES
    (1, 'SUS', 'Sustitución patronal'), (2, 'SUS', 'Sustitución patronal');
INSERT INTO GN_ARBOL (COD_EMPR, COD_ARBO, IDE_ARBO, NOM_ARBO, CAN_NIVE) VALUES
    (1, 1, 'BI', 'Estructura organizacional', 1), (2, 1, 'BI', 'Estructura organizacional', 1);
INSERT INTO GN_ANIVE (COD_EMPR, COD_ARBO, IDE_ARBO, RMT_ANIV, RMT_ANTE, NUM_NIVE, COD_NIVE) VALUES
    (1, 1, 'BI', 1, 0, 1, 1), (2, 1, 'BI', 1, 0, 1, 1);

-- The employees and their contracts in company 1, and the pending substitutions.
INSERT INTO BI_EMPLE (COD_EMPR, COD_EMPL, NOM_EMPL, APE_EMPL, NAC_IONA, SEX_EMPL, FEC_NACI, EST_CIVI) VALUES
    (1, 1015000001, 'Ana', 'Pérez Rojas', 'C', 'F', '1990-04-12', 'S'),
    (1, 1015000002, 'Luis', 'Gómez Díaz', 'C', 'M', '1988-09-03', 'C');
INSERT INTO NM_CONTR (COD_EMPR, COD_EMPL, NRO_CONT, IND_ACTI, FEC_INGR, TIP_CONT, TIP_CNFJ, TIP_SALA, TIP_RETE,
                      FOR_PAGO, TIP_PENS, REG_CESA, COD_ARBO, IDE_ARBO, RMT_NIVE) VALUES
    (1, 1015000001, '1', 'A', '2024-02-01', 'I', 'N', 'F', '1', 'C', 'N', 'N', 1, 'BI', 1),
    (1, 1015000002, '1', 'A', '2018-03-01', 'I', 'N', 'F', '1', 'C', 'N', 'N', 1, 'BI', 1);
INSERT INTO NM_SUSPG (COD_EMPR, COD_EMPL, NRO_CONT, COD_EMDE, FEC_PROC, EST_ACTU) VALUES
    (1, 1015000001, '1', 2, '2026-06-30', 'N'), (1, 1015000002, '1', 2, '2026-06-30', 'N');
